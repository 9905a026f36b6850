// Every generic page with a writable MAC or IPv6 address, opened from its
// menu item against kswsim serving the shipped single switch with each such
// address held one octet short of an address's length, or one octet
// longer: every row ticked and written untouched ("Check All", then "Set
// Checked" on a page of scalars; on a table, the same in the Edit dialog of
// its first row). An address the switch holds goes back as it holds it or
// stays out of the write: no set carries another value there, and no message
// refuses the address field, which nobody typed into.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "AgentValues.h"
#include "EveryWindowRun.h"
#include "ShippedObjects.h"
#include "WindowWrites.h"
#include "framework/MxSNMPRequest2Edits.h"
#include "gui/CtrlBtnPanel.h"
#include "gui/GUIConfigForm.h"
#include "gui/PageCells.h"
#include "gui/SNMPListViewPanel.h"
#include "support/TestProcess.h"
#include "vcl/Testing.h"

namespace held_address_lengths_test {

namespace {

using apptest::CommandsOf;

enum class Length { Short, Long };

// The test's parameters: the lengths by name.
const std::map<std::string, Length> Lengths = {{"OneOctetShort", Length::Short}, {"OneOctetLong", Length::Long}};

// A writable address column of a generic page: its object and its name.
struct AddressColumn {
    std::string oid;
    std::string name;
};

bool IsAddress(const MxSNMPVarDef& var) {
    return (var.Syntax == SYN_MACADDRESS || var.Syntax == SYN_IPV6ADDRESS) && var.Oid && *var.Oid != ' ' &&
           (var.Access & ACC_READWRITE) == ACC_READWRITE;
}

// The writable address columns of the page's panels.
std::vector<AddressColumn> AddressColumns(const GenericPageEntry& page) {
    std::vector<AddressColumn> columns;
    std::vector<const PanelEntry*> panels = {&page.panel};
    for (const PanelEntry& tab : page.tabs)
        panels.push_back(&tab);
    for (const PanelEntry* panel : panels)
        for (MxSNMPVarTable var = panel->columns; var && var->Oid; ++var)
            if (IsAddress(*var))
                columns.push_back({var->Oid, var->Name});
    return columns;
}

// The octets of the held address one short of them, or with one more.
std::string Varied(const std::string& octets, Length length) {
    if (length == Length::Short)
        return octets.substr(0, octets.empty() ? 0 : octets.size() - 1);
    return octets + '\x01';
}

// Data lines that hold every shipped value of the columns at the other
// length (a scalar stays writable).
std::string VariedLines(const std::vector<AddressColumn>& columns, Length length) {
    const apptest::ShippedObjects shipped("ksw7430-28du.data");
    std::string lines;
    for (const AddressColumn& column : columns) {
        const auto prefix = kswsim::parseOid(column.oid);
        if (!prefix)
            continue;
        for (const auto& [suffix, value] : shipped.Under(*prefix)) {
            if (value.type != kswsim::SmiType::OctetString || value.octets.empty())
                continue;
            const bool scalar = suffix == kswsim::Oid{0};
            lines += column.oid + "." + kswsim::oidText(suffix) + " OctetString 0x" +
                     kswsim::hexText(Varied(value.octets, length)) + (scalar ? " rw" : "") + "\n";
        }
    }
    return lines;
}

std::string CaseName(const ::testing::TestParamInfo<std::string>& info) { return info.param; }

class HeldAddressLengths : public apptest::EveryWindowRun {
protected:
    // An address the switch holds at another length is its own value: its
    // write back may be refused by the switch, which said so.
    void SyntaxRefused(const apptest::LoggedSet&) override {}

    // Every row ticked and written untouched: the page's own "Set Checked",
    // or the Edit dialog's of the table's first row.
    apptest::WritePress PressUntouched(TConfigForm& page, TSNMPEditorPanel& panel) {
        if (auto* table = dynamic_cast<TSNMPListViewPanel*>(&panel)) {
            if (!table->CtrlBtnPanel->EditBtn->Showing())
                return {};
            apptest::SelectFirstRows(page);
            if (!table->CtrlBtnPanel->EditBtn->Enabled())
                return {};
            return apptest::Press(LogFile(), page, nullptr, [&] {
                bool pressed = false;
                apptest::PressEdit(*table->CtrlBtnPanel->EditBtn, 0, pressed);
            });
        }
        return apptest::Press(LogFile(), page, nullptr, [&] {
            vcl::testing::click(panel.CtrlBtnPanel->CheckAllBtn);
            vcl::testing::click(panel.CtrlBtnPanel->SetCheckedBtn);
        });
    }

    void ExpectAddressesKept(const std::vector<AddressColumn>& columns, const apptest::WritePress& press,
                             const apptest::AgentValues& held) {
        for (const std::string& box : press.boxes)
            for (const AddressColumn& column : columns)
                EXPECT_EQ(box.find(column.name + ":"), std::string::npos)
                    << "\"" << box << "\" refuses \"" << column.name << "\", which nobody typed into";
        for (const auto& set : press.sets)
            for (const guitest::LoggedBinding& binding : set)
                for (const AddressColumn& column : columns)
                    if (binding.Oid.rfind(column.oid + ".", 0) == 0) {
                        const apptest::HeldValue* value = held.Find(binding.Oid);
                        EXPECT_TRUE(value && apptest::Carries(binding, *value))
                            << "the set of " << apptest::BindingsText(set) << " writes " << binding.Oid << " = "
                            << guitest::ReadableValue(binding) << ", the agent held "
                            << (value ? value->value : std::string("nothing"));
                    }
    }
};

TEST_P(HeldAddressLengths, GoBackAsHeldOrStayOut) {
    std::vector<std::pair<apptest::MenuCommand<GenericPageEntry>, std::vector<AddressColumn>>> pages;
    std::vector<AddressColumn> all;
    for (const std::string& menu : apptest::MenusWith(&apptest::HasGenericPages))
        for (const auto& command : CommandsOf<GenericPageEntry>(menu, &apptest::GenericOf))
            if (std::vector<AddressColumn> columns = AddressColumns(*command.entry); !columns.empty()) {
                all.insert(all.end(), columns.begin(), columns.end());
                pages.emplace_back(command, std::move(columns));
            }
    ASSERT_FALSE(pages.empty());
    const std::string rows = dir.file("held-addresses.data");
    testsupport::writeFile(rows, VariedLines(all, Lengths.at(GetParam())));
    StartAgent({"--data", rows});
    ASSERT_NE(port, 0);
    std::vector<std::string> subtrees;
    for (const AddressColumn& column : all)
        subtrees.push_back(column.oid);
    const apptest::AgentValues held(port, subtrees);
    int presses = 0;
    for (const auto& [command, pageColumns] : pages) {
        SCOPED_TRACE(std::string(command.entry->title) + " (" + command.entry->handler + ")");
        const auto& columns = pageColumns;
        vcl::testing::MessageBoxResponder boxes([](const std::string& problem) { ADD_FAILURE() << problem; });
        Open(command.item, [&](TForm& window) {
            auto& page = static_cast<TConfigForm&>(window);
            apptest::WaitQuiet(window);
            for (size_t index = 0; index < page.Requests.size(); ++index)
                if (TSNMPEditorPanel* panel = PanelOfRequest(page, index)) {
                    ExpectAddressesKept(columns, PressUntouched(page, *panel), held);
                    ++presses;
                }
        });
    }
    std::printf("%zu pages with writable MAC or IPv6 addresses, %d panels written untouched\n", pages.size(), presses);
}

INSTANTIATE_TEST_SUITE_P(Addresses, HeldAddressLengths, ::testing::Values("OneOctetShort", "OneOctetLong"), &CaseName);

} // namespace

} // namespace held_address_lengths_test
