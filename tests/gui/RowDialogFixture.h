#pragma once
// A generic page of the shipped data over the single switch's agent, and the
// user's way through its Add and Edit dialogs.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/MxSNMPRequest2Edits.h"
#include "gui/CtrlBtnPanel.h"
#include "gui/GUIConfigForm.h"
#include "gui/PageCells.h"
#include "gui/PageGroup.h"
#include "gui/PageRunners.h"
#include "gui/SNMPListViewPanel.h"
#include "tests/gui/FakeMainServices.h"
#include "tests/gui/PageAgent.h"
#include "vcl/Testing.h"

namespace guitest {

class RowDialogFixture : public ::testing::Test {
protected:
    // The agent serves the single switch's data and the extra lines after it.
    explicit RowDialogFixture(PageGroup pages, const std::string& extra = "")
        : group(pages), agent(SwitchData(extra)) {}
    void SetUp() override { ASSERT_TRUE(agent.Running()); }

    // Opens the group's page of the handler; look runs once its read has
    // ended.
    void Open(const std::string& handler, const std::function<void()>& look) {
        vcl::testing::whileModal([&] { RunGenericPage(PageOf(handler), main); },
                                 [&](TForm& window) {
                                     panel = PanelOfRequest(static_cast<TConfigForm&>(window), 0);
                                     EXPECT_TRUE(WaitRead());
                                     look();
                                     window.Close();
                                 });
    }
    bool WaitRead() {
        return vcl::testing::waitUntil([&] { return !panel->EditCtrl->Busy && !StatusText(*panel).empty(); },
                                       vcl::testing::ReplyLimitMs);
    }
    TSNMPListViewPanel* Table() { return dynamic_cast<TSNMPListViewPanel*>(panel); }

    // Opens the Add or Edit dialog with the button, runs fill in it and
    // presses Set; the dialog is closed if Set left it open. Whether Set
    // closed it.
    bool SetInDialog(TControl* button, const std::function<void()>& fill) {
        bool closedBySet = false;
        vcl::testing::whileModal([&] { vcl::testing::click(button); },
                                 [&](TForm& dialog) {
                                     fill();
                                     vcl::testing::click(panel->EditsPanel->HostPanel()->CtrlBtnPanel->SetCheckedBtn);
                                     closedBySet = dialog.ModalResult() != mrNone;
                                     dialog.Close();
                                 });
        EXPECT_TRUE(WaitRead());
        return closedBySet;
    }
    bool Add(const std::function<void()>& fill) { return SetInDialog(Table()->CtrlBtnPanel->AddBtn, fill); }
    bool Edit(int row, const std::function<void()>& fill) {
        vcl::testing::selectItem(Table()->ListViewPanel->ListView, row);
        return SetInDialog(Table()->CtrlBtnPanel->EditBtn, fill);
    }

    TEdit* EditOf(int row) {
        return dynamic_cast<TEdit*>(panel->EditsPanel->UIVars.at(static_cast<size_t>(row)).Control);
    }
    TComboBox* ComboOf(int row) {
        return dynamic_cast<TComboBox*>(panel->EditsPanel->UIVars.at(static_cast<size_t>(row)).Control);
    }
    TCheckBox* BoxOf(int row) { return panel->EditsPanel->UIVars.at(static_cast<size_t>(row)).CheckBox; }
    // The user types over the row's edit and stays in it.
    void Type(int row, const std::string& text) { vcl::testing::typeOver(EditOf(row), text); }
    // A writable row gets the typed text and takes part in the write: the
    // user ticks its box, which takes the focus from the edit.
    void TypeTicked(int row, const std::string& text) {
        Type(row, text);
        if (!BoxOf(row)->Checked())
            vcl::testing::click(BoxOf(row));
    }
    // The user types into the row's edit and leaves it.
    void TypeAndLeave(int row, const std::string& text) {
        Type(row, text);
        vcl::testing::exitFocus(EditOf(row));
    }
    // "column.instance=value" of every logged set of the table entry.
    std::vector<std::string> Sets(const std::string& entry) const { return agent.SetTexts(entry + ".", ReadableValue); }

    // Adds a row of the handler's page with the key typed into the first
    // row and the rest filled in: refused with the message, the dialog left
    // open, and nothing written to the table entry.
    void ExpectAddRefused(const std::string& handler, const std::string& entry, const std::string& key,
                          const std::string& refusal, const std::function<void()>& fillTheRest) {
        vcl::testing::MessageBoxResponder boxes;
        boxes.expect(refusal);
        Open(handler, [&] {
            EXPECT_FALSE(Add([&] {
                vcl::testing::focus(EditOf(0));
                Type(0, key);
                fillTheRest();
            }));
        });
        EXPECT_EQ(boxes.texts(), std::vector<std::string>{refusal});
        EXPECT_TRUE(Sets(entry).empty());
    }

    PageGroup group;
    FakeMainServices main;
    PageAgent agent;
    TSNMPEditorPanel* panel = nullptr;

private:
    const GenericPageEntry& PageOf(const std::string& handler) const {
        for (const GenericPageEntry& entry : group.genericPages)
            if (handler == entry.handler)
                return entry;
        throw std::logic_error("no page " + handler);
    }
};

} // namespace guitest
