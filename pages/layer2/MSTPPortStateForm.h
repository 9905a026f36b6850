#pragma once
#include <memory>
#include <string>

#include "gui/BasicForm.h"
#include "vcl/ComCtrls.h"

class MxSNMPRequest2Edits;
class PageReadiness;
class TMSTPPortStateEditForm;

// The spanning tree settings of every port, one row each; a dialog edits
// the selected port. A port's own hello time counts only under MSTP, so it
// is written only while the switch reports that version: under STP or RSTP,
// and whenever the version could not be read, it is left out of the write.
class TMSTPPortStateForm : public TBasicForm {
public:
    explicit TMSTPPortStateForm(TComponent* owner);
    ~TMSTPPortStateForm() override;

    void btnRefreshClick(TObject* sender);
    void btnEditClick(TObject* sender);
    void btnStopClick(TObject* sender);
    void btnCloseClick(TObject* sender);
    // Writes the selected port from the dialog's controls; false, with
    // nothing written, while a read or write still runs, and when a value
    // is refused before anything is sent: that is said in a box over the
    // dialog, which keeps what the user entered.
    bool WritePort();
    // Whether a write carries the port's hello time: only while the switch
    // reports MSTP.
    bool WritesHelloTime() const;

    TListView* lvMSTPPortState = nullptr;
    TStaticText* StaticText1 = nullptr;
    TButton* btnRefresh = nullptr;
    TButton* btnEdit = nullptr;
    TButton* btnStop = nullptr;
    TButton* btnClose = nullptr;
    TStatusBar* StatusBar1 = nullptr;
    TLabel* lblSTPVersion = nullptr;
    TMSTPPortStateEditForm* MSTPPortStateEditForm = nullptr;
    // The version, read synchronously into lblSTPVersion.
    MxSNMPRequest2Edits* VersionBinder = nullptr;
    // The port table, read and written through the readiness.
    MxSNMPRequest2Edits* Binder = nullptr;
    std::unique_ptr<PageReadiness> Readiness;

    static constexpr const char* NotComplete = "Get data not complete";
    static constexpr const char* VersionNotRead = "STP version not read: ";

private:
    void BuildControls();
    void Bind();
    // Reads the version again; the result is known only when the read
    // succeeded and gave a version.
    void ReadVersion();
    // Starts the table's walk; the counter follows the emptied list at once.
    void StartRead();
    // The failure of the last version read, in the status line.
    void ShowVersionFailure();
    void ShowRowCount();
    void FormCloseQuery(TObject* sender, bool& canClose);
    void FormClose(TObject* sender, TCloseAction& action);

    bool VersionKnown = false;
    // Why the last version read failed; empty after a good one.
    std::string VersionFailure;
    // The last write was refused: the read after it leaves its line alone.
    bool WriteRefused = false;
};

extern TMSTPPortStateForm* MSTPPortStateForm;
