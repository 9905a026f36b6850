#pragma once
#include <memory>

#include "gui/BasicForm.h"
#include "vcl/ComCtrls.h"

class MxSNMPRequest2Edits;
class PageReadiness;

// A window showing one of the agent's tables through one binder: the rows,
// a status line and the readiness of the read. Closing stops a read that
// runs and finishes a write that is out (its later stages sent and
// answered), or is refused with the window's own message while either runs
// where the window has one. The binder is freed when the window closes.
class TBoundTableForm : public TBasicForm {
public:
    TBoundTableForm(TComponent* owner, int designWidth, int designHeight, const char* notReady = nullptr);

    TListView* ListView1 = nullptr;
    TStatusBar* StatusBar1 = nullptr;
    MxSNMPRequest2Edits* Edits = nullptr;
    std::unique_ptr<PageReadiness> Readiness;

    static constexpr const char* NotComplete = "Get data not complete";

protected:
    // The table has been read in full and no read or write is running.
    bool Ready() const;
    // Ends the readiness and frees the binder; the derived window's
    // destructor calls it while its own controls are still whole.
    void ReleaseTable();

private:
    const char* NotReady;

    void FormCloseQuery(TObject* sender, bool& canClose);
    void FormClose(TObject* sender, TCloseAction& action);
};
