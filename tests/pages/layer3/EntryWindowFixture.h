#pragma once
// A list-plus-add-dialog window of the Layer 3 menu opened against kswsim
// with the Layer 3 data and shown, and the user's steps on it.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Layer3Agent.h"
#include "framework/MxSNMPRequest2Edits.h"
#include "pages/layer3/EntryListForm.h"
#include "tests/gui/PageAgent.h"
#include "tests/gui/PageFixture.h"
#include "tests/gui/ShownWindow.h"
#include "vcl/Testing.h"

namespace layer3test {

using Texts = std::vector<std::string>;

template <class Form> class EntryWindowTest : public ::testing::Test {
protected:
    explicit EntryWindowTest(const std::string& extra = "") : agent(Layer3Data(extra)) {}
    void SetUp() override {
        ASSERT_TRUE(agent.Running());
        form = std::make_unique<Form>(nullptr);
        guitest::ShowWindow(*form);
        ASSERT_TRUE(WaitReady());
    }
    bool WaitReady() {
        return vcl::testing::waitUntil([&] { return form->Ready(); }, vcl::testing::ReplyLimitMs);
    }
    int Rows() const { return form->ListView1->Items()->Count(); }
    std::string Panel() const { return form->StatusBar1->Panels()->Items(0)->Text(); }
    TEdit* Edit(int column) const { return static_cast<TEdit*>(form->Dialog->Control(column)); }
    TComboBox* List(int column) const { return static_cast<TComboBox*>(form->Dialog->Control(column)); }
    // Types into the enabled edits and chooses in the enabled lists.
    void Fill(const std::vector<std::pair<int, std::string>>& texts) {
        for (const auto& [column, text] : texts) {
            TWinControl* control = form->Dialog->Control(column);
            if (!control->Enabled())
                continue;
            if (auto* list = dynamic_cast<TComboBox*>(control))
                vcl::testing::selectItem(list, list->Items()->IndexOf(text));
            else
                vcl::testing::typeText(control, text);
        }
    }
    // Opens the dialog by a mode button, fills it, presses its write button
    // and closes it when it stayed open (after stayed looks at it); true
    // when it closed by itself.
    bool Enter(std::size_t mode, const std::vector<std::pair<int, std::string>>& texts,
               const std::function<void(TForm&)>& look = nullptr, const std::function<void(TForm&)>& stayed = nullptr) {
        bool closed = false;
        vcl::testing::whileModal([&] { vcl::testing::click(form->ModeButtons[mode]); },
                                 [&](TForm& dialog) {
                                     if (look)
                                         look(dialog);
                                     Fill(texts);
                                     vcl::testing::click(form->Dialog->SetButton);
                                     closed = dialog.ModalResult() != mrNone;
                                     if (!closed && stayed)
                                         stayed(dialog);
                                     if (!closed)
                                         vcl::testing::click(form->Dialog->CloseButton);
                                 });
        EXPECT_TRUE(WaitReady());
        return closed;
    }
    // Opens the dialog by a mode button, looks at it and closes it.
    void Look(std::size_t mode, const std::function<void(TForm&)>& look) {
        vcl::testing::whileModal([&] { vcl::testing::click(form->ModeButtons[mode]); },
                                 [&](TForm& dialog) {
                                     look(dialog);
                                     vcl::testing::click(form->Dialog->CloseButton);
                                 });
    }
    // Selects the row and deletes it.
    void Delete(int row) {
        vcl::testing::selectItem(form->ListView1, row);
        vcl::testing::click(form->DeleteButton);
        EXPECT_TRUE(WaitReady());
    }

    guitest::PageAgent agent;
    std::unique_ptr<Form> form;
};

} // namespace layer3test
