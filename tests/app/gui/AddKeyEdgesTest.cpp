// Every generic page whose table offers Add, opened from its menu item
// against kswsim serving the shipped single switch: each key edit of its
// Add dialog is typed values at the edges of its syntax (the ends of its
// edit's range; an octet string's shortest and longest; an address of each
// family its syntax takes), the other keys as the last row lists them and
// the other fields given a valid value, and Add pressed. The window writes
// the new row at the instance its keys code, octet for octet (every
// binding of every set), and the read after the write lists the row with
// the keys as typed, the highest number of a table's only key as its last
// row; or it writes nothing and names the field in its refusal.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "BinderDataCheck.h"
#include "EveryWindowRun.h"
#include "TypedFields.h"
#include "WindowWrites.h"
#include "framework/MxEditConstraint.h"
#include "framework/MxFieldCaption.h"
#include "framework/MxSNMPRequest2Edits.h"
#include "gui/CtrlBtnPanel.h"
#include "gui/GUIConfigForm.h"
#include "gui/PageCells.h"
#include "gui/SNMPListViewPanel.h"
#include "vcl/ComCtrls.h"
#include "vcl/Testing.h"

namespace add_key_edges_test {

namespace {

using apptest::CommandsOf;

// A key edit of the Add dialog: its variable, its edit and its place in
// the list's columns.
struct KeyEdit {
    const MxSNMPVarDef* var = nullptr;
    TEdit* edit = nullptr;
    size_t position = 0;
    bool implied = false;
};

// A value typed at an edge: the text, the instance components it codes
// (with the length where the key is counted), and whether it is the
// highest number of the key's range.
struct Edge {
    std::string text;
    std::vector<std::string> coded;
    bool top = false;
};

std::string Octets(const std::vector<int>& octets, bool counted) {
    std::string coded = counted ? std::to_string(octets.size()) : "";
    for (const int octet : octets)
        coded += (coded.empty() ? "" : ".") + std::to_string(octet);
    return coded;
}

std::vector<int> HexOctets(const std::string& hex) {
    std::vector<int> octets;
    for (size_t i = 0; i + 1 < hex.size(); i += 2)
        octets.push_back(std::stoi(hex.substr(i, 2), nullptr, 16));
    return octets;
}

std::vector<int> TextOctets(const std::string& text) { return std::vector<int>(text.begin(), text.end()); }

const std::string IPv6 = "20010DB8000000000000000000000001";

// The values at the edges of the key's syntax that its edit takes; none
// for a syntax the check does not know.
std::vector<Edge> EdgesOf(const KeyEdit& key, const MxSNMPRequest2Edits& binder) {
    const _EditConstraint_s* range = FindConstraint(binder.Constraints.get(), key.edit);
    const bool counted = !key.implied;
    switch (key.var->Syntax) {
    case SYN_INTEGER:
    case SYN_UINTEGER:
    case SYN_GUAGE: {
        if (key.var->Options || !range || !(range->Max > range->Min))
            return {};
        // Without bounds of its own, the edit takes what an index of the type may be.
        const double top = key.var->Syntax == SYN_INTEGER ? 2147483647.0 : 4294967295.0;
        const long long low = static_cast<long long>(std::max(range->Min, 0.0));
        const long long high = static_cast<long long>(std::min(range->Max, top));
        return {{std::to_string(low), {std::to_string(low)}, false},
                {std::to_string(high), {std::to_string(high)}, true}};
    }
    case SYN_DISPLAYSTR: {
        if (!range || range->Type != 's' || range->AddressKind != AK_NONE || range->MaxLength <= 0)
            return {};
        const std::string shortest = (range->LengthFlags & LF_FIXED) ? std::string(range->MaxLength, 'k') : "k";
        const std::string longest(static_cast<size_t>(range->MaxLength), 'z');
        std::vector<Edge> edges = {{shortest, {Octets(TextOctets(shortest), counted)}, false}};
        if (longest != shortest)
            edges.push_back({longest, {Octets(TextOctets(longest), counted)}, false});
        return edges;
    }
    case SYN_IPADDRESS:
        return {{"1.0.0.1", {"1.0.0.1"}, false}, {"223.255.255.254", {"223.255.255.254"}, false}};
    case SYN_INETADDRESS:
        return {{"10.1.2.3", {Octets({10, 1, 2, 3}, counted)}, false},
                {IPv6, {Octets(HexOctets(IPv6), counted)}, false}};
    case SYN_IPV6ADDRESS:
        return {{IPv6, {Octets(HexOctets(IPv6), false), Octets(HexOctets(IPv6), true)}, false}};
    default:
        return {};
    }
}

// The key edits of the dialog's binder that the user can type into; empty
// unless every key column is one.
std::vector<KeyEdit> KeyEditsOf(const MxSNMPRequest2Edits& binder) {
    const MxSNMPVarList& vars = binder.Request.VarList;
    std::vector<KeyEdit> keys;
    for (const auto& [edit, position] : apptest::KeyEditsOf(binder)) {
        if (edit->ReadOnly())
            return {};
        const int k = static_cast<int>(keys.size());
        const MxSNMPVarDef* var = vars.GetVar(k);
        keys.push_back({var, edit, position, k == vars.KeyCount - 1 && (var->Access & ACC_IMPLIED) != 0});
    }
    return keys;
}

// The instance a binding of the binder's table is at: what follows its
// column's OID; none for a binding of no column of the table.
std::optional<std::string> InstanceOf(const MxSNMPRequest2Edits& binder, const std::string& oid) {
    const MxSNMPVarList& vars = binder.Request.VarList;
    for (int v = 0; v < vars.GetCount(); ++v) {
        const MxSNMPVarDef* var = vars.GetVar(v);
        const std::string column = var->Oid ? var->Oid : "";
        if (!column.empty() && column[0] != ' ' && oid.rfind(column + ".", 0) == 0)
            return oid.substr(column.size() + 1);
    }
    return std::nullopt;
}

// Texts that name one key alike: numbers by value, addresses by their
// octets (hex digits in either case, with or without separators), names
// as they are.
std::string Plain(const std::string& text) {
    std::string plain;
    for (const unsigned char c : text)
        if (c != ':' && c != '-' && c != ' ')
            plain += static_cast<char>(std::toupper(c));
    return plain;
}

bool SameKey(const std::string& shown, const std::string& typed) {
    return shown == typed || Plain(shown) == Plain(typed);
}

// The row of the list whose key cells show the texts; -1 for none.
int RowShowing(TListView* list, const std::vector<size_t>& positions, const std::vector<std::string>& texts) {
    for (int row = 0; row < list->Items()->Count(); ++row) {
        bool same = true;
        for (size_t k = 0; k < positions.size() && same; ++k)
            same = SameKey(apptest::ListCell(*list->Items()->Item(row), positions[k]), texts[k]);
        if (same)
            return row;
    }
    return -1;
}

class AddKeyEdges : public apptest::EveryWindowRun {
protected:
    void InAddDialogs();
    void AtEdge(TForm& window, TSNMPListViewPanel& table, size_t key, const Edge& edge, const std::string& page);

    int keys = 0;
    int written = 0;
    int refused = 0;
};

void AddKeyEdges::AtEdge(TForm& window, TSNMPListViewPanel& table, size_t key, const Edge& edge,
                         const std::string& page) {
    MxSNMPRequest2Edits& binder = *table.EditCtrl;
    TListView* list = table.ListViewPanel->ListView;
    TButton* add = table.CtrlBtnPanel->AddBtn;
    if (!add->Showing() || !add->Enabled())
        return;
    std::vector<std::string> lastKeys;
    std::string caption;
    std::string name;
    std::vector<size_t> positions;
    bool typed = false;
    bool existed = false;
    const apptest::WritePress result = apptest::Press(LogFile(), window, nullptr, [&] {
        apptest::InDialog(*add, [&](TForm& dialog) {
            const std::vector<KeyEdit> edits = KeyEditsOf(binder);
            if (key >= edits.size())
                return;
            // The other fields given a valid value, as the user fills them.
            std::vector<std::string> kinds;
            for (apptest::TypedField& field : apptest::TypedFieldsOf({&binder}, dialog, kinds))
                if (!field.key)
                    field.change();
            for (size_t k = 0; k < edits.size(); ++k) {
                positions.push_back(edits[k].position);
                const std::string text =
                    k == key ? edge.text
                    : list->Items()->Count() > 0
                        ? apptest::ListCell(*list->Items()->Item(list->Items()->Count() - 1), edits[k].position)
                        : std::string();
                lastKeys.push_back(text);
                apptest::TypeInto(edits[k].edit, text);
            }
            existed = RowShowing(list, positions, lastKeys) >= 0;
            caption = FieldCaption(*edits[key].edit);
            name = edits[key].var->Name;
            typed = edits[key].edit->Text() == edge.text;
            if (!typed)
                return;
            if (TControl* button = apptest::NearestWriteButton(dialog, *edits[key].edit))
                apptest::ClickClosingDialogs(button);
        });
    });
    apptest::WaitQuiet(window);
    if (!typed)
        return;
    ++keys;

    const std::string what = "\"" + edge.text + "\" typed into \"" + caption + "\" of " + page + "'s Add dialog";
    SCOPED_TRACE(what);
    if (result.sets.empty()) {
        std::vector<std::string> said = result.boxes;
        said.push_back(result.status);
        const bool named = std::any_of(said.begin(), said.end(), [&](const std::string& text) {
            return (!caption.empty() && text.find(caption) != std::string::npos) ||
                   text.find(name) != std::string::npos;
        });
        EXPECT_TRUE(named || existed) << "nothing written, and the refusal names no \"" << caption << "\": boxes "
                                      << ::testing::PrintToString(result.boxes) << ", status \"" << result.status
                                      << "\"";
        ++refused;
        return;
    }
    bool taken = true;
    for (const apptest::LoggedSet& set : result.logged) {
        taken = taken && set.Taken();
        for (const auto& binding : set.bindings) {
            const std::optional<std::string> instance = InstanceOf(binder, binding.oid);
            if (!instance)
                continue;
            const bool atOwn = std::any_of(edge.coded.begin(), edge.coded.end(), [&](const std::string& coded) {
                return instance->find(coded) != std::string::npos &&
                       (*instance == coded || instance->ends_with("." + coded) || instance->starts_with(coded + ".") ||
                        instance->find("." + coded + ".") != std::string::npos);
            });
            EXPECT_TRUE(atOwn) << "written at " << binding.oid << ", not at the instance the key codes ("
                               << edge.coded.front() << ")";
        }
    }
    ++written;
    if (!taken)
        return;
    // The read after the write lists the row with the keys typed.
    const int count = list->Items()->Count();
    const int found = RowShowing(list, positions, lastKeys);
    EXPECT_GE(found, 0) << "the read after the write lists no row with the keys typed";
    if (edge.top && positions.size() == 1 && found >= 0) {
        EXPECT_EQ(found, count - 1) << "the highest key is listed before other rows";
    }
}

void AddKeyEdges::InAddDialogs() {
    const auto commands = CommandsOf<GenericPageEntry>(GetParam(), &apptest::GenericOf);
    for (const auto& [pageEntry, item] : commands) {
        const std::string page = std::string(pageEntry->title) + " (" + pageEntry->handler + ")";
        SCOPED_TRACE(page);
        Open(item, [&](TForm& window) {
            apptest::WaitQuiet(window);
            auto& form = static_cast<TConfigForm&>(window);
            for (size_t index = 0; index < form.Requests.size(); ++index) {
                auto* table = dynamic_cast<TSNMPListViewPanel*>(PanelOfRequest(form, index));
                if (!table || !table->CtrlBtnPanel->AddBtn->Showing() || !table->CtrlBtnPanel->AddBtn->Enabled())
                    continue;
                // The key edits and their edges, as the Add dialog shows them.
                std::vector<std::vector<Edge>> edges;
                apptest::InDialog(*table->CtrlBtnPanel->AddBtn, [&](TForm&) {
                    for (const KeyEdit& key : KeyEditsOf(*table->EditCtrl))
                        edges.push_back(EdgesOf(key, *table->EditCtrl));
                });
                apptest::WaitQuiet(window);
                for (size_t key = 0; key < edges.size(); ++key)
                    for (const Edge& edge : edges[key])
                        AtEdge(window, *table, key, edge, page);
            }
        });
    }
    std::printf("%s: %d keys typed at their edges in Add dialogs: %d written, %d refused\n", GetParam().c_str(), keys,
                written, refused);
}

using AddKeyEdgesInGenericPages = AddKeyEdges;

TEST_P(AddKeyEdgesInGenericPages, WritesAndListsTheKeyOrNamesIt) {
    StartAgent();
    ASSERT_NE(port, 0);
    InAddDialogs();
}

INSTANTIATE_TEST_SUITE_P(Menu, AddKeyEdgesInGenericPages,
                         ::testing::ValuesIn(apptest::MenusWith(&apptest::HasGenericPages)), &apptest::MenuName);

} // namespace

} // namespace add_key_edges_test
