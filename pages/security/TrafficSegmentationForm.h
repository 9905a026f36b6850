#pragma once
#include <string>
#include <utility>

#include "gui/PortListTableForm.h"

// For every port of the stack, the ports it may forward traffic to: the
// selected port's row shows its unit and port and its forward ports on the
// picker, and Set writes them back.
class TTrafficSegmentationForm : public TPortListTableForm {
public:
    TTrafficSegmentationForm(TComponent* owner, MainServices& main);

    // Unit and port of a stack-wide port number, 64 numbers to a unit;
    // empty texts for a number that is no port.
    static std::pair<std::string, std::string> UnitAndPort(const std::string& number);

    TEdit* Combo_Unit = nullptr;
    TEdit* Combo_Port = nullptr;

protected:
    void SelectionChanged() override;

private:
    TEdit* NewShownEdit(const char* caption, int left, int top);
};
