// The AAA server information window against kswsim with the Security
// data: hosts read with their keys in clear, added once per address and
// protocol with the values given, edited and deleted, and the address
// checked as a dotted quad before it is written.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SecurityWindowTest.h"
#include "pages/security/ServerInformationForm.h"
#include "tests/gui/PageFixture.h"

namespace server_information_form_test {

namespace {

using namespace vcl::testing;

const std::string HostEntry = "1.3.6.1.4.1.64223.12.5.10.1";

// Items of the protocol list.
enum Protocol { Tacacs, Xtacacs, TacacsPlus, Radius };

class ServerInformationTest : public securitytest::WindowTest<TServerInformationForm> {
protected:
    explicit ServerInformationTest(const std::string& extra = "") : WindowTest(HostEntry, extra) {}
    int Row(const std::string& ip, const std::string& protocol) const {
        for (int i = 0; i < form->ListView1->Items()->Count(); ++i) {
            TListItem* row = form->ListView1->Items()->Item(i);
            if (row->Caption() == ip && row->SubItems()->Strings(0) == protocol)
                return i;
        }
        ADD_FAILURE() << "no row " << ip << " " << protocol;
        return -1;
    }
    void Type(const std::string& ip, int protocol, const std::vector<std::string>& values = {"", "", "", ""}) {
        typeOver(form->IPEdit, ip);
        form->ProtocolComboBox->SetItemIndex(protocol);
        const std::vector<TEdit*> edits{form->PortEdit, form->KeyEdit, form->TimeoutEdit, form->RetryCEdit};
        for (std::size_t i = 0; i < edits.size(); ++i)
            typeOver(edits[i], values[i]);
    }
};

TEST_F(ServerInformationTest, TheHostsWithTheirKeysInClear) {
    ASSERT_EQ(form->ListView1->Items()->Count(), 4);
    EXPECT_EQ(form->Counter->Caption(), "4");
    EXPECT_EQ(Buttons(), (std::vector<std::string>{"Refresh", "Edit", "Add", "Delete", "Close"}));
    Select(Row("10.1.1.5", "tacacs-plus"));
    EXPECT_EQ(form->KeyEdit->Text(), "ops-secret");
    EXPECT_EQ(form->TimeoutEdit->Text(), "5");
    EXPECT_FALSE(form->IPEdit->Enabled());
    EXPECT_FALSE(form->ProtocolComboBox->Enabled());
    EXPECT_FALSE(form->AddBtn->Enabled());
    form->Show();
    EXPECT_TRUE(screenshot(form.get(), guitest::ShotPath("ServerInformation")));
}

struct RefusedCase {
    std::string ip;
    int protocol;
    std::string message;
};

TEST_F(ServerInformationTest, AddRefusesWhatIsMissingWrongOrListed) {
    const RefusedCase cases[] = {
        {"", TacacsPlus, "Server IP must be set."},
        {"10.1.1.9", -1, "Protocol must be set."},
        {"10.1.1", TacacsPlus, "Please input a valid IP."},
        {"10.1.1.256", TacacsPlus, "Please input a valid IP."},
        {"10.1.1.5", TacacsPlus,
         "Has already a record with the same Server IP and Protocol. Please Change Server IP or Protocol."},
    };
    for (const RefusedCase& c : cases) {
        Type(c.ip, c.protocol);
        MessageBoxResponder boxes;
        boxes.expect(c.message);
        click(form->AddBtn);
    }
    EXPECT_TRUE(Sets().empty());
}

TEST_F(ServerInformationTest, AddWritesTheValuesGivenAndCreateAndGo) {
    // The same address with another protocol is another host.
    Type("10.1.1.5", Radius);
    click(form->AddBtn);
    ASSERT_TRUE(WaitReady());
    Type("10.1.1.9", Tacacs, {"1812", "k9", "8", "3"});
    click(form->AddBtn);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Sets(), (std::vector<std::string>{"7.10.1.1.5.4=4",
                                                "3.10.1.1.9.1=1812 4.10.1.1.9.1=k9 5.10.1.1.9.1=8 6.10.1.1.9.1=3 "
                                                "7.10.1.1.9.1=4"}));
    EXPECT_EQ(form->ListView1->Items()->Count(), 6);
}

TEST_F(ServerInformationTest, EditWritesTheFilledValuesAndDeleteAsksFirst) {
    Select(Row("172.16.8.2", "radius"));
    form->KeyEdit->Clear();
    typeOver(form->TimeoutEdit, "8");
    click(form->SetBtn);
    ASSERT_TRUE(WaitReady());
    Select(Row("172.16.8.2", "tacacs"));
    {
        MessageBoxResponder boxes;
        boxes.expect("Are you sure to delete it?", mrOk);
        click(form->DeleteBtn);
    }
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Sets(), (std::vector<std::string>{"5.172.16.8.2.4=8", "7.172.16.8.2.1=6"}));
    EXPECT_EQ(form->ListView1->Items()->Count(), 3);
}

// Refresh, a write and letting go of a row empty the edits; the protocol
// keeps the one chosen.
TEST_F(ServerInformationTest, TheProtocolChosenStaysForTheNextServer) {
    const std::vector<TEdit*> edits{form->IPEdit, form->PortEdit, form->KeyEdit, form->TimeoutEdit, form->RetryCEdit};
    const auto emptied = [&] {
        for (TEdit* edit : edits)
            EXPECT_EQ(edit->Text(), "");
    };
    Type("10.1.1.9", Xtacacs, {"49", "k", "5", "2"});
    click(form->RefreshBtn);
    ASSERT_TRUE(WaitReady());
    emptied();
    EXPECT_EQ(form->ProtocolComboBox->Text(), "xtacacs");
    Type("10.1.1.9", Radius);
    click(form->AddBtn);
    ASSERT_TRUE(WaitReady());
    emptied();
    EXPECT_EQ(form->ProtocolComboBox->Text(), "radius");
    Select(Row("10.1.1.5", "tacacs-plus"));
    ASSERT_TRUE(clickBelowRows(form->ListView1));
    emptied();
    EXPECT_EQ(form->ProtocolComboBox->Text(), "tacacs-plus");
    EXPECT_TRUE(form->ProtocolComboBox->Enabled());
    EXPECT_EQ(Sets(), std::vector<std::string>{"7.10.1.1.9.4=4"});
}

// A server whose protocol the switch holds outside the list (5) shows no
// protocol: Edit writes at the row's own address and protocol all the same.
class UnlistedProtocolServerInformationTest : public ServerInformationTest {
protected:
    UnlistedProtocolServerInformationTest()
        : ServerInformationTest(HostEntry + ".3.10.9.9.9.5 Integer 49\n" + HostEntry + ".5.10.9.9.9.5 Integer 5\n" +
                                HostEntry + ".7.10.9.9.9.5 Integer 1\n") {}
};

TEST_F(UnlistedProtocolServerInformationTest, EditWritesAtTheRowsOwnProtocol) {
    Select(Row("10.9.9.9", "5"));
    EXPECT_EQ(form->ProtocolComboBox->Text(), "");
    typeOver(form->PortEdit, "4949");
    click(form->SetBtn);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Sets(), std::vector<std::string>{"3.10.9.9.9.5=4949"});
}

// The agent keeps its replies to the table's reads after the first while
// the test holds.
class SlowServerInformationTest : public securitytest::WindowTest<TServerInformationForm> {
protected:
    SlowServerInformationTest() : WindowTest(HostEntry, "fault hold:1@" + HostEntry + "\n") {}
};

// Add pressed while Refresh reads waits for the whole list: a server listed
// after the rows read so far is refused by name, nothing written.
TEST_F(SlowServerInformationTest, AddDuringARefreshComparesWithTheWholeList) {
    agent.Hold();
    click(form->RefreshBtn);
    ASSERT_TRUE(agent.Settle());
    typeOver(form->IPEdit, "172.16.8.2");
    form->ProtocolComboBox->SetItemIndex(Radius);
    agent.ReleaseAfter(guitest::LateReply);
    {
        MessageBoxResponder boxes;
        boxes.expect(TServerInformationForm::Listed);
        click(form->AddBtn);
    }
    agent.JoinRelease();
    ASSERT_TRUE(WaitReady());
    EXPECT_TRUE(Sets().empty());
    EXPECT_EQ(form->ListView1->Items()->Count(), 4);
}

} // namespace

} // namespace server_information_form_test
