// The login and enable method list windows against kswsim with the
// Security data: the lists read, the server-group edits following the
// method types, the method-order rule and its question, the SETs of Add,
// Edit and Delete exactly as sent, and the default list kept.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SecurityWindowTest.h"
#include "gui/PageReadiness.h"
#include "pages/security/LoginMethodListForm.h"
#include "tests/gui/PageFixture.h"

namespace login_method_list_form_test {

namespace {

using namespace vcl::testing;

const std::string LoginEntry = "1.3.6.1.4.1.64223.12.5.3.1";
const std::string EnableEntry = "1.3.6.1.4.1.64223.12.5.4.1";

// The name's instance: its length, then its characters.
std::string Instance(const std::string& name) {
    std::string instance = std::to_string(name.size());
    for (char c : name)
        instance += "." + std::to_string(static_cast<unsigned char>(c));
    return instance;
}

// Item indexes of the type lists.
enum Type { Other, Tacacs, Xtacacs, TacacsPlus, Radius, ServerGroup, Local, None };

template <int Flag> class MethodListTest : public securitytest::WindowTest<TLoginMethodListForm, Flag> {
protected:
    using Base = securitytest::WindowTest<TLoginMethodListForm, Flag>;
    using Base::form;
    explicit MethodListTest(std::string entry, const std::string& extra = "") : Base(std::move(entry), extra) {}
    // Chooses the methods' types as the user does (the others stay as they are).
    void Choose(const std::vector<Type>& types) {
        for (std::size_t method = 0; method < types.size(); ++method)
            selectItem(form->ComboBoxType[method], types[method]);
    }
};

class LoginListTest : public MethodListTest<1> {
protected:
    LoginListTest() : MethodListTest(LoginEntry) {}
};

TEST_F(LoginListTest, TheDefaultListCanBeEditedButNotDeleted) {
    ASSERT_EQ(form->ListView1->Items()->Count(), 3);
    EXPECT_EQ(form->Counter->Caption(), "3");
    EXPECT_EQ(form->ListView1->Columns()->Items(0)->Caption(), "Login Method List Name");
    EXPECT_EQ(Buttons(), (std::vector<std::string>{"Refresh", "Edit", "Add", "Delete", "Close"}));
    // A new list starts at the first type of every method.
    for (TComboBox* type : form->ComboBoxType)
        EXPECT_EQ(type->Text(), "other");
    EXPECT_FALSE(form->ServerEdit[0]->Enabled());
    Select(Row("default"));
    EXPECT_TRUE(form->SetBtn->Enabled());
    EXPECT_FALSE(form->DeleteBtn->Enabled());
    EXPECT_EQ(form->ComboBoxType[0]->Text(), "local");
    Select(Row("netops"));
    EXPECT_TRUE(form->DeleteBtn->Enabled());
    EXPECT_FALSE(form->AddBtn->Enabled());
    EXPECT_EQ(form->ComboBoxType[0]->Text(), "server-group");
    EXPECT_EQ(form->ServerEdit[0]->Text(), "tac-ops");
    EXPECT_TRUE(form->ServerEdit[0]->Enabled());
    EXPECT_FALSE(form->ServerEdit[1]->Enabled());
    form->Show();
    EXPECT_TRUE(screenshot(form.get(), guitest::ShotPath("LoginMethodList")));
}

TEST_F(LoginListTest, OnlyAServerGroupMethodTakesAGroupName) {
    selectItem(form->ComboBoxType[1], ServerGroup);
    EXPECT_TRUE(form->ServerEdit[1]->Enabled());
    typeOver(form->ServerEdit[1], "tac-ops");
    selectItem(form->ComboBoxType[1], Radius);
    EXPECT_FALSE(form->ServerEdit[1]->Enabled());
    EXPECT_EQ(form->ServerEdit[1]->Text(), "");
    selectItem(form->ComboBoxType[1], ServerGroup);
    EXPECT_TRUE(form->ServerEdit[1]->Enabled());
    EXPECT_EQ(form->ServerEdit[1]->Text(), "");
}

struct AddCase {
    std::vector<Type> types;
    std::string group; // of the first method
    int answer;        // to the question; 0: none asked
    std::string sent;  // columns=values on the new list's instance, "" for nothing sent
};

TEST_F(LoginListTest, AddKeepsTheMethodOrderRule) {
    const AddCase cases[] = {
        // after local: answered No, methods 2 to 4 are left out
        {{Local, Radius}, "", mrNo, "2=6 10=4"},
        {{Local, Radius}, "", mrYes, ""},
        // unset methods after none do not count; other is written as such
        {{Radius, None, Other, Other}, "", 0, "2=4 4=8 6=9 8=9 10=4"},
        {{ServerGroup, Local}, "tac-ops", 0, "2=5 3=tac-ops 4=6 6=9 8=9 10=4"},
    };
    int list = 0;
    for (const AddCase& c : cases) {
        const std::string name = "ops" + std::to_string(++list);
        const std::size_t before = Sets().size();
        typeOver(form->ListnameEdit, name);
        Choose({Other, Other, Other, Other});
        Choose(c.types);
        typeOver(form->ServerEdit[0], c.group);
        {
            MessageBoxResponder boxes;
            if (c.answer)
                boxes.expect("Method(s) after method local and none is(are) ineffective. Do you want to change your "
                             "configurations?",
                             c.answer);
            click(form->AddBtn);
        }
        ASSERT_TRUE(WaitReady());
        const std::vector<std::string> sets = Sets();
        if (c.sent.empty()) {
            EXPECT_EQ(sets.size(), before) << name;
            EXPECT_EQ(form->ListnameEdit->Text(), name) << "the entry stays for a change";
            continue;
        }
        ASSERT_EQ(sets.size(), before + 1) << name;
        std::string expected;
        for (std::size_t at = 0; at < c.sent.size();) {
            const std::size_t space = c.sent.find(' ', at);
            const std::string binding = c.sent.substr(at, space - at);
            const std::size_t equals = binding.find('=');
            expected += (expected.empty() ? "" : " ") + binding.substr(0, equals) + "." + Instance(name) +
                        binding.substr(equals);
            at = space == std::string::npos ? c.sent.size() : space + 1;
        }
        EXPECT_EQ(sets.back(), expected) << name;
    }
}

TEST_F(LoginListTest, AnExistingNameOrNoNameIsRefused) {
    {
        MessageBoxResponder boxes;
        boxes.expect("Name must be set.");
        click(form->AddBtn);
    }
    typeOver(form->ListnameEdit, "netops");
    {
        MessageBoxResponder boxes;
        boxes.expect(
            "Has already a record with the same Login Method List Name. Please Change Login Method List Name.");
        click(form->AddBtn);
    }
    EXPECT_TRUE(Sets().empty());
}

// The agent keeps its replies to the table's reads after the first while
// the test holds.
class SlowLoginListTest : public securitytest::WindowTest<TLoginMethodListForm, 1> {
protected:
    SlowLoginListTest() : WindowTest(LoginEntry, "fault hold:1@" + LoginEntry + "\n") {}
};

// Add pressed while Refresh reads waits for the whole list: the list
// "default", read last, is refused by name, nothing written.
TEST_F(SlowLoginListTest, AddDuringARefreshComparesWithTheWholeList) {
    agent.Hold();
    click(form->RefreshBtn);
    ASSERT_TRUE(agent.Settle());
    typeOver(form->ListnameEdit, "default");
    agent.ReleaseAfter(guitest::LateReply);
    {
        MessageBoxResponder boxes;
        boxes.expect(
            "Has already a record with the same Login Method List Name. Please Change Login Method List Name.");
        click(form->AddBtn);
    }
    agent.JoinRelease();
    ASSERT_TRUE(WaitReady());
    EXPECT_TRUE(Sets().empty());
    EXPECT_EQ(form->ListView1->Items()->Count(), 3);
}

TEST_F(LoginListTest, EditWritesTheMethodsAndDeleteTheRowStatus) {
    const std::string netops = Instance("netops");
    const std::string remote = Instance("remote");
    // server-group, none, local, other: local comes after none
    Select(Row("netops"));
    selectItem(form->ComboBoxType[1], None);
    {
        MessageBoxResponder boxes;
        boxes.expect(
            "Method(s) after method local and none is(are) ineffective. Do you want to change your configurations?",
            mrNo);
        click(form->SetBtn);
    }
    ASSERT_TRUE(WaitReady());
    // tacacs-plus, server-group rad-east, none, other
    Select(Row("remote"));
    click(form->SetBtn);
    ASSERT_TRUE(WaitReady());
    Select(Row("remote"));
    {
        MessageBoxResponder boxes;
        boxes.expect("Are you sure to delete it?", mrOk);
        click(form->DeleteBtn);
    }
    ASSERT_TRUE(WaitReady());
    // The methods left as read are not written: the remote list's Edit writes nothing.
    EXPECT_EQ(Sets(), (std::vector<std::string>{"4." + netops + "=8", "10." + remote + "=6"}));
    EXPECT_EQ(form->ListView1->Items()->Count(), 2);
}

class EnableListTest : public MethodListTest<0> {
protected:
    EnableListTest() : MethodListTest(EnableEntry) {}
};

TEST_F(EnableListTest, LocalEnabledEndsTheList) {
    ASSERT_EQ(form->ListView1->Items()->Count(), 2);
    EXPECT_EQ(form->ListView1->Columns()->Items(0)->Caption(), "Enable Method List Name");
    EXPECT_EQ(form->ComboBoxType[0]->Items()->Get(Local), "local-enabled");
    typeOver(form->ListnameEdit, "en2");
    Choose({Tacacs, Local, Tacacs});
    {
        MessageBoxResponder boxes;
        boxes.expect(
            "Method(s) after method local and none is(are) ineffective. Do you want to change your configurations?",
            mrNo);
        click(form->AddBtn);
    }
    ASSERT_TRUE(WaitReady());
    const std::string en2 = Instance("en2");
    EXPECT_EQ(Sets(), std::vector<std::string>{"2." + en2 + "=1 4." + en2 + "=7 10." + en2 + "=4"});
}

// The keyboard alone: the arrow keys in the list do what a click does, the
// list "default" keeping its Delete greyed.
TEST_F(EnableListTest, ArrowKeysInTheListKeepDefaultUndeletable) {
    Select(Row("admin-en"));
    EXPECT_TRUE(form->DeleteBtn->Enabled());
    pressKey(form->ListView1, VK_UP);
    ASSERT_EQ(form->ListView1->Selected(), form->ListView1->Items()->Item(Row("default")));
    EXPECT_TRUE(form->SetBtn->Enabled());
    EXPECT_FALSE(form->DeleteBtn->Enabled());
    EXPECT_FALSE(form->AddBtn->Enabled());
    EXPECT_EQ(form->ComboBoxType[0]->Text(), "local-enabled");
    pressKey(form->ListView1, VK_DOWN);
    EXPECT_TRUE(form->DeleteBtn->Enabled());
    EXPECT_EQ(form->ComboBoxType[0]->Text(), "radius");
}

// Edit of an enable list: Yes to the question writes nothing and keeps
// what was chosen; No writes the list up to local-enabled, the methods
// after it left out.
TEST_F(EnableListTest, EditAsksBeforeAMethodAfterLocalEnabled) {
    const std::string admin = Instance("admin-en");
    Select(Row("admin-en"));
    form->Show();
    EXPECT_TRUE(screenshot(form.get(), guitest::ShotPath("EnableMethodList")));
    selectItem(form->ComboBoxType[3], Tacacs);
    {
        MessageBoxResponder boxes;
        boxes.expect(
            "Method(s) after method local and none is(are) ineffective. Do you want to change your configurations?",
            mrYes);
        click(form->SetBtn);
    }
    ASSERT_TRUE(WaitReady());
    EXPECT_TRUE(Sets().empty());
    EXPECT_EQ(form->ComboBoxType[3]->Text(), "tacacs");
    {
        MessageBoxResponder boxes;
        boxes.expect(
            "Method(s) after method local and none is(are) ineffective. Do you want to change your configurations?",
            mrNo);
        click(form->SetBtn);
    }
    ASSERT_TRUE(WaitReady());
    EXPECT_TRUE(screenshot(form.get(), guitest::ShotPath("EnableMethodListAfterEdit")));
    // The methods up to local-enabled are as read, and the one after it is
    // left out: nothing is written.
    EXPECT_TRUE(Sets().empty());
    EXPECT_NE(Panel().find(PageReadiness::NothingToSet), std::string::npos) << Panel();
}

// On a selected list too, a type other than server-group empties and greys
// the method's server group, and server-group opens it empty.
TEST_F(EnableListTest, OnASelectedListOnlyAServerGroupMethodTakesAGroupName) {
    Select(Row("default"));
    selectItem(form->ComboBoxType[0], ServerGroup);
    EXPECT_TRUE(form->ServerEdit[0]->Enabled());
    EXPECT_EQ(form->ServerEdit[0]->Text(), "");
    typeOver(form->ServerEdit[0], "grp-a");
    exitFocus(form->ServerEdit[0]);
    selectItem(form->ComboBoxType[0], Radius);
    EXPECT_FALSE(form->ServerEdit[0]->Enabled());
    EXPECT_EQ(form->ServerEdit[0]->Text(), "");
}

// A name longer than the switch keeps stops at fifteen characters as it is
// typed; what reaches the switch is the name shown.
TEST_F(EnableListTest, AddWritesTheNameAsShown) {
    typeOver(form->ListnameEdit, "abcdefghijklmnopq");
    const std::string shown = form->ListnameEdit->Text();
    EXPECT_EQ(shown, "abcdefghijklmno");
    Choose({Radius});
    click(form->AddBtn);
    ASSERT_TRUE(WaitReady());
    const std::string at = "." + Instance(shown);
    EXPECT_EQ(Sets(),
              std::vector<std::string>{"2" + at + "=4 4" + at + "=9 6" + at + "=9 8" + at + "=9 10" + at + "=4"});
}

// The switch holds a method type the enable lists have no item for: an
// Edit that does not touch it leaves it as held.
class EnableListHeldTypeTest : public MethodListTest<0> {
protected:
    EnableListHeldTypeTest()
        : MethodListTest(EnableEntry, EnableEntry + ".8.8.97.100.109.105.110.45.101.110 Integer 6\n") {}
};

TEST_F(EnableListHeldTypeTest, AnEditLeavesATypeWithoutItemAsHeld) {
    const std::string admin = Instance("admin-en");
    Select(Row("admin-en"));
    typeOver(form->ServerEdit[1], "tac-two");
    click(form->SetBtn);
    ASSERT_TRUE(WaitReady());
    const std::vector<std::string> sets = Sets();
    ASSERT_EQ(sets.size(), 1u);
    EXPECT_EQ(sets.back().find("8." + admin + "="), std::string::npos) << sets.back();
}

// A list the switch holds under a name longer than the name edit takes,
// its first method a server group of a long name: an Edit of its second
// method writes that alone, at the list's own instance.
const std::string LongList = "abcdefghijklmnopqrst";
const std::string LongGroup = "tac-ops-and-more-east";

std::string LongRow() {
    const std::string at = "." + Instance(LongList);
    return EnableEntry + ".2" + at + " Integer 5\n" + EnableEntry + ".3" + at + " OctetString \"" + LongGroup + "\"\n" +
           EnableEntry + ".4" + at + " Integer 9\n" + EnableEntry + ".10" + at + " Integer 1\n";
}

class EnableListLongTest : public MethodListTest<0> {
protected:
    EnableListLongTest() : MethodListTest(EnableEntry, LongRow()) {}
    int RowOf(const std::string& prefix) const {
        for (int i = 0; i < form->ListView1->Items()->Count(); ++i)
            if (form->ListView1->Items()->Item(i)->Caption().rfind(prefix, 0) == 0)
                return i;
        ADD_FAILURE() << "no row " << prefix;
        return -1;
    }
};

TEST_F(EnableListLongTest, AnEditOfALongListWritesTheChangedMethodAtItsInstance) {
    Select(RowOf("abcdefghij"));
    selectItem(form->ComboBoxType[1], Radius);
    click(form->SetBtn);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Sets(), std::vector<std::string>{"4." + Instance(LongList) + "=4"});
}

TEST_F(EnableListLongTest, ALongListIsDeletedAtItsInstance) {
    Select(RowOf("abcdefghij"));
    {
        MessageBoxResponder boxes;
        boxes.expect("Are you sure to delete it?", mrOk);
        click(form->DeleteBtn);
    }
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Sets(), std::vector<std::string>{"10." + Instance(LongList) + "=6"});
}

// A list the switch holds under an empty name: Edit asks for the name and
// writes nothing.
class EnableListEmptyNameTest : public MethodListTest<0> {
protected:
    EnableListEmptyNameTest()
        : MethodListTest(EnableEntry, EnableEntry + ".2.0 Integer 4\n" + EnableEntry + ".10.0 Integer 1\n") {}
};

TEST_F(EnableListEmptyNameTest, AnEditOfAListWithoutANameAsksForTheName) {
    Select(Row(""));
    selectItem(form->ComboBoxType[1], Tacacs);
    {
        MessageBoxResponder boxes;
        boxes.expect("Name must be set.");
        click(form->SetBtn);
    }
    ASSERT_TRUE(WaitReady());
    EXPECT_TRUE(Sets().empty());
}

} // namespace

} // namespace login_method_list_form_test
