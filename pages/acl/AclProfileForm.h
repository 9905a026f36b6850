#pragma once
#include <string>
#include <vector>

#include "pages/acl/AclProfileLayout.h"
#include "pages/acl/AclTableForm.h"

// The window of one access-profile table: lists the profiles, adds one and
// deletes the selected one (a profile is never changed in place). The
// layout says which table, which control shows each column, which choices
// enable which fields and what an Add checks. An Add writes the row status
// with the enabled, filled fields; a Delete writes the row status alone.
// Every write is followed by a read, and every read puts the editor back
// into the new-profile state, or shows the profile picked while it ran.
class TAclProfileForm : public TAclTableForm {
public:
    TAclProfileForm(TComponent* owner, const AclProfileLayout* layout);
    ~TAclProfileForm() override;

    void BT_GetClick(TObject* sender);
    void AddBtnClick(TObject* sender);
    void BT_DeleteClick(TObject* sender);
    void CloseButtonClick(TObject* sender);

    TStaticText* txtEntries = nullptr;
    TButton* BT_Get = nullptr;
    TButton* AddBtn = nullptr;
    TButton* BT_Delete = nullptr;
    TButton* CloseButton = nullptr;

private:
    void BuildControls();
    void BuildBox(ProfileBox box, const std::string& caption, int top, int width);
    void Bind();
    void Preset();
    void ShowCount();
    void SelectionChanged();
    // After every read: the new-profile editor, or the profile the user
    // picked while the rows came in.
    void ShowAfterRead();
    void ResetEditor();
    void ClearEdits();
    void ApplyFieldRules();
    bool Holds(const EnableWhen& when) const;
    void MakeShownReadOnly();
    bool IsListed(int column, const std::string& text) const;
    bool CheckDuplicates();
    bool CheckInput();
    bool Refuse(const char* message, TWinControl* focus);
    std::vector<int> WrittenColumns() const;
    // Writes the row status and the columns given at the profile's instance
    // (a delete: the row status alone), then reads the table again; false
    // when nothing was sent.
    bool Write(const std::vector<int>& columns, bool deletes);
    void WriteProfile();
    void SelectStatus(const std::string& text);
    void FormClose(TObject* sender, TCloseAction& action);

    const AclProfileLayout& Layout;
};
