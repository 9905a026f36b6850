#pragma once
#include "gui/ScalarSettingsForm.h"

// How the switch saves its log: at a time interval, on demand or when a
// log is triggered. The interval is edited and written only with the
// method "time-interval"; a setting the user left as read is not written.
class TLogSaveControlForm : public TScalarSettingsForm {
public:
    explicit TLogSaveControlForm(TComponent* owner);

    void cbxLogSaveMethodChange(TObject* sender);

    TComboBox* cbxLogSaveMethod;
    TEdit* EdLogSavetimeInterval;

    static constexpr const char* ChooseMethod = "You should choose Log Save Method.";

protected:
    void WriteSettings() override;
    void ReadDone(bool succeeded) override;

private:
    bool IntervalSaved() const;
};
