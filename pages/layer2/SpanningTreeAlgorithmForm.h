#pragma once
#include <cstdint>

#include "gui/PageReadiness.h"
#include "gui/ScalarSettingsForm.h"

// Spanning tree switched on or off for the whole switch. Switching it off
// is written at once; switching it on asks first, allows the agent 40 s
// and shows a progress dialog until the write has completed. A state left
// as read is not written.
class TSpanningTreeAlgorithmForm : public TScalarSettingsForm {
public:
    explicit TSpanningTreeAlgorithmForm(TComponent* owner);

    TComboBox* ComboBox1;
    TButton* Button1;

    static constexpr const char* EnableQuestion = "To enable STP may take a long time. Do you want to go on?";
    static constexpr const char* ProgressCaption = "Enable STP Progress";
    static constexpr const char* ProgressPrompt = "Enable STP is processing...";
    // Hundredths of a second; kept for every later request of the window.
    static constexpr int32_t EnableTimeout = 4000;

protected:
    void WriteSettings() override;

private:
    void Enable();
    // The write of the state, when the user changed it.
    WriteStage StateStage();
};

extern TSpanningTreeAlgorithmForm* SpanningTreeAlgorithmForm;
