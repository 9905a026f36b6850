#pragma once
#include <initializer_list>
#include <string>
#include <vector>

#include "gui/BasicForm.h"
#include "vcl/ComCtrls.h"

class MainServices;
class MxSNMPRequest2Controls;
class MxSNMPRequest2Edits;

// The bridge-wide spanning tree settings: protocol version, the bridge
// timers, maximum hops, transmit hold count, BPDU forwarding and the NNI
// BPDU address. Set checks the timer rules first, then writes hello time
// (not under MSTP, where the hello time is per port), timers and version,
// each in a SET of its own and each only with the settings the user changed;
// a refused SET is named and the others go on, as after one whose reply
// was lost, which is said as unanswered. The window reads again after every
// Set, one with nothing to write as well.
// All requests are synchronous, so the window opens with its values.
class TSTP_Info : public TBasicForm {
public:
    TSTP_Info(TComponent* owner, MainServices& main);
    ~TSTP_Info() override;

    void BT_GetClick(TObject* sender);
    void BT_SetClick(TObject* sender);
    void Combo_STPVersionChange(TObject* sender);
    void Button1Click(TObject* sender);

    TComboBox* Combo_STPVersion = nullptr;
    TEdit* ET_AgingTime = nullptr;
    TEdit* ET_HelloTime = nullptr;
    TEdit* ET_ForwardDelay = nullptr;
    TEdit* ET_Priority = nullptr;
    TEdit* ED_TxHoldCount = nullptr;
    TComboBox* Combo_BPDU = nullptr;
    TComboBox* cbbNNiBPDU = nullptr;
    TLabel* lblNNiBPUDU = nullptr;
    TLabel* lbMSTPState = nullptr;
    TLabel* hellotimevalue = nullptr;
    TButton* BT_Get = nullptr;
    TButton* BT_Set = nullptr;
    TButton* Button1 = nullptr;
    TStatusBar* StatusBar1 = nullptr;

    MxSNMPRequest2Edits* Timers = nullptr;
    MxSNMPRequest2Edits* Version = nullptr;
    MxSNMPRequest2Edits* Hello = nullptr;
    MxSNMPRequest2Edits* State = nullptr;
    MxSNMPRequest2Edits* HelloCopy = nullptr;

    static constexpr const char* EmptyFields = "Don't Leave Empty Fileds.";
    static constexpr const char* DataError = "Data Error.";
    static constexpr const char* HopsWrong = "Priority value is wrong.";
    // Between the name of a SET refused and the agent's answer, which a box shows as well.
    static constexpr const char* NotWritten = " not written: ";
    static constexpr const char* ProgressCaption = "Set STP Progress";
    static constexpr const char* ProgressPrompt = "Change STP Version is processing...";

private:
    void BuildControls();
    void Bind();
    // Synchronous reads, in order; the first that fails is named.
    void Read(std::initializer_list<MxSNMPRequest2Edits*> binders);
    // The hello time follows the version: empty and disabled under MSTP.
    void ApplyVersionRule();
    // The input checks of Set; false after showing what is wrong.
    bool InputValid();
    struct WriteOutcome {
        // The line to show after the read that follows: the last SET
        // refused or left unanswered, "Nothing to set.", or none.
        std::string Said;
        // The version went out and was not refused (its reply may be lost).
        bool VersionSent = false;
    };
    // Writes hello time (not under MSTP), timers and version in that order,
    // the changed settings of each, a failed one not stopping the others.
    WriteOutcome WriteStages();
    void Status(const std::string& text);
    void FormClose(TObject* sender, TCloseAction& action);
    std::vector<MxSNMPRequest2Controls*> Binders() const;

    MainServices& Main;
};

extern TSTP_Info* STP_Info;
