// The System menu's 802.3 MAU IF MAU Table, opened from its menu item
// against kswsim's single KSW-7430-28DU: its capability bits are edited on
// a grid of numbered check boxes in the Add and Edit dialogs.

#include <gtest/gtest.h>

#include <chrono>

#include "app/MainUnit.h"
#include "framework/MxSNMPRequest2Edits.h"
#include "gui/EditsPanel.h"
#include "gui/GUIConfigForm.h"
#include "gui/PageCells.h"
#include "gui/SNMPListViewPanel.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/TestProcess.h"
#include "vcl/Testing.h"

namespace mau_table_page_test {

using namespace std::chrono_literals;
using namespace vcl::testing;

namespace {

TEST(MauTablePage, TypeListBitsOpenAGridOfFiftySixBoxes) {
    testsupport::TempDir dir;
    const testsupport::ScopedEnv registry("KSW_REGISTRY", dir.file("registry.ini"));
    testsupport::TestProcess agent;
    const int port = testsupport::startKswsim(agent, {"--port", "0", "--data", "ksw7430-28du.data"});
    ASSERT_NE(port, 0);
    TMainForm::SetCommandLine({"/I127.0.0.1", "/v3", "/t" + std::to_string(port), "/v1"});
    TMainForm form(Application);

    std::string caption, label;
    int perLine = 0, bits = 0;
    bool readOnly = false;
    whileModal([&] { click(form.FindMenuItem("IFMAUTable1")); },
               [&](TForm& window) {
                   auto& page = static_cast<TConfigForm&>(window);
                   EXPECT_TRUE(waitUntil([&] { return !page.Requests.at(0)->Busy; }, vcl::testing::ReplyLimitMs));
                   caption = page.Caption();
                   auto* panel = dynamic_cast<TSNMPListViewPanel*>(PanelOfRequest(page, 0));
                   ASSERT_TRUE(panel);
                   const UISnmpVar& row = panel->EditsPanel->UIVars.at(10);
                   label = row.Label->Caption();
                   ASSERT_TRUE(row.OctetItem);
                   perLine = row.OctetItem->PerLine;
                   bits = row.OctetItem->Count;
                   readOnly = static_cast<TEdit*>(row.Control)->ReadOnly();
                   window.Close();
               });

    EXPECT_EQ(caption, "802.3 MAU IF MAU Table: 127.0.0.1");
    EXPECT_EQ(label, "Type List Bits");
    EXPECT_EQ(perLine, 7);
    EXPECT_EQ(bits, 56);
    EXPECT_TRUE(readOnly);
}

} // namespace

} // namespace mau_table_page_test
