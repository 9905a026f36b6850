// A page-like window bound to kswsim: a table read into a list view, a row
// selected and written back, and a scalar group with option controls.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "KswsimAgent.h"
#include "framework/MxOptionList.h"
#include "framework/MxSNMPRequest2Edits.h"
#include "vcl/Testing.h"

namespace bindings_agent_test {

namespace {

using namespace vcl::testing;

const MxOptionItem StateItems[] = {{1, "enabled"}, {2, "disabled"}, {}};
const MxOptionList StateList(StateItems, MxOptionList::IntegerValues, 0);

const MxSNMPVarDef VlanTable[] = {
    {" ", "VLAN", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.99.20.1.2", "Name", SYN_DISPLAYSTR, ACC_READWRITE},
    {"1.3.6.1.4.1.99.20.1.3", "Members", SYN_BITLIST, ACC_READWRITE},
    {"1.3.6.1.4.1.99.20.1.4", "State", SYN_INTEGER, ACC_READWRITE, &StateList},
    {nullptr},
};

const MxSNMPVarDef Settings[] = {
    {"1.3.6.1.4.1.99.21.1", "State", SYN_INTEGER, ACC_READWRITE, &StateList},
    {"1.3.6.1.4.1.99.21.2", "Contact", SYN_DISPLAYSTR, ACC_READWRITE},
    {"1.3.6.1.4.1.99.21.3", "Address", SYN_IPADDRESS, ACC_READWRITE},
    {nullptr},
};

std::string AgentData() {
    const std::string ports(190, '0');
    return "table 1.3.6.1.4.1.99.20.1 integer\n"
           "column 1.3.6.1.4.1.99.20.1.2 OctetString rw\n"
           "column 1.3.6.1.4.1.99.20.1.3 OctetString rw\n"
           "column 1.3.6.1.4.1.99.20.1.4 Integer rw\n"
           "1.3.6.1.4.1.99.20.1.2.1 OctetString \"default\"\n"
           "1.3.6.1.4.1.99.20.1.3.1 OctetString 0xFF" +
           ports +
           "\n"
           "1.3.6.1.4.1.99.20.1.4.1 Integer 1\n"
           "1.3.6.1.4.1.99.20.1.2.20 OctetString \"office\"\n"
           "1.3.6.1.4.1.99.20.1.3.20 OctetString 0xF2" +
           ports +
           "\n"
           "1.3.6.1.4.1.99.20.1.4.20 Integer 2\n"
           "1.3.6.1.4.1.99.21.1.0 Integer 2 rw\n"
           "1.3.6.1.4.1.99.21.2.0 OctetString \"noc\" rw\n"
           "1.3.6.1.4.1.99.21.3.0 IpAddress 10.0.0.1 rw\n";
}

class BindingsAgentTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(agent.Running());
        fwtest::UseAgent(agent.Port(), 1);
        form = new TForm(nullptr);
        form->SetBounds(0, 0, 640, 360);
        binder = std::make_unique<MxSNMPRequest2Edits>(form);
    }
    void TearDown() override {
        binder.reset();
        delete form;
    }

    template <class T> T* Make(int left, int top, int width, int height) {
        auto* control = new T(form);
        control->SetParent(form);
        control->SetBounds(left, top, width, height);
        return control;
    }

    bool WaitIdle() {
        return waitUntil([&] { return !binder->Busy; }, vcl::testing::ReplyLimitMs);
    }

    // A field ("value" or "hex") of the binding with that OID in the last logged set.
    std::string SetField(const std::string& oid, const std::string& field = "value") {
        const auto log = agent.Log();
        for (auto line = log.rbegin(); line != log.rend(); ++line) {
            if (line->find("\"pdu\":\"set\"") == std::string::npos)
                continue;
            const std::size_t at = line->find("\"oid\":\"" + oid + "\"");
            if (at == std::string::npos)
                return "(not sent)";
            const std::size_t start = line->find("\"" + field + "\":\"", at) + field.size() + 4;
            return line->substr(start, line->find('"', start) - start);
        }
        return "(no set)";
    }

    fwtest::KswsimAgent agent{AgentData()};
    TForm* form = nullptr;
    std::unique_ptr<MxSNMPRequest2Edits> binder;
};

TEST_F(BindingsAgentTest, ATableFillsTheListViewAndTheSelectedRowIsWrittenAtItsInstance) {
    binder->Request.VarList = MxSNMPVarList(VlanTable, MVT_FMV, 1);
    TListView* view = Make<TListView>(0, 0, 640, 200);
    TEdit* name = Make<TEdit>(10, 210, 120, 24);
    TEdit* members = Make<TEdit>(140, 210, 200, 24);
    TComboBox* state = Make<TComboBox>(350, 210, 120, 24);
    binder->BindEdits(1, "%s{l32}", name);
    binder->BindEdits(2, "%s", members);
    binder->BindComboBox(3, state);
    binder->SetListView(view, true);
    form->Show();

    ASSERT_TRUE(binder->GetValues());
    ASSERT_TRUE(WaitIdle());
    ASSERT_EQ(view->Items()->Count(), 2);
    EXPECT_EQ(view->Columns()->Items(0)->Caption(), "VLAN");
    EXPECT_EQ(view->Items()->Item(1)->Caption(), "20");
    EXPECT_EQ(view->Items()->Item(1)->SubItems()->Get(0), "office");
    EXPECT_EQ(view->Items()->Item(1)->SubItems()->Get(1).substr(0, 6), "1-4,7[");
    EXPECT_EQ(view->Items()->Item(1)->SubItems()->Get(2), "disabled");
    EXPECT_FALSE(name->Enabled());

    selectItem(view, 1);
    EXPECT_TRUE(name->Enabled());
    EXPECT_EQ(name->Text(), "office");
    EXPECT_EQ(members->Text(), "1-4,7");
    EXPECT_EQ(state->Text(), "disabled");
    screenshot(form, ::testing::TempDir() + "bindings-table.png");

    name->SetText("lab");
    members->SetText("1-2,768");
    selectItem(state, 0);
    EXPECT_EQ(binder->Modified, 0) << "the combo box had no handler of its own";
    binder->Asynchronous = 0;
    EXPECT_TRUE(binder->SetValues(false, true));
    EXPECT_EQ(SetField("1.3.6.1.4.1.99.20.1.2.20"), "lab");
    EXPECT_EQ(SetField("1.3.6.1.4.1.99.20.1.3.20", "hex"), "C0" + std::string(188, '0') + "01");
    EXPECT_EQ(SetField("1.3.6.1.4.1.99.20.1.4.20"), "1");

    // A text that names no port of the list is refused before anything is
    // sent, and the user sees why.
    const int sets = agent.Count("set");
    members->SetText("769");
    TButton* apply = Make<TButton>(480, 210, 80, 24);
    apply->OnClick = [&](TObject*) { binder->SetValues(false, true); };
    MessageBoxResponder boxes;
    boxes.expect("Bad value of the associated SNMP variable's (partial) data!");
    click(apply);
    EXPECT_EQ(boxes.count(), 1);
    EXPECT_EQ(agent.Count("set"), sets);
}

TEST_F(BindingsAgentTest, AScalarGroupRoundTripsThroughItsControls) {
    binder->Request.VarList = MxSNMPVarList(Settings, SVT_SV, 0);
    TRadioGroup* state = Make<TRadioGroup>(10, 10, 150, 80);
    TEdit* contact = Make<TEdit>(10, 100, 150, 24);
    TEdit* ip[4];
    for (int i = 0; i < 4; ++i)
        ip[i] = Make<TEdit>(10 + 40 * i, 130, 36, 24);
    binder->BindControl(0, state);
    binder->BindEditValidated(1, "%s{Z}", contact, [](TEdit*) { return true; });
    binder->BindEdits(2, "%u{x255}%u{x255}%u{x255}%u{x255}", ip[0], {ip[1], ip[2], ip[3]});
    binder->Asynchronous = 0;
    ASSERT_TRUE(binder->GetValues());
    EXPECT_EQ(state->ItemIndex(), 1);
    EXPECT_EQ(contact->Text(), "noc");
    EXPECT_EQ(ip[3]->Text(), "1");

    state->SetItemIndex(0);
    contact->SetText("ops");
    ip[3]->SetText("254");
    ASSERT_TRUE(binder->SetValues(false, true));
    EXPECT_EQ(SetField("1.3.6.1.4.1.99.21.1.0"), "1");
    EXPECT_EQ(SetField("1.3.6.1.4.1.99.21.2.0"), "ops");
    EXPECT_EQ(SetField("1.3.6.1.4.1.99.21.3.0"), "10.0.0.254");

    contact->SetText("changed");
    ASSERT_TRUE(binder->GetValues());
    EXPECT_EQ(contact->Text(), "ops");
    EXPECT_EQ(state->ItemIndex(), 0);
}

// Each case from where the one before left the switch: a value the user left
// as the switch held it at the read, or as it took it at the last SET, stays
// out of the write, unless a value of its group changed.
TEST_F(BindingsAgentTest, AWriteOfTheChangedValuesLeavesOutWhatTheSwitchHolds) {
    binder->Request.VarList = MxSNMPVarList(Settings, SVT_SV, 0);
    TRadioGroup* state = Make<TRadioGroup>(10, 10, 150, 80);
    TEdit* contact = Make<TEdit>(10, 100, 150, 24);
    TEdit* address = Make<TEdit>(10, 130, 150, 24);
    binder->BindControl(0, state);
    binder->BindEdits(1, "%s", contact);
    binder->BindEdits(2, "%s", address);
    binder->Asynchronous = 0;
    ASSERT_TRUE(binder->GetValues());
    const struct {
        const char* name;
        std::function<void()> change;
        std::vector<std::vector<int>> groups;
        std::vector<std::string> sent; // the OIDs written, none: nothing sent
    } cases[] = {
        {"one value changed", [&] { contact->SetText("ops"); }, {}, {"1.3.6.1.4.1.99.21.2.0"}},
        {"the value read before, now that the switch holds another",
         [&] { contact->SetText("noc"); },
         {},
         {"1.3.6.1.4.1.99.21.2.0"}},
        {"nothing changed", [] {}, {}, {}},
        {"a changed value takes its group along",
         [&] { address->SetText("10.0.0.9"); },
         {{1, 2}},
         {"1.3.6.1.4.1.99.21.2.0", "1.3.6.1.4.1.99.21.3.0"}},
        {"a choice", [&] { state->SetItemIndex(0); }, {{1, 2}}, {"1.3.6.1.4.1.99.21.1.0"}},
    };
    MxSNMPVarList& list = binder->Request.VarList;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.change();
        binder->PrepareSet();
        binder->LeaveOutUnchanged(list, c.groups);
        std::vector<std::string> written;
        for (int i = 0; i < list.GetCount(); ++i)
            if (list.IsWritten(i))
                written.push_back(std::string(list.GetVar(i)->Oid) + ".0");
        EXPECT_EQ(written, c.sent);
        if (!written.empty()) {
            ASSERT_TRUE(binder->SetValues(false, false));
        }
        for (int i = 0; i < list.GetCount(); ++i)
            list.GetVar(i)->Access &= ~ACC_INVALID;
    }
    EXPECT_EQ(SetField("1.3.6.1.4.1.99.21.1.0"), "1");
}

} // namespace

} // namespace bindings_agent_test
