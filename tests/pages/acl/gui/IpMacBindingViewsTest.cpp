// The read-only views of the IP-MAC binding masks and rules against kswsim
// with the ACL data: every row listed, the selected row shown in read-only
// controls and on the port picker, nothing shown without a selection,
// nothing ever written, and a failed read shown in the window.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "AclAgent.h"
#include "FakeMainServices.h"
#include "PageFixture.h"
#include "StatusTexts.h"
#include "WindowFixture.h"
#include "framework/MxSNMPRequest2Edits.h"
#include "gui/PageReadiness.h"
#include "gui/StackingPortUitForm.h"
#include "gui/TableViewForm.h"
#include "pages/acl/IpMacBindingViews.h"
#include "vcl/Testing.h"

namespace ip_mac_binding_views_test {

namespace {

using namespace guitest;
using namespace vcl::testing;

class BindingViewTest : public WindowFixture<TTableViewForm> {
protected:
    BindingViewTest(const PortListTableDescriptor& view, const std::string& extra = "")
        : WindowFixture(acltest::AclData(extra),
                        [this, &view] { return std::make_unique<TTableViewForm>(nullptr, main, &view); }) {
        main.AddUnit("1", "1", "master", "KSW-7430-28DU");
    }
    ~BindingViewTest() override { form.reset(); }
    int Rows() const { return form->ListView1->Items()->Count(); }
    TCheckBox* Box(int port) const { return (*form->PortPickers[0]->PortBoxes)[static_cast<std::size_t>(port - 1)]; }
    TEdit* FieldEdit(std::size_t field) const { return static_cast<TEdit*>(form->FieldControls[field]); }

    FakeMainServices main;
};

class EthernetRuleViewTest : public BindingViewTest {
protected:
    EthernetRuleViewTest() : BindingViewTest(IpMacBindingEthernetRules) {}
};

TEST_F(EthernetRuleViewTest, TheSelectedRuleIsShownAndNeverEdited) {
    EXPECT_EQ(Rows(), 3);
    EXPECT_EQ(form->Counter->Caption(), "3");
    EXPECT_FALSE(form->AddBtn->Visible());
    EXPECT_FALSE(form->SetBtn->Visible());
    EXPECT_FALSE(form->DeleteBtn->Visible());
    selectItem(form->ListView1, 1);
    EXPECT_EQ(form->KeyEdit(0)->Text(), "1");
    EXPECT_EQ(form->KeyEdit(1)->Text(), "2");
    EXPECT_TRUE(form->KeyEdit(1)->ReadOnly());
    EXPECT_EQ(FieldEdit(0)->Text(), "0800");
    EXPECT_TRUE(FieldEdit(0)->ReadOnly());
    auto* permit = static_cast<TComboBox*>(form->FieldControls[1]);
    EXPECT_EQ(permit->Text(), "deny");
    EXPECT_FALSE(permit->Enabled());
    for (int port : {5, 6, 7, 8, 25})
        EXPECT_TRUE(Box(port)->Checked()) << port;
    EXPECT_FALSE(Box(1)->Checked());
    EXPECT_FALSE(Box(5)->Enabled());
    form->Show();
    EXPECT_TRUE(screenshot(form.get(), ShotPath("IpMacBindingEthernetRules")));
    form->ListView1->SetSelected(nullptr);
    EXPECT_EQ(FieldEdit(0)->Text(), "");
    EXPECT_EQ(permit->ItemIndex(), -1);
    EXPECT_FALSE(Box(5)->Checked());
    click(form->RefreshBtn);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Rows(), 3);
    EXPECT_EQ(agent.Count("set"), 0);
}

class IPMaskViewTest : public BindingViewTest {
protected:
    IPMaskViewTest() : BindingViewTest(IpMacBindingIPMasks) {}
};

TEST_F(IPMaskViewTest, TheMasksAreListed) {
    EXPECT_EQ(Rows(), 2);
    selectItem(form->ListView1, 1);
    EXPECT_EQ(FieldEdit(1)->Text(), "255.255.255.0");
    form->Show();
    EXPECT_TRUE(screenshot(form.get(), ShotPath("IpMacBindingIPMasks")));
}

class SilentRuleViewTest : public BindingViewTest {
protected:
    SilentRuleViewTest() : BindingViewTest(IpMacBindingIPRules, "fault drop:1\n") {}
};

TEST_F(SilentRuleViewTest, AFailedReadIsShownAndTheViewCloses) {
    EXPECT_EQ(Rows(), 0);
    EXPECT_EQ(form->Counter->Caption(), "0");
    EXPECT_EQ(guitest::TimeBlanked(Panel()), guitest::ReadTimedOut);
    EXPECT_TRUE(form->CloseQuery());
}

} // namespace

} // namespace ip_mac_binding_views_test
