#pragma once
#include "gui/BoundTableForm.h"
#include "vcl/StdCtrls.h"

// The policy routes: named entries that send the traffic one access rule
// matches (its profile and access ID) to a next hop. Add creates an entry
// from its name alone; Set, with the entry selected, fills in profile,
// access ID, next hop and state; Delete destroys it. One request at a
// time; closing cuts a read short and lets a write out end first.
class TPolicyRouteForm : public TBoundTableForm {
public:
    explicit TPolicyRouteForm(TComponent* owner);
    ~TPolicyRouteForm() override;

    void RefreshButtonClick(TObject* sender);
    void SetButtonClick(TObject* sender);
    void AddButtonClick(TObject* sender);
    void DeleteButtonClick(TObject* sender);
    void StopButtonClick(TObject* sender);
    void CloseButtonClick(TObject* sender);
    void ClearEditors();
    using TBoundTableForm::Ready;

    TStaticText* StaticText1 = nullptr;
    TButton* RefreshButton = nullptr;
    TButton* SetButton = nullptr;
    TButton* AddButton = nullptr;
    TButton* DeleteButton = nullptr;
    TButton* StopButton = nullptr;
    TButton* CloseButton = nullptr;
    TEdit* NameEdit = nullptr;
    TEdit* HopEdit = nullptr;
    TEdit* PIDEdit = nullptr;
    TComboBox* StateComboBox = nullptr;
    TEdit* AIDEdit = nullptr;

    static constexpr const char* ReadNotComplete = "Get data not complete!";
    static constexpr const char* InputName = "Please input the Name.";
    static constexpr const char* InputProfile = "Please input the Profile ID.";
    static constexpr const char* InputAccess = "Please input the Access ID.";

private:
    void BuildControls();
    void BuildEditors(int top);
    void Bind();
    void ListView1Click();
    void ShowRowCount();
    // Refuses with "Get data not complete" while a request is out.
    bool Idle();
    // The selected entry's complete settings, each checked.
    bool SettingsFilled();
    // The next hop shows what the selected entry holds.
    bool HopLeftAsHeld() const;
    void WriteEntry(const std::vector<int>& columns, const std::string& name, const std::string& status);
};

// The window while its command shows it.
extern TPolicyRouteForm* PolicyRouteForm;
