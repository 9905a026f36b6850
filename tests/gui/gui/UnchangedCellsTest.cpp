// The write of a selected row's changes against kswsim: the row status is
// written only where the user chose another than the row lists, in a list
// shown and taking input, never as listed beside another change.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "PageAgent.h"
#include "framework/MxSNMPRequest2Edits.h"
#include "gui/PageReadiness.h"
#include "gui/UnchangedCells.h"
#include "vcl/ComCtrls.h"
#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"
#include "vcl/Testing.h"

namespace unchanged_cells_test {

namespace {

using namespace guitest;
using namespace vcl::testing;

constexpr int Name = 1;
constexpr int Status = 2;
constexpr int NotInService = 1; // its item in the status list

// A user's steps on the second row, and the SETs they give.
struct StatusCase {
    const char* what;
    bool shown;
    bool enabled;
    bool rename;
    bool chooseAnother;
    std::vector<std::string> sent;
};

void PrintTo(const StatusCase& c, std::ostream* os) { *os << c.what; }

const StatusCase Cases[] = {
    {"HiddenBesideAChange", false, true, true, false, {"2.2=renamed"}},
    {"HiddenShowingAnother", false, true, true, true, {"2.2=renamed"}},
    {"LockedShowingAnother", true, false, true, true, {"2.2=renamed"}},
    {"ShownLeftAsListed", true, true, true, false, {"2.2=renamed"}},
    {"ShownChosenWithAChange", true, true, true, true, {"2.2=renamed 3.2=2"}},
    {"ShownChosenAlone", true, true, false, true, {"3.2=2"}},
};

// The entry table's two rows listed, the name in an edit and the status in
// a list, as a window binds them.
class ChangesOfSelectedRowTest : public ::testing::TestWithParam<StatusCase> {
protected:
    void SetUp() override {
        ASSERT_TRUE(agent.Running());
        form = std::make_unique<TForm>(nullptr);
        bar = new TStatusBar(form.get());
        bar->Panels()->Add()->SetWidth(400);
        list = new TListView(form.get());
        list->SetParent(form.get());
        name = new TEdit(form.get());
        name->SetParent(form.get());
        status = new TComboBox(form.get());
        status->SetParent(form.get());
        binder = std::make_unique<MxSNMPRequest2Edits>(form.get());
        binder->Request.VarList = MxSNMPVarList(EntryTable, MVT_FMV, 1);
        binder->SetListView(list, true);
        binder->BindEdits(Name, "%s", name);
        binder->BindComboBox(Status, status);
        readiness = std::make_unique<PageReadiness>(binder.get(), bar);
        form->Show();
        ASSERT_TRUE(readiness->Read());
        ASSERT_TRUE(WaitReady());
        ASSERT_EQ(list->Items()->Count(), 2);
    }
    bool WaitReady() const {
        return waitUntil([&] { return readiness->DataComplete() && !binder->Busy; }, ReplyLimitMs);
    }

    PageAgent agent;
    std::unique_ptr<TForm> form;
    TStatusBar* bar = nullptr;
    TListView* list = nullptr;
    TEdit* name = nullptr;
    TComboBox* status = nullptr;
    std::unique_ptr<MxSNMPRequest2Edits> binder;
    std::unique_ptr<PageReadiness> readiness;
};

TEST_P(ChangesOfSelectedRowTest, WritesTheStatusOnlyWhereTheUserChoseAnotherInAListTheySee) {
    const StatusCase& c = GetParam();
    // The selection enables the bound controls; a window locks some after it.
    selectItem(list, 1);
    status->SetVisible(c.shown);
    status->SetEnabled(c.enabled);
    ASSERT_EQ(status->Text(), "active");
    if (c.rename)
        typeOver(name, "renamed");
    if (c.chooseAnother)
        selectItem(status, NotInService);
    ASSERT_TRUE(readiness->Write({{"Entry", {Name, Status}, ChangesOfSelectedRow(*binder, Status)}}, true, false));
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(agent.SetTexts("1.3.6.1.4.1.99.4.1."), c.sent);
}

INSTANTIATE_TEST_SUITE_P(Steps, ChangesOfSelectedRowTest, ::testing::ValuesIn(Cases),
                         [](const ::testing::TestParamInfo<StatusCase>& info) { return info.param.what; });

} // namespace

} // namespace unchanged_cells_test
