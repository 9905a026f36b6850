// The Dot3 OAM binder puts each row into the list view with its capability
// column named.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "framework/MxSNMPRequest2Edits.h"
#include "pages/oam/NewRequest2EditsForOAM.h"
#include "vcl/Testing.h"

namespace oam_capability_binder_test {

namespace {

const MxSNMPVarDef PeerColumns[] = {
    {"1.3.6.1.2.1.158.1.3.1.1", "MAC Address", SYN_MACADDRESS, ACC_READONLY},
    {"1.3.6.1.2.1.158.1.3.1.5", "Functions Supported", SYN_BITSTR, ACC_READONLY},
    {"1.3.6.1.2.1.158.1.3.1.6", "PDU Revision", SYN_INTEGER, ACC_READONLY},
    {nullptr},
};

class OamCapabilityBinderTest : public ::testing::Test {
protected:
    void SetUp() override {
        form = new TForm(nullptr);
        binder.reset(static_cast<NewRequest2EditsForOAM*>(CapabilityBinder<1>(form)));
        binder->Request.VarList = MxSNMPVarList(PeerColumns, MVT_FMV, 0);
    }
    void TearDown() override {
        binder.reset();
        delete form;
    }
    void SetRow(const char* mac, const char* capabilities, const char* revision) {
        *binder->Request.VarList.GetVar(0)->Value = mac;
        *binder->Request.VarList.GetVar(1)->Value = capabilities;
        *binder->Request.VarList.GetVar(2)->Value = revision;
    }

    TForm* form = nullptr;
    std::unique_ptr<NewRequest2EditsForOAM> binder;
};

TEST_F(OamCapabilityBinderTest, RowsShowTheCapabilityNames) {
    auto* view = new TListView(form);
    view->SetParent(form);
    binder->SetListView(view, false);
    binder->BuildColumns();
    SetRow("001B7A430101", "F0", "3");
    binder->OnRow();
    SetRow("001B7A430102", "A0", "12");
    binder->OnRow();

    ASSERT_EQ(view->Items()->Count(), 2);
    EXPECT_EQ(view->Items()->Item(0)->SubItems()->Strings(0),
              "Unidirection, Remote Loopback, Link Monitoring, Variable Request");
    EXPECT_EQ(view->Items()->Item(1)->Caption(), "001B7A430102");
    EXPECT_EQ(view->Items()->Item(1)->SubItems()->Strings(0), "Unidirection, Link Monitoring");
    EXPECT_EQ(view->Items()->Item(1)->SubItems()->Strings(1), "12") << "the revision keeps its number";
}

TEST_F(OamCapabilityBinderTest, WithoutAListViewARowChangesNothing) {
    SetRow("001B7A430101", "F0", "3");
    binder->OnRow();
    EXPECT_EQ(*binder->Request.VarList.GetVar(1)->Value, "F0");
}

} // namespace

} // namespace oam_capability_binder_test
