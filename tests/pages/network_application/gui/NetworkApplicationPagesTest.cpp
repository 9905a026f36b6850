// The Network Application menu's pages against kswsim with the switch's
// data: the rows a table page adds and deletes are written as exactly one
// row-status binding at the instance of the keys typed or the row chosen;
// a scalar page writes the ticked setting alone, at its own object; a
// number out of its format's range is refused before anything is written.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FakeMainServices.h"
#include "GroupPages.h"
#include "PageAgent.h"
#include "framework/MxSNMPRequest2Edits.h"
#include "gui/CtrlBtnPanel.h"
#include "gui/EditsPanel.h"
#include "gui/GUIConfigForm.h"
#include "gui/ListViewPanel.h"
#include "gui/PageCells.h"
#include "gui/PageRunners.h"
#include "gui/SNMPListViewPanel.h"
#include "pages/network_application/NetworkApplicationGroup.h"
#include "vcl/Testing.h"

namespace network_application_pages_test {

using namespace vcl::testing;

using Texts = std::vector<std::string>;

constexpr const char* Enterprise = "1.3.6.1.4.1.64223.12.";

const GenericPageEntry& Page(const std::string& handler) {
    return guitest::FindPage<GenericPageEntry>(NetworkApplicationPageGroups(), "Network Application", handler,
                                               &PageGroup::genericPages);
}

// Opens the page over the switch's data; the look runs once its first read
// has ended, then the page is closed.
class NetworkApplicationPage : public ::testing::Test {
protected:
    void Open(const std::string& handler, const std::function<void(TSNMPEditorPanel&)>& look) {
        ASSERT_TRUE(agent.Running());
        whileModal([&] { RunGenericPage(Page(handler), main); },
                   [&](TForm& window) {
                       TSNMPEditorPanel* panel = PanelOfRequest(static_cast<TConfigForm&>(window), 0);
                       ASSERT_NE(panel, nullptr);
                       ASSERT_TRUE(WaitForRead(*panel));
                       look(*panel);
                       window.Close();
                   });
    }

    static bool WaitForRead(TSNMPEditorPanel& panel) {
        return waitUntil([&] { return !panel.EditCtrl->Busy && !StatusText(panel).empty(); },
                         vcl::testing::ReplyLimitMs);
    }
    static UISnmpVar& Row(TSNMPEditorPanel& panel, int position) {
        return panel.EditsPanel->UIVars[static_cast<size_t>(position)];
    }
    static TCtrlBtnPanel* Buttons(TSNMPEditorPanel& panel) { return panel.CtrlBtnPanel; }
    static TListView* View(TSNMPEditorPanel& panel) {
        return static_cast<TSNMPListViewPanel&>(panel).ListViewPanel->ListView;
    }
    Texts Sets() const { return agent.SetTexts(Enterprise); }

    guitest::PageAgent agent{guitest::SwitchData()};
    FakeMainServices main;
};

struct AddCase {
    const char* handler;
    Texts keys; // typed into the key rows, in column order
    const char* written;
};

class AddRow : public NetworkApplicationPage, public ::testing::WithParamInterface<AddCase> {};

TEST_P(AddRow, WritesCreateAndGoAtTheTypedKeys) {
    const AddCase& c = GetParam();
    Open(c.handler, [&](TSNMPEditorPanel& panel) {
        const int rows = View(panel)->Items()->Count();
        whenModal([&](TForm&) {
            for (size_t key = 0; key < c.keys.size(); ++key)
                typeOver(static_cast<TEdit*>(Row(panel, static_cast<int>(key)).Control), c.keys[key]);
            click(panel.EditsPanel->HostPanel()->CtrlBtnPanel->SetCheckedBtn);
        });
        click(Buttons(panel)->AddBtn);
        ASSERT_TRUE(WaitForRead(panel));
        EXPECT_EQ(View(panel)->Items()->Count(), rows + 1) << StatusText(panel);
    });
    EXPECT_EQ(Sets(), Texts{c.written});
}

INSTANTIATE_TEST_SUITE_P(
    Tables, AddRow,
    ::testing::Values(
        AddCase{"ControlTable3Click", {"relay_a", "10.1.1.9"}, "42.3.1.1.3.7.114.101.108.97.121.95.97.10.1.1.9=4"},
        AddCase{"Option60DefaultTable1Click", {"10.1.1.9"}, "42.3.3.3.1.2.10.1.1.9=4"},
        AddCase{"ExcludedAddressTable1Click", {"10.1.1.50", "10.1.1.60"}, "38.3.1.1.3.10.1.1.50.10.1.1.60=4"}),
    [](const auto& info) { return std::string(info.param.handler); });

struct DeleteCase {
    const char* handler;
    int row;
    const char* written;
};

class DeleteRow : public NetworkApplicationPage, public ::testing::WithParamInterface<DeleteCase> {};

TEST_P(DeleteRow, WritesDestroyAtTheChosenRow) {
    const DeleteCase& c = GetParam();
    Open(c.handler, [&](TSNMPEditorPanel& panel) {
        const int rows = View(panel)->Items()->Count();
        selectItem(View(panel), c.row);
        {
            MessageBoxResponder boxes;
            boxes.expect("Are you sure to delete it?", mrOk);
            click(Buttons(panel)->DeleteBtn);
        }
        ASSERT_TRUE(WaitForRead(panel));
        EXPECT_EQ(View(panel)->Items()->Count(), rows - 1) << StatusText(panel);
    });
    EXPECT_EQ(Sets(), Texts{c.written});
}

INSTANTIATE_TEST_SUITE_P(
    Tables, DeleteRow,
    ::testing::Values(DeleteCase{"ControlTable3Click", 0, "42.3.1.1.3.6.83.121.115.116.101.109.10.90.90.10=6"},
                      DeleteCase{"Option61Table1Click", 1,
                                 "42.3.4.4.1.5.1.17.48.48.45.49.66.45.55.65.45.52.51.45.48.49.45.51.49=6"},
                      DeleteCase{"MailReceiverTable1Click", 1, "29.3.1.1.3.2=6"}),
    [](const auto& info) { return std::string(info.param.handler); });

struct SettingCase {
    const char* handler;
    int row;
    const char* typed;
    const char* written;
};

class WriteSetting : public NetworkApplicationPage, public ::testing::WithParamInterface<SettingCase> {};

TEST_P(WriteSetting, WritesTheTickedRowAtItsOwnObject) {
    const SettingCase& c = GetParam();
    Open(c.handler, [&](TSNMPEditorPanel& panel) {
        typeOver(static_cast<TEdit*>(Row(panel, c.row).Control), c.typed);
        Row(panel, c.row).CheckBox->SetChecked(true);
        click(Buttons(panel)->SetCheckedBtn);
        ASSERT_TRUE(WaitForRead(panel));
        EXPECT_EQ(Row(panel, c.row).Control->Text(), c.typed);
    });
    EXPECT_EQ(Sets(), Texts{c.written});
}

INSTANTIATE_TEST_SUITE_P(Scalars, WriteSetting,
                         ::testing::Values(SettingCase{"ControlOption1Click", 1, "7", "42.1.2.0=7"},
                                           SettingCase{"ControlOption1Click", 2, "45", "42.1.3.0=45"},
                                           SettingCase{"DHCPServerGlobalSettings1Click", 1, "4", "38.1.2.0=4"},
                                           SettingCase{"DHCPServerGlobalSettings1Click", 2, "900", "38.1.3.0=900"}),
                         [](const auto& info) {
                             return std::string(info.param.handler) + "_" + std::to_string(info.param.row);
                         });

struct RangeCase {
    int row;
    const char* typed;
    const char* message;
};

class DhcpServerSettingRange : public NetworkApplicationPage, public ::testing::WithParamInterface<RangeCase> {};

TEST_P(DhcpServerSettingRange, RefusesANumberOutOfRangeAndWritesNothing) {
    const RangeCase& c = GetParam();
    Open("DHCPServerGlobalSettings1Click", [&](TSNMPEditorPanel& panel) {
        auto* edit = static_cast<TEdit*>(Row(panel, c.row).Control);
        focus(edit);
        typeOver(edit, "");
        typeText(edit, c.typed);
        MessageBoxResponder boxes;
        boxes.expect(c.message);
        exitFocus(edit);
    });
    EXPECT_TRUE(Sets().empty());
}

INSTANTIATE_TEST_SUITE_P(Formats, DhcpServerSettingRange,
                         ::testing::Values(RangeCase{1, "11", " Please enter a number between 0 and 10!"},
                                           RangeCase{2, "9", " Please enter a number between 10 and 2000!"},
                                           RangeCase{2, "2001", " Please enter a number between 10 and 2000!"}),
                         [](const auto& info) {
                             return "Row" + std::to_string(info.param.row) + "_" + info.param.typed;
                         });

} // namespace network_application_pages_test
