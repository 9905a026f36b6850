// Control bindings without an agent: value texts set by hand go into the
// controls and come back, whole values, parts, bits, port lists, options.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ErrorCode.h"
#include "framework/MxEditValidators.h"
#include "framework/MxOptionList.h"
#include "framework/MxSNMPRequest2Edits.h"
#include "vcl/Testing.h"

namespace control_bindings_test {

namespace {

using namespace vcl::testing;

const MxOptionItem StateItems[] = {{1, "enabled"}, {2, "disabled"}, {}};
const MxOptionList StateList(StateItems, MxOptionList::IntegerValues, 0);
const MxOptionItem ModeItems[] = {{0, "off"}, {1, "on"}, {2, "auto"}, {}};
const MxOptionList ModeList(ModeItems, MxOptionList::IntegerValues, 0);

const MxSNMPVarDef Scalars[] = {
    {"1.3.6.1.4.1.99.7.1", "State", SYN_INTEGER, ACC_READWRITE, &StateList},
    {"1.3.6.1.4.1.99.7.2", "Flags", SYN_OCTETSTR, ACC_READWRITE},
    {"1.3.6.1.4.1.99.7.3", "Ports", SYN_BITLIST, ACC_READWRITE},
    {"1.3.6.1.4.1.99.7.4", "Address", SYN_IPADDRESS, ACC_READWRITE},
    {"1.3.6.1.4.1.99.7.5", "Mac", SYN_MACADDRESS, ACC_READWRITE},
    {"1.3.6.1.4.1.99.7.6", "Record", SYN_OCTETSTR, ACC_READWRITE},
    {"1.3.6.1.4.1.99.7.7", "Name", SYN_DISPLAYSTR, ACC_READONLY},
    {"1.3.6.1.4.1.99.7.8", "Truth", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.99.7.9", "Clock", SYN_DATETIME, ACC_READWRITE},
    {"1.3.6.1.4.1.99.7.10", "Prefix", SYN_IPV6ADDRESS, ACC_READWRITE},
    {nullptr},
};

enum { STATE, FLAGS, PORTS, ADDRESS, MAC, RECORD, NAME, TRUTH, CLOCK, PREFIX };

class ControlBindingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        form = new TForm(nullptr);
        form->SetBounds(0, 0, 400, 300);
        binder = std::make_unique<MxSNMPRequest2Edits>(form);
        binder->Request.VarList = MxSNMPVarList(Scalars, SVT_SV, 0);
    }
    void TearDown() override {
        binder.reset();
        delete form;
    }

    template <class T> T* Make() {
        auto* control = new T(form);
        control->SetParent(form);
        return control;
    }
    std::string& Value(int var) { return *binder->Request.VarList.GetVar(var)->Value; }
    // The message the write refuses the controls' texts with; empty when it takes them.
    std::string WriteRefusal() {
        binder->ReadControls();
        try {
            binder->CheckWrite();
        } catch (const MxException& e) {
            return e.what();
        }
        return {};
    }

    // A box for each of the 768 ports, bound to the port list.
    std::vector<TControl*> BindPortBoxes() {
        std::vector<TControl*> boxes;
        std::string bits;
        for (int i = 0; i < 768; ++i) {
            boxes.push_back(Make<TCheckBox>());
            bits += (i ? "," : "") + std::to_string(i);
        }
        binder->BindBitControls(PORTS, bits, boxes);
        return boxes;
    }

    TForm* form = nullptr;
    std::unique_ptr<MxSNMPRequest2Edits> binder;
};

TEST_F(ControlBindingsTest, ACheckBoxGroupShowsAndReadsBitsMostSignificantFirst) {
    std::vector<TCheckBox*> boxes;
    for (int i = 0; i < 8; ++i)
        boxes.push_back(Make<TCheckBox>());
    binder->BindCheckBoxes(FLAGS, "0,1,2,3,4,5,6,7", boxes);
    Value(FLAGS) = "A0";
    binder->ShowValues();
    std::string checked;
    for (TCheckBox* box : boxes)
        checked += box->Checked() ? '1' : '0';
    EXPECT_EQ(checked, "10100000");
    for (int i = 0; i < 8; ++i)
        boxes[static_cast<std::size_t>(i)]->SetChecked(i == 7);
    binder->ReadControls();
    EXPECT_EQ(Value(FLAGS), "01");
}

TEST_F(ControlBindingsTest, SevenHundredSixtyEightPortBoxesRoundTripAPortList) {
    const std::vector<TControl*> boxes = BindPortBoxes();
    Value(PORTS) = std::string(192, '0');
    binder->ShowValues();
    for (int port : {1, 2, 3, 4, 7})
        static_cast<TCheckBox*>(boxes[static_cast<std::size_t>(port - 1)])->SetChecked(true);
    binder->ReadControls();
    EXPECT_EQ(Value(PORTS), "F2" + std::string(190, '0'));
    static_cast<TCheckBox*>(boxes[767])->SetChecked(true);
    binder->ReadControls();
    EXPECT_EQ(Value(PORTS).substr(190), "01");
    Value(PORTS) = "80" + std::string(190, '0');
    binder->ShowValues();
    EXPECT_TRUE(static_cast<TCheckBox*>(boxes[0])->Checked());
    EXPECT_FALSE(static_cast<TCheckBox*>(boxes[3])->Checked());
}

// Agents send port lists as short as their last port, or longer than the
// boxes: the bits past the value are clear, every box is set from the value,
// the boxes are read back whole and bits past the boxes stay.
TEST_F(ControlBindingsTest, APortListOfAnyLengthTicksEveryBoxFromItsValue) {
    const std::vector<TControl*> boxes = BindPortBoxes();
    const auto box = [&](int port) { return static_cast<TCheckBox*>(boxes[static_cast<std::size_t>(port - 1)]); };
    struct Case {
        std::string held;
        std::vector<int> ticked; // ports ticked after the value is shown
        std::string written;
    };
    const std::string longer = "30" + std::string(190, '0') + "FFFF";
    const Case cases[] = {
        {"30", {}, "30" + std::string(190, '0')},  {"30", {66}, "300000000000000040" + std::string(174, '0')},
        {"", {9}, "0080" + std::string(188, '0')}, {longer, {}, longer},
        {longer, {1}, "B0" + longer.substr(2)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.held);
        for (TControl* control : boxes)
            static_cast<TCheckBox*>(control)->SetChecked(true);
        Value(PORTS) = c.held;
        ASSERT_EQ(CodeOf([&] { binder->ShowValues(); }), 0);
        std::vector<int> shown;
        for (int port = 1; port <= 768; ++port)
            if (box(port)->Checked())
                shown.push_back(port);
        EXPECT_EQ(shown, c.held.empty() ? std::vector<int>{} : std::vector<int>({3, 4}));
        for (int port : c.ticked)
            box(port)->SetChecked(true);
        binder->ReadControls();
        EXPECT_EQ(Value(PORTS), c.written);
    }
}

// A port list the agent did not give ("(NOTDONE)" from a walk whose
// column ended, "(NULL)" from one that skipped the row) ticks no box, and
// boxes left so give no value: the write leaves the port list out.
TEST_F(ControlBindingsTest, APortListTheAgentDidNotGiveTicksNoBoxAndIsNotWritten) {
    const std::vector<TControl*> boxes = BindPortBoxes();
    for (const char* held : {"(NOTDONE)", "(NULL)"}) {
        SCOPED_TRACE(held);
        for (TControl* control : boxes)
            static_cast<TCheckBox*>(control)->SetChecked(true);
        Value(PORTS) = held;
        binder->ShowValues();
        EXPECT_TRUE(std::none_of(boxes.begin(), boxes.end(),
                                 [](TControl* box) { return static_cast<TCheckBox*>(box)->Checked(); }));
        binder->ReadControls();
        EXPECT_EQ(Value(PORTS), "(NOTDONE)");
        EXPECT_FALSE(binder->Request.VarList.IsWritten(PORTS));
        static_cast<TCheckBox*>(boxes[8])->SetChecked(true);
        binder->ReadControls();
        EXPECT_EQ(Value(PORTS), "0080" + std::string(188, '0'));
    }
}

// An edit showing that the agent gave no value is left out of the write,
// never sent as a NULL of another syntax.
TEST_F(ControlBindingsTest, AnEditShowingNoValueOfTheAgentsIsNotWritten) {
    TEdit* truth = Make<TEdit>();
    TEdit* address = Make<TEdit>();
    binder->BindEdits(TRUTH, "%i{n1x4094}", truth);
    binder->BindEdits(ADDRESS, "%s{I}", address);
    for (const char* held : {"(NULL)", "(NOTDONE)"}) {
        SCOPED_TRACE(held);
        Value(TRUTH) = held;
        Value(ADDRESS) = held;
        binder->ShowValues();
        EXPECT_EQ(truth->Text(), held);
        EXPECT_EQ(WriteRefusal(), "");
        EXPECT_FALSE(binder->Request.VarList.IsWritten(TRUTH));
        EXPECT_FALSE(binder->Request.VarList.IsWritten(ADDRESS));
    }
    truth->SetText("7");
    EXPECT_EQ(WriteRefusal(), "");
    EXPECT_EQ(Value(TRUTH), "7");
}

TEST_F(ControlBindingsTest, APortListEditShowsRangesGrowsToTheSwitchsPortsAndRefusesTextsItCannotConvert) {
    TEdit* edit = Make<TEdit>();
    binder->BindEdits(PORTS, "%s", edit);
    Value(PORTS) = "F2000000";
    binder->ShowValues();
    EXPECT_EQ(edit->Text(), "1-4,7");
    edit->SetText("3,1-2");
    binder->ReadControls();
    EXPECT_EQ(Value(PORTS), "E0000000");
    // A port of the switch beyond the list held (an agent leaves out its
    // trailing zero octets) lengthens it with zero octets up to that port.
    edit->SetText("1,33");
    binder->ReadControls();
    EXPECT_EQ(Value(PORTS), "8000000080");
    // A text that names no port of the switch is refused when the list is
    // written, naming the field.
    Value(PORTS) = "F2000000";
    edit->SetText("769");
    binder->ReadControls();
    EXPECT_EQ(Value(PORTS), "");
    EXPECT_EQ(CodeOf([&] { binder->CheckWrite(); }), -518);
    Value(PORTS) = "";
    edit->SetText("1");
    binder->ReadControls();
    EXPECT_EQ(CodeOf([&] { binder->CheckWrite(); }), -518) << "no template";
}

TEST_F(ControlBindingsTest, OptionControlsShowTextsAndReadValues) {
    TComboBox* combo = Make<TComboBox>();
    binder->BindComboBox(STATE, combo);
    EXPECT_EQ(combo->Style(), csDropDownList);
    EXPECT_EQ(combo->Items()->Count(), 2);
    TRadioGroup* group = Make<TRadioGroup>();
    binder->AddBinding(RECORD, 1, SYN_UINT8, &ModeList, group);
    TCheckBox* box = Make<TCheckBox>();
    binder->AddBinding(RECORD, 0, SYN_UINT8, &ModeList, box);
    TCheckBox* truth = Make<TCheckBox>();
    binder->AddBinding(RECORD, 2, SYN_BOOL8, nullptr, truth);
    Value(STATE) = "disabled";
    Value(RECORD) = "02010001";
    binder->ShowValues();
    EXPECT_EQ(combo->ItemIndex(), 1);
    EXPECT_EQ(group->ItemIndex(), 1);
    EXPECT_TRUE(box->Checked()) << "item 2 counts as checked";
    EXPECT_FALSE(truth->Checked());
    selectItem(combo, 0);
    group->SetItemIndex(2);
    box->SetChecked(false);
    truth->SetChecked(true);
    binder->ReadControls();
    EXPECT_EQ(Value(STATE), "enabled");
    EXPECT_EQ(Value(RECORD), "00020101");
}

// A value outside the list, or none read at all, shows no choice (a combo
// box shows a held value outside its list greyed); a write then leaves the
// variable out instead of sending what an empty choice converts to (0),
// also where the value is a part or a row's cell.
TEST_F(ControlBindingsTest, AListShowingNoChoiceLeavesItsVariableOutOfTheWrite) {
    TComboBox* combo = Make<TComboBox>();
    binder->BindComboBox(STATE, combo);
    TRadioGroup* group = Make<TRadioGroup>();
    binder->AddBinding(RECORD, 1, SYN_UINT8, &ModeList, group);
    for (const char* held : {"3", "(NOTDONE)", ""}) {
        SCOPED_TRACE(held);
        Value(STATE) = held;
        Value(RECORD) = std::string(held) == "3" ? "0009" : held;
        binder->ShowValues();
        EXPECT_EQ(combo->ItemIndex(), -1);
        EXPECT_EQ(combo->Unlisted(), std::string(held) == "3" ? "3" : "");
        EXPECT_EQ(group->ItemIndex(), -1);
        binder->PrepareSet();
        EXPECT_EQ(Value(STATE), "(NOTDONE)");
        EXPECT_EQ(Value(RECORD), "(NOTDONE)");
        EXPECT_FALSE(binder->Request.VarList.IsWritten(STATE));
        EXPECT_FALSE(binder->Request.VarList.IsWritten(RECORD));
        EXPECT_TRUE(binder->Request.VarList.IsSettable(STATE)) << "the column itself stays writable";
    }
    selectItem(combo, 1);
    group->SetItemIndex(2);
    binder->PrepareSet();
    EXPECT_EQ(Value(STATE), "disabled");
    EXPECT_EQ(Value(RECORD), "0002");
}

// The held value is shown while the switch holds it: a value of the list
// read after it, or the user's choice, takes it away.
TEST_F(ControlBindingsTest, AHeldValueOutsideTheListIsShownUntilAChoiceIsMade) {
    TComboBox* combo = Make<TComboBox>();
    binder->BindComboBox(STATE, combo);
    for (const auto& [held, unlisted] : std::vector<std::pair<std::string, std::string>>{
             {"7", "7"}, {"9", "9"}, {"disabled", ""}, {"0", "0"}, {"enabled", ""}}) {
        SCOPED_TRACE(held);
        Value(STATE) = held;
        binder->ShowValues();
        EXPECT_EQ(combo->Unlisted(), unlisted);
    }
    Value(STATE) = "7";
    binder->ShowValues();
    selectItem(combo, 1);
    EXPECT_EQ(combo->Unlisted(), "");
    EXPECT_EQ(combo->Text(), "disabled");
}

TEST_F(ControlBindingsTest, SeveralEditsHoldTheFieldsOfOneValue) {
    TEdit* ip[4];
    for (TEdit*& e : ip)
        e = Make<TEdit>();
    binder->BindEdits(ADDRESS, "%i{n0x255}%i{n0x255}%i{n0x255}%i{n0x255}", ip[0], {ip[1], ip[2], ip[3]});
    TEdit* mac[6];
    for (TEdit*& e : mac)
        e = Make<TEdit>();
    binder->BindEdits(MAC, "%h{l2}%h{l2}%h{l2}%h{l2}%h{l2}%h{l2}", mac[0], {mac[1], mac[2], mac[3], mac[4], mac[5]});
    Value(ADDRESS) = "192.168.1.20";
    Value(MAC) = "001B7A430100";
    binder->ShowValues();
    EXPECT_EQ(ip[3]->Text(), "20");
    EXPECT_EQ(mac[2]->Text(), "7A");
    ip[0]->SetText("10");
    mac[5]->SetText("f");
    mac[4]->SetText("");
    binder->ReadControls();
    EXPECT_EQ(Value(ADDRESS), "10.168.1.20");
    EXPECT_EQ(Value(MAC), "001B7A43000F");
}

TEST_F(ControlBindingsTest, BadBindingsAndControlsRaiseTheirErrors) {
    EXPECT_EQ(CodeOf([&] { binder->BindComboBox(FLAGS, Make<TComboBox>()); }), -520);
    EXPECT_EQ(CodeOf([&] { binder->AddBinding(TRUTH, 0, SYN_INTEGER, nullptr, Make<TCheckBox>()); }), 0);
    EXPECT_EQ(CodeOf([&] { binder->ShowValues(TRUTH); }), -517);
    binder->Unbind(TRUTH);
    binder->BindControl(TRUTH, Make<TMemo>());
    EXPECT_EQ(CodeOf([&] { binder->ShowValues(TRUTH); }), -521);
    TEdit* one = Make<TEdit>();
    EXPECT_EQ(CodeOf([&] { binder->BindEdits(ADDRESS, "%i%i", one); }), -2);
    binder->Unbind(ADDRESS);
    binder->BindEditsPart(ADDRESS, 0, SYN_IPADDRESS, nullptr, "%i%i", one, {Make<TEdit>()});
    Value(ADDRESS) = "1.2.3.4";
    EXPECT_EQ(CodeOf([&] { binder->ShowValues(ADDRESS); }), -522);
}

TEST_F(ControlBindingsTest, InvalidAndReadOnlyVariablesStayAsTheyAre) {
    TLabel* name = Make<TLabel>();
    binder->BindControl(NAME, name);
    TEdit* edit = Make<TEdit>();
    binder->BindEdits(STATE, "%s", edit);
    Value(NAME) = "switch";
    Value(STATE) = "enabled";
    binder->Request.VarList.GetVar(STATE)->Access |= ACC_INVALID;
    binder->ShowValues();
    EXPECT_EQ(name->Text(), "switch");
    EXPECT_EQ(edit->Text(), "");
    name->SetText("other");
    edit->SetText("disabled");
    binder->ReadControls();
    EXPECT_EQ(Value(NAME), "switch");
    EXPECT_EQ(Value(STATE), "enabled");
}

TEST_F(ControlBindingsTest, HookedControlsChainTheirOwnHandlersAndUnbindGivesThemBack) {
    int clicks = 0;
    TCheckBox* box = Make<TCheckBox>();
    box->OnClick = [&](TObject*) { ++clicks; };
    binder->AddBinding(RECORD, 0, SYN_BOOL8, nullptr, box);
    TEdit* edit = Make<TEdit>();
    binder->BindEdits(STATE, "%i", edit);
    click(box);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(binder->Modified, 1);
    binder->Unbind(RECORD);
    binder->Unbind(STATE);
    EXPECT_EQ(FindConstraint(binder->Constraints.get(), edit), nullptr);
    binder->Modified = 0;
    click(box);
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(binder->Modified, 0);
    EXPECT_TRUE(binder->Bindings.empty());
}

TEST_F(ControlBindingsTest, AWholeTextReplacesTheValueAndAPartIsCopiedIn) {
    TEdit* whole = Make<TEdit>();
    binder->BindEdits(FLAGS, "%h", whole);
    Value(FLAGS) = "AABBCC";
    whole->SetText("DD");
    binder->ReadControls();
    EXPECT_EQ(Value(FLAGS), "DD");
    TEdit* part = Make<TEdit>();
    binder->BindEditsPart(RECORD, 2, SYN_UINT16, nullptr, "%u", part);
    Value(RECORD) = "0102";
    part->SetText("258");
    binder->ReadControls();
    EXPECT_EQ(Value(RECORD), "01020102");
}

TEST_F(ControlBindingsTest, AnEmptyOrUnconvertibleNumberIsRefusedNeverWrittenAsZero) {
    TEdit* bounded = Make<TEdit>();
    binder->BindEdits(TRUTH, "%i{n1x65535l5}", bounded);
    // The field is named by the variable where the window shows no label.
    const std::string range = "Truth: Please enter a number between 1 and 65535!";
    const std::string badValue = "Truth: Bad value of the associated SNMP variable's (partial) data!";
    struct Case {
        const char* text;
        bool constrained;
        std::string refusal; // empty: written as typed
    };
    const Case cases[] = {
        {"", true, range},     {"-", true, range},       {"60", true, ""},
        {"", false, badValue}, {"12a", false, badValue}, {"-7", false, ""},
    };
    for (const Case& c : cases) {
        binder->Unbind(TRUTH);
        TEdit* edit = c.constrained ? bounded : Make<TEdit>();
        if (c.constrained)
            binder->BindEdits(TRUTH, "%i{n1x65535l5}", edit);
        else
            binder->BindControl(TRUTH, edit);
        Value(TRUTH) = "9";
        edit->SetText(c.text);
        EXPECT_EQ(WriteRefusal(), c.refusal) << '"' << c.text << '"';
        EXPECT_EQ(Value(TRUTH), c.refusal.empty() ? c.text : "") << '"' << c.text << '"';
        // A variable that is not written is not refused.
        binder->Request.VarList.GetVar(TRUTH)->Access |= ACC_INVALID;
        EXPECT_EQ(CodeOf([&] { binder->CheckWrite(); }), 0) << '"' << c.text << '"';
        binder->Request.VarList.GetVar(TRUTH)->Access &= ~ACC_INVALID;
    }
}

TEST_F(ControlBindingsTest, AClockEditHoldingNoRealMomentIsRefused) {
    TEdit* clock = Make<TEdit>();
    binder->BindEdits(CLOCK, "%s{l28}", clock);
    const std::pair<const char*, int32_t> cases[] = {
        {"abc", -518},
        {"2011-13-26,13:30:15.0", -518},
        {"2011-5-26,25:30:15.0", -518},
        {"2011-5-26,13:30:15.0,+8:30", 0},
    };
    for (const auto& [text, code] : cases) {
        clock->SetText(text);
        binder->ReadControls();
        EXPECT_EQ(CodeOf([&] { binder->CheckWrite(); }), code) << text;
    }
    EXPECT_EQ(Value(CLOCK), "2011-5-26,13:30:15.0,+8:30");
}

// However a text came into its edit (put in by the program, as a dialog
// does when it opens, so that no exit check saw it), one that would go out
// as octets nobody typed is refused with the edit's message, naming the
// field (here by its variable's name, as no label captions it), and the
// variable is given no value.
TEST_F(ControlBindingsTest, AnEditsTextThatCannotBeWrittenAsItStandsIsRefused) {
    const std::string badValue = "Flags: Bad value of the associated SNMP variable's (partial) data!";
    struct Case {
        int var;
        const char* format;
        MxEditCheck check;
        std::string text;
        std::string refusal; // empty: written as it stands
    };
    const Case cases[] = {
        {ADDRESS, "%s{I}", nullptr, "256.1.1.1", "Address: Please input a valid IP."},
        {ADDRESS, "%s{I}", nullptr, "172.16.5.300", "Address: Please input a valid IP."},
        {ADDRESS, "%s{Z}", IsValidIPAddressEdit, "1.2.3", "Address: Please input a valid IP."},
        {ADDRESS, "%s{I}", nullptr, "172.16.5.30", ""},
        {PREFIX, "%s{Z}", IsValidIPv6AddressEdit, "2001:0db8:0000:0000:0000:0000:0000:0001",
         "Prefix: Please enter a valid IPV6 address!"},
        {PREFIX, "%s{Z}", IsValidIPv6AddressEdit, std::string(31, 'a'), "Prefix: Please enter a valid IPV6 address!"},
        {PREFIX, "%h{l32f}", nullptr, std::string(31, 'a'), "Prefix: Please enter a hex string whose length is 32!"},
        {PREFIX, "%s{Z}", IsValidIPv6AddressEdit, std::string(32, 'a'), ""},
        {MAC, "%s{M}", nullptr, "00-11-22-33-44-5G", "Mac: Please enter a valid MAC address!"},
        // A plain text edit over an address: the text is no address.
        {MAC, "%s{l12}", nullptr, "a b", "Mac: Bad value of the associated SNMP variable's (partial) data!"},
        {FLAGS, "%s{l4}", nullptr, "12G4", badValue},
        {FLAGS, "%h{l4}", nullptr, "FFF", ""},
        // A signed number in an unsigned edit: the refusal names the numbers both take.
        {TRUTH, "%u", nullptr, "3000000000", "Truth: Please enter a number between 0 and 2147483647!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        TEdit* edit = Make<TEdit>();
        if (c.check)
            binder->BindEditValidated(c.var, c.format, edit, c.check);
        else
            binder->BindEdits(c.var, c.format, edit);
        edit->SetText(c.text);
        EXPECT_EQ(WriteRefusal(), c.refusal);
        if (!c.refusal.empty()) {
            EXPECT_EQ(Value(c.var), "");
        }
        binder->Unbind(c.var);
    }
}

// Table pages: columns, rows, selection and what a write collects.
const MxSNMPVarDef Rows[] = {
    {" ", "Index", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.99.6.1.2", "Name", SYN_DISPLAYSTR, ACC_READONLY},
    {"1.3.6.1.4.1.99.6.1.3", "Mask", SYN_INTEGER, ACC_WRITEONLY},
    {"1.3.6.1.4.1.99.6.1.4", "State", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.99.6.1.5", "Members", SYN_BITLIST, ACC_READWRITE},
    {nullptr},
};

// A hexadecimal field of a fixed width holds a number: typed shorter, it is
// written with leading zeros to its width; the agent's own value, or a field
// whose text must have its whole length, stays as it is.
TEST_F(ControlBindingsTest, HexTypedShorterThanItsFieldIsWrittenAtTheFieldsWidth) {
    struct Case {
        const char* format;
        const char* held;
        const char* typed;
        const char* written;
    };
    const Case cases[] = {
        {"%h{l4}", "0FFF", "10", "0010"}, {"%h{l4}", "0FFF", "8", "0008"},    {"%h{l8}", "", "ABCDE", "000ABCDE"},
        {"%h{l4}", "10", "10", "10"},     {"%h{l4}", "0FFF", "0FFF", "0FFF"}, {"%h", "0FFF", "10", "10"},
        {"%h{l8f}", "0FFF", "10", "10"},  {"%s{l4}", "0FFF", "10", "10"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.format) + " " + c.typed);
        TEdit* edit = Make<TEdit>();
        binder->BindEdits(FLAGS, c.format, edit);
        Value(FLAGS) = c.held;
        binder->ShowValues();
        edit->SetText(c.typed);
        binder->PrepareSet();
        EXPECT_EQ(Value(FLAGS), c.written);
        binder->Unbind(FLAGS);
    }
}

// A key typed for a new row is a sub-identifier of its instance: a negative
// number, or one beyond its type, is refused with the numbers the key takes
// (the same words for both), naming the field, while the key of a row the agent
// holds at 2^31 or more (which reads as that number, beyond an Integer32)
// is the row's own.
TEST_F(ControlBindingsTest, ANegativeKeyTypedIsRefusedAndAHeldOneIsTheRowsOwn) {
    const MxSNMPVarDef rows[] = {
        {"1.3.6.1.4.1.99.8.1", "VLAN ID", SYN_INTEGER, ACC_NOTACCESS},
        {"1.3.6.1.4.1.99.8.2", "Index", SYN_GUAGE, ACC_NOTACCESS},
        {"1.3.6.1.4.1.99.8.3", "Name", SYN_DISPLAYSTR, ACC_READWRITE},
        {nullptr},
    };
    binder->Request.VarList = MxSNMPVarList(rows, MVT_UMV, 2);
    TEdit* vlan = Make<TEdit>();
    TEdit* index = Make<TEdit>();
    binder->BindEdits(0, "%s", vlan);
    binder->BindEdits(1, "%u", index);
    struct Case {
        const char* heldVlan;
        const char* vlan;
        const char* index;
        std::string refusal;
    };
    const Case cases[] = {
        {"", "-1", "3", "VLAN ID: Please enter a number between 0 and 2147483647!"},
        {"", "5", "-1", "Index: Please enter a number between 0 and 4294967295!"},
        {"", "5", "4294967295", ""},
        {"4294967295", "4294967295", "3", ""},
        {"3000000000", "3000000000", "3", ""},
        {"3000000000", "3000000001", "3", "VLAN ID: Please enter a number between 0 and 2147483647!"},
        {"", "2147483648", "3", "VLAN ID: Please enter a number between 0 and 2147483647!"},
        {"", "5", "4294967296", "Index: Please enter a number between 0 and 4294967295!"},
        {"7", "-2", "3", "VLAN ID: Please enter a number between 0 and 2147483647!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.vlan) + " " + c.index);
        Value(0) = c.heldVlan;
        vlan->SetText(c.vlan);
        index->SetText(c.index);
        EXPECT_EQ(WriteRefusal(), c.refusal);
    }
}

TEST_F(ControlBindingsTest, ListViewColumnsRowsAndSelection) {
    binder->Request.VarList = MxSNMPVarList(Rows, MVT_FMV, 1);
    TListView* view = Make<TListView>();
    TEdit* state = Make<TEdit>();
    binder->BindEdits(3, "%i", state);
    binder->SetListView(view, true);
    ASSERT_EQ(view->Columns()->Count(), 5);
    const char* captions[] = {"Mask", "Index", "Name", "State", "Members"};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(view->Columns()->Items(i)->Caption(), captions[i]);
    EXPECT_EQ(view->Columns()->Items(0)->Width(), 0);
    EXPECT_TRUE(view->RowSelect());
    EXPECT_EQ(view->ViewStyle(), vsReport);

    binder->BeforeGet();
    const char* values[][5] = {{"1", "one", "7", "10", "F2000000"}, {"2", "two", "8", "(NOTDONE)", "(NOTDONE)"}};
    for (const auto& row : values) {
        for (int i = 0; i < 5; ++i)
            Value(i) = row[i];
        binder->OnRow();
    }
    binder->AfterGet();
    ASSERT_EQ(view->Items()->Count(), 2);
    EXPECT_EQ(view->Items()->Item(0)->Caption(), "7");
    EXPECT_EQ(view->Items()->Item(0)->SubItems()->Get(3), "1-4,7[F2000000]");
    EXPECT_FALSE(state->Enabled());

    selectItem(view, 0);
    EXPECT_TRUE(state->Enabled());
    EXPECT_EQ(state->Text(), "10");
    EXPECT_EQ(Value(4), "F2000000");
    state->SetText("11");
    binder->PrepareSet();
    EXPECT_EQ(Value(3), "11");
    EXPECT_EQ(Value(2), "7");

    // A cell the walk did not deliver goes back to the agent only when a
    // control gives it a value.
    selectItem(view, 1);
    EXPECT_EQ(state->Text(), "(NOTDONE)");
    binder->PrepareSet();
    EXPECT_EQ(Value(3), "(NOTDONE)");
    EXPECT_FALSE(binder->Request.VarList.IsWritten(3));
    EXPECT_FALSE(binder->Request.VarList.IsWritten(4));
    state->SetText("12");
    binder->PrepareSet();
    EXPECT_EQ(Value(3), "12");
    EXPECT_TRUE(binder->Request.VarList.IsWritten(3));
    EXPECT_EQ(view->Columns()->Items(0)->Caption(), "Mask") << "columns left out keep their place";

    // A write that leaves a shown column out (invalid, so hidden) reads the
    // selected row's cells into the variables they were listed for.
    selectItem(view, 0);
    binder->Request.VarList.GetVar(1)->Access |= ACC_INVALID;
    binder->PrepareSet();
    binder->Request.VarList.GetVar(1)->Access &= ~ACC_INVALID;
    EXPECT_EQ(Value(0), "1");
    EXPECT_EQ(Value(1), "one");
    EXPECT_EQ(Value(2), "7");
    EXPECT_EQ(Value(4), "F2000000");
}

// notReady is the state an agent alone gives a row that misses columns it
// needs, and it refuses it from a manager every time: a row holding it is
// written without its state (as some lists spell it too), whether a list
// shows the state or no control does; a state the user chooses is written.
TEST_F(ControlBindingsTest, ARowsOwnNotReadyStateIsNeverWrittenBack) {
    static const MxOptionItem StatusItems[] = {{1, "active"}, {2, "notInService"}, {3, "notReady"}, {}};
    static const MxOptionList StatusList(StatusItems, MxOptionList::IntegerValues, 0);
    static const MxSNMPVarDef Entries[] = {
        {" ", "Index", SYN_INTEGER, ACC_NOTACCESS},
        {"1.3.6.1.4.1.99.8.1.2", "Status", SYN_INTEGER, ACC_READWRITE, &StatusList},
        {nullptr},
    };
    constexpr int Status = 1;
    binder->Request.VarList = MxSNMPVarList(Entries, MVT_FMV, 1);
    TListView* view = Make<TListView>();
    TComboBox* combo = Make<TComboBox>();
    binder->BindComboBox(Status, combo);
    binder->SetListView(view, true);
    binder->BeforeGet();
    const std::pair<const char*, const char*> rows[] = {{"1", "notReady"}, {"2", "NotReady"}, {"3", "notInService"}};
    for (const auto& [index, status] : rows) {
        Value(0) = index;
        Value(Status) = status;
        binder->OnRow();
    }
    binder->AfterGet();
    const auto written = [&](int row) {
        selectItem(view, row);
        binder->PrepareSet();
        return binder->Request.VarList.IsWritten(Status) ? Value(Status) : std::string("(left out)");
    };
    EXPECT_EQ(written(0), "(left out)");
    EXPECT_EQ(written(1), "(left out)");
    EXPECT_EQ(written(2), "notInService");
    selectItem(view, 0);
    selectItem(combo, combo->Items()->IndexOf("active"));
    binder->PrepareSet();
    EXPECT_EQ(Value(Status), "active");
    selectItem(view, 2);
    selectItem(combo, combo->Items()->IndexOf("notReady"));
    binder->PrepareSet();
    EXPECT_EQ(Value(Status), "notReady") << "the user's choice, which the agent answers";
    binder->Unbind(Status);
    EXPECT_EQ(written(0), "(left out)");
    EXPECT_EQ(written(1), "(left out)");
    EXPECT_EQ(written(2), "notInService");
}

// A row selected while the rows come in keeps its controls enabled when
// the read ends; a dialog of the row opens on the row's values again.
TEST_F(ControlBindingsTest, ARowSelectedDuringTheReadKeepsItsControlsAndShowsAgain) {
    binder->Request.VarList = MxSNMPVarList(Rows, MVT_FMV, 1);
    TListView* view = Make<TListView>();
    TEdit* state = Make<TEdit>();
    binder->BindEdits(3, "%i", state);
    binder->SetListView(view, true);
    binder->BeforeGet();
    const char* values[][5] = {{"1", "one", "7", "10", "00"}, {"2", "two", "8", "20", "00"}};
    for (const auto& row : values) {
        for (int i = 0; i < 5; ++i)
            Value(i) = row[i];
        binder->OnRow();
    }
    selectItem(view, 1);
    binder->AfterGet();
    EXPECT_TRUE(state->Enabled());
    state->SetText("21");
    binder->ShowSelectedRow();
    EXPECT_EQ(state->Text(), "20");
    view->SetSelected(nullptr);
    state->SetText("22");
    binder->ShowSelectedRow();
    EXPECT_EQ(state->Text(), "22") << "nothing without a selected row";
}

TEST_F(ControlBindingsTest, ADesignedListViewKeepsItsColumns) {
    binder->Request.VarList = MxSNMPVarList(Rows, MVT_FMV, 1);
    TListView* view = Make<TListView>();
    for (const char* caption : {"a", "b", "c", "d", "e"})
        view->Columns()->Add()->SetCaption(caption);
    binder->SetListView(view, false);
    EXPECT_EQ(view->Columns()->Items(0)->Caption(), "a");
}

} // namespace

} // namespace control_bindings_test
