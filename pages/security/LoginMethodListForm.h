#pragma once
#include <array>
#include <vector>

#include "gui/PortListTableForm.h"

// The method lists of access authentication, login or enable lists by the
// flag: each list names up to four methods in order. A method after the
// first local (local-enabled) or none method is never tried, and a write
// that has one asks whether to change the list first; answered No, the
// ineffective methods are left out of the write.
class TLoginMethodListForm : public TPortListTableForm {
public:
    TLoginMethodListForm(TComponent* owner, MainServices& main, int isLoginList);

    // Fills MethodIndex; false when a method follows the first local or none.
    bool CheckMethodOrder();
    // The columns of the ineffective and unset methods, which a write
    // answered No leaves out.
    std::vector<int> SkipIneffectiveMethods();

    static constexpr int Methods = 4;
    static constexpr const char* Ineffective =
        "Method(s) after method local and none is(are) ineffective. Do you want to change your configurations?";

    const int IsLoginList;
    // Per method the item of its type list, -1 where it is empty or "other".
    std::array<int, Methods> MethodIndex{-1, -1, -1, -1};
    TEdit* ListnameEdit;
    std::array<TComboBox*, Methods> ComboBoxType{};
    std::array<TEdit*, Methods> ServerEdit{};

protected:
    void SelectionChanged() override;
    void WriteSelectedRow() override;
    void WriteNewRow() override;

private:
    // Asks when a method is ineffective: false when the user goes back to
    // the list; otherwise the columns the write leaves out.
    bool MethodOrderAccepted(std::vector<int>& leftOut);
    void TypeChanged(int method);
};
