#include <gtest/gtest.h>

#include <chrono>

#include "app/MainUnit.h"
#include "app/ModulePaths.h"
#include "platform/Registry.h"
#include "tests/support/TestProcess.h"
#include "vcl/Testing.h"

namespace unit_table_test {

using namespace std::chrono_literals;
using testsupport::TempDir;
using testsupport::TestProcess;

namespace {

// The main window against kswsim serving one of its data files.
class UnitTableTest : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        setenv("KSW_REGISTRY", dir_.file("registry.ini").c_str(), 1);
        const int port = testsupport::startKswsim(agent_, {"--port", "0", "--data", GetParam()});
        ASSERT_NE(port, 0);
        port_ = std::to_string(port);
        TMainForm::SetCommandLine({"/I127.0.0.1", "/v3", "/t" + port_, "/v1"});
        form_ = std::make_unique<TMainForm>(Application);
    }
    void TearDown() override { unsetenv("KSW_REGISTRY"); }

    TempDir dir_;
    TestProcess agent_;
    std::string port_;
    std::unique_ptr<TMainForm> form_;
};

TEST_P(UnitTableTest, ReadsModeAndUnits) {
    form_->DoCreate();
    EXPECT_EQ(form_->Text(), "127.0.0.1");
    ASSERT_GT(UnitCount, 0);
    EXPECT_EQ(UnitTableView, form_->UnitListView);
    EXPECT_TRUE(StackMode == "enabled" || StackMode == "disabled")
        << "[" << StackMode << "] " << form_->StatusBar->Panels()->Items(0)->Text();
    TListItem* first = UnitTableView->Items()->Item(0);
    EXPECT_EQ(first->SubItems()->Count(), 8);
    // A second read leaves no row of the first behind.
    int rows = UnitCount;
    EXPECT_TRUE(form_->InitUnitInformation());
    EXPECT_EQ(UnitCount, rows);
    // A single switch reports its twelve slots too.
    EXPECT_EQ(UnitCount, 12);
    // The stacking items follow the mode.
    for (const char* item : {"Unitinformation1", "UnitTable1"})
        EXPECT_EQ(form_->FindMenuItem(item)->Visible(), StackMode == "enabled") << item;
}

// What the pages use of the main window's holders, through its services.
TEST_P(UnitTableTest, ServicesReadTheHoldersThePagesUse) {
    form_->DoCreate();
    MainServices& main = *form_;
    EXPECT_EQ(form_->ST_STPVersion->Text(), "ST_STPVersion") << "not read at start-up";
    EXPECT_EQ(main.ReadStpVersion(), "rstp");
    EXPECT_EQ(form_->ST_STPVersion->Text(), "rstp");
    EXPECT_EQ(main.Dot1xStatusHolder(), form_->ST_8021xStatus);
    EXPECT_EQ(main.UnitCount(), 12);
    EXPECT_EQ(main.DefaultModelName(), "KSW-7430-28DU");
    EXPECT_EQ(main.PortsPerUnit("KSW-7430-28DU"), StackMode == "enabled" ? 26 : 28);
    main.SetMcastProxyGroupKind(2);
    EXPECT_EQ(main.McastProxyGroupKind(), 2);
    EXPECT_EQ(main.MainWindow(), form_.get());
    EXPECT_EQ(main.FindMenuItem("auth1"), form_->FindMenuItem("Auth1"));
}

INSTANTIATE_TEST_SUITE_P(Data, UnitTableTest, ::testing::Values("ksw7430-28du.data", "ksw7430-stack.data"));

TEST(UnitTableSilentAgent, FailedReadSaysSo) {
    TempDir dir;
    setenv("KSW_REGISTRY", dir.file("registry.ini").c_str(), 1);
    int port = testsupport::freeUdpPort();
    TMainForm::SetCommandLine({"/I127.0.0.1", "/v3", "/t" + std::to_string(port), "/v1"});
    TMainForm form(Application);
    form.DoCreate();
    EXPECT_EQ(StackMode, "ST_StackMode");
    const std::string status = form.StatusBar->Panels()->Items(0)->Text();
    EXPECT_TRUE(status.starts_with("Get Unit Information Failed: ")) << status;
    EXPECT_GT(status.size(), std::string("Get Unit Information Failed: ").size()) << "with the reason";
    // An unread mode leaves the stacking items as built.
    for (const char* item : {"Unitinformation1", "UnitTable1"})
        EXPECT_TRUE(form.FindMenuItem(item)->Visible()) << item;
    unsetenv("KSW_REGISTRY");
}

// SNMPv3 requests serve the user-based security model alone: another
// model fails before anything but discovery is sent, and the status line
// says why.
TEST(UnitTableV3Settings, AFailedReadCarriesTheLibrarysReason) {
    TempDir dir;
    setenv("KSW_REGISTRY", dir.file("registry.ini").c_str(), 1);
    TestProcess agent;
    const int port = testsupport::startKswsim(agent, {"--port", "0", "--user", "alice:md5:alicepass:none:none"});
    ASSERT_NE(port, 0);
    TMainForm::SetCommandLine(
        {"/I127.0.0.1", "/v3", "/t" + std::to_string(port), "/m1", "/l2", "/nalice", "/a2", "/Aalicepass"});
    TMainForm form(Application);
    form.DoCreate();
    EXPECT_EQ(form.StatusBar->Panels()->Items(0)->Text(),
              "Get Unit Information Failed: (SNMPv3) Unsupported Security Model!");
    unsetenv("KSW_REGISTRY");
}

} // namespace

} // namespace unit_table_test
