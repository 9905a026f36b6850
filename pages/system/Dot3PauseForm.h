#pragma once
#include "pages/system/Dot3InterfaceForm.h"

// The PAUSE modes of each interface, with the counts of PAUSE frames it
// received and sent; Set writes the administration mode of the selected
// interface.
class Tdot3PauseForm : public TDot3InterfaceForm {
public:
    explicit Tdot3PauseForm(TComponent* owner);

    void btnSetClick(TObject* sender);
    void btnStopClick(TObject* sender);

    TComboBox* cbxAdminMode = nullptr;
    TEdit* edtIndex = nullptr;
    TButton* btnSet = nullptr;
    TButton* btnStop = nullptr;

    static constexpr const char* NotComplete = "Get data not complete";

protected:
    void BuildButtons() override;
    void BuildArea(int top) override;
    void BindArea() override;
    void ListRead() override;
    void AreaReset() override;
    void RowChosen() override;
};
