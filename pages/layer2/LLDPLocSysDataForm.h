#pragma once
#include <string>

#include "gui/ScalarSettingsForm.h"

// The switch's own LLDP system data, read only: chassis, name, description
// and the capabilities it supports and has enabled, shown as names.
class TLLDPLocSysDataForm : public TScalarSettingsForm {
public:
    explicit TLLDPLocSysDataForm(TComponent* owner);

    TStaticText* sysNameText() const;
    TStaticText* CapSupportEdit() const;
    TStaticText* capEnableEdit() const;

protected:
    void ReadDone(bool succeeded) override;
};

extern TLLDPLocSysDataForm* LLDPLocSysDataForm;

// The text in lines of 99 characters for a hint, the last holding the rest:
// one break for each whole hundred of characters.
std::string HintLines(const std::string& text);
