#pragma once
#include "gui/ScalarSettingsForm.h"

// The PIM sparse-mode register timers: probe time and suppression time.
// The switch accepts only a probe time below half the suppression time, so
// Set writes the two one at a time in the order that keeps every pair the
// switch sees within that rule, deciding it from the suppression time read
// just before. A failed read or a refused first write stops the Set.
class TPIMmgmtInform : public TScalarSettingsForm {
public:
    explicit TPIMmgmtInform(TComponent* owner);

    void SetTimers();

    TEdit* const ProtimeEdit;
    TEdit* const SuptimeEdit;

    static constexpr const char* ProbeTooLong =
        "Register probe time must less than the half of register suppression time!";
    static constexpr const char* CurrentUnread = "The current timers could not be read; nothing was written.";

protected:
    void WriteSettings() override;
};

// The window while its command shows it.
extern TPIMmgmtInform* PIMmgmtInform;
