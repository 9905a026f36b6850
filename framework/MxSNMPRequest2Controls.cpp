#include "framework/MxSNMPRequest2Controls.h"

#include <algorithm>
#include <ctime>
#include <exception>
#include <iterator>

#include "framework/MxException.h"
#include "framework/MxExpression.h"
#include "framework/MxMessages.h"
#include "platform/Paths.h"
#include "vcl/ComCtrls.h"
#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"

namespace {

constexpr const char* StopText = "Stop, SNMP Request is not active.";

// A bar that shows panels would hide its simple text: the line goes into
// its first panel there.
TStatusPanel* LinePanel(const TStatusBar* bar) {
    return !bar->SimplePanel() && bar->Panels()->Count() > 0 ? bar->Panels()->Items(0) : nullptr;
}

std::string TimeOfDay() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[16];
    std::strftime(text, sizeof text, "%H:%M:%S", &local);
    return text;
}

// Every living driver, in the order it was made (one GUI thread).
std::vector<MxSNMPRequest2Controls*>& LivingDrivers() {
    static std::vector<MxSNMPRequest2Controls*> drivers;
    return drivers;
}

} // namespace

MxSNMPRequest2Controls::MxSNMPRequest2Controls(TForm* owner) : Owner(owner) { LivingDrivers().push_back(this); }

MxSNMPRequest2Controls::~MxSNMPRequest2Controls() {
    std::erase(LivingDrivers(), this);
    Busy = 0;
    // Completions that still come belong to a driver that is going away:
    // they are dropped, and none can reach the destroyed members.
    Closing = true;
    Request.Close();
}

std::vector<MxSNMPRequest2Controls*> MxSNMPRequest2Controls::OwnedBy(const TForm* window) {
    std::vector<MxSNMPRequest2Controls*> owned;
    std::copy_if(LivingDrivers().begin(), LivingDrivers().end(), std::back_inserter(owned),
                 [window](const MxSNMPRequest2Controls* driver) { return driver->Owner == window; });
    return owned;
}

void MxSNMPRequest2Controls::GetDoneThunk(void* driver, MxSNMPError* error, MxSNMPVarList*) {
    auto* self = static_cast<MxSNMPRequest2Controls*>(driver);
    if (!self->Closing)
        self->OnGetDone(*error);
}

void MxSNMPRequest2Controls::SetDoneThunk(void* driver, MxSNMPError* error, MxSNMPVarList*) {
    auto* self = static_cast<MxSNMPRequest2Controls*>(driver);
    if (!self->Closing)
        self->OnSetDone(*error);
}

std::string MxSNMPRequest2Controls::BuildFilterText() {
    if (!FilterSource || FilterTemplate.empty())
        return "";
    return FilterSource->ExpandVarRefs(FilterTemplate, true, "#");
}

void MxSNMPRequest2Controls::AcceptRow() {
    if (Request.CheckRowFilter(FilterText) && Request.FilterCurrentRow()) {
        OnRow();
        ++RowCount;
    }
}

bool MxSNMPRequest2Controls::GetValues() {
    Operation = 0;
    BeforeGet();
    FilterText = BuildFilterText();
    RowCount = 0;
    Busy = 1;
    bool ok = false;
    try {
        if (Asynchronous) {
            // An inactive request sends nothing, and nothing sent is no success.
            Request.ReadAsync(ok, &GetDoneThunk, this, true);
            if (!ok)
                Busy = 0;
            return ok;
        }
        ReadSynchronously(ok);
    } catch (...) {
        Busy = 0;
        throw;
    }
    return ok;
}

void MxSNMPRequest2Controls::ReadSynchronously(bool& ok) {
    if (!IsTableRead()) {
        Request.Read(ok, true);
        if (ok)
            AcceptRow();
    } else {
        bool first = true;
        while (Request.Read(ok, first)) {
            AcceptRow();
            first = false;
        }
    }
    Busy = 0;
    AfterGet();
    if (ok && StatusLine())
        ShowStatus(FrameworkMessages[0]);
}

void MxSNMPRequest2Controls::OnGetDone(const MxSNMPError& error) {
    if (error.Code != 0) {
        Busy = 0;
        Operation = 0;
        if (OnGetComplete)
            OnGetComplete(this, error);
        else
            OnGetError(error);
        return;
    }
    try {
        const bool walking = IsTableRead();
        if (!walking || !error.Finished)
            AcceptRow();
        if (walking && !error.Finished) {
            if (!Request.Active) {
                StopRead(error);
                return;
            }
            bool ok = false;
            Request.ReadAsync(ok, &GetDoneThunk, this, false);
            if (!ok)
                FailRead(FrameworkMessages[MXE_UNKNOWN], -500 - MXE_UNKNOWN);
            return;
        }
    } catch (const MxException& e) {
        FailRead(e.what(), e.HelpContext);
        return;
    } catch (const std::exception& e) {
        FailRead(e.what(), -500 - MXE_UNKNOWN);
        return;
    }
    EndRead(error, FrameworkMessages[0]);
}

void MxSNMPRequest2Controls::FailRead(const std::string& message, int32_t code) {
    Busy = 0;
    Operation = 0;
    ReportToStatusOrBox(message);
    // The page learns that its read has ended, as after any failed read.
    if (OnGetComplete) {
        MxSNMPError failure;
        failure.Code = code;
        failure.Message = message;
        failure.Finished = 1;
        OnGetComplete(this, failure);
    }
}

void MxSNMPRequest2Controls::StopRead(const MxSNMPError& error) {
    if (StatusLine() && Request.OnError) {
        Busy = 0;
        AfterGet();
        Operation = 0;
        MxSNMPError stop;
        stop.Message = StopText;
        stop.ErrorCount = static_cast<uint64_t>(-1);
        Request.OnError(&stop);
        if (OnGetComplete)
            OnGetComplete(this, error);
        return;
    }
    EndRead(error, StopText);
}

void MxSNMPRequest2Controls::EndRead(const MxSNMPError& error, const std::string& status) {
    Busy = 0;
    AfterGet();
    if (!StatusLine())
        return;
    Operation = 0;
    ShowStatus(status);
    if (OnGetComplete)
        OnGetComplete(this, error);
}

bool MxSNMPRequest2Controls::SetValues(bool refreshAfterSet, bool prepare, const std::string& columns,
                                       MxValueProvider* provider) {
    Operation = 1;
    RefreshAfterSet = refreshAfterSet;
    LastWrite = {};
    BeforeSet();
    if (prepare)
        PrepareSet();
    // An inactive request sends nothing, and nothing sent is no success.
    if (!Request.Active)
        return false;
    if (columns.empty())
        CheckWrite();
    Busy = 1;
    bool ok = false;
    try {
        if (!Asynchronous)
            return WriteSynchronously(columns, provider);
        Request.WriteAsync(ok, &SetDoneThunk, this, false, columns, provider);
    } catch (...) {
        Busy = 0;
        throw;
    }
    if (!ok)
        Busy = 0;
    return ok;
}

bool MxSNMPRequest2Controls::WriteSynchronously(const std::string& columns, MxValueProvider* provider) {
    bool ok = false;
    MxSNMPError error;
    Request.Write(ok, error, false, columns, provider);
    LastWrite = error;
    Busy = 0;
    if (ok)
        SetTaken();
    else if (ReplyLost(error))
        SetUnanswered();
    AfterSet();
    if (ok && !StatusLine())
        return true;
    if (ok)
        ShowStatus(FrameworkMessages[0]);
    else
        ReportSetError(error);
    if (IsTableRead() && RefreshAfterSet)
        GetValues();
    return ok;
}

void MxSNMPRequest2Controls::OnSetDone(const MxSNMPError& error) {
    Busy = 0;
    const bool refresh = error.Code == 0 && IsTableRead() && RefreshAfterSet;
    if (error.Code == 0) {
        SetTaken();
        AfterSet();
    } else if (ReplyLost(error)) {
        SetUnanswered();
    }
    Operation = 1;
    if (OnSetComplete)
        OnSetComplete(this, error);
    else
        OnSetResult(error);
    if (!refresh)
        return;
    try {
        GetValues();
    } catch (const std::exception& e) {
        ReportToStatusOrBox(e.what());
    }
}

void MxSNMPRequest2Controls::OnGetError(const MxSNMPError& error) {
    Operation = 0;
    ReportToStatusOrBox(error.Message);
}

void MxSNMPRequest2Controls::OnSetResult(const MxSNMPError& error) { ReportSetError(error); }

void MxSNMPRequest2Controls::ReportSetError(const MxSNMPError& error) {
    Operation = 1;
    if (error.Code != 0)
        ShowMessageBox(error.Message, WriteBoxNamesProgram ? ExecutableName() : std::string());
    else
        ReportToStatusOrBox(error.Message);
}

void MxSNMPRequest2Controls::ShowMessageBox(const std::string& text, const std::string& caption) {
    Application->MessageBox(text, caption.empty() ? Application->Title() : caption, MB_OK);
}

void MxSNMPRequest2Controls::ReportToStatusOrBox(const std::string& text) {
    if (StatusLine())
        ShowStatus(text);
    else
        ShowMessageBox(text);
}

void MxSNMPRequest2Controls::SetStatusTarget(TStatusPanel* panel) {
    AttachStatus(panel, panel ? panel->StatusBar() : nullptr);
}

void MxSNMPRequest2Controls::SetStatusControl(TMemo* memo) { AttachStatus(memo, memo); }

void MxSNMPRequest2Controls::SetStatusControl(TStatusBar* bar) { AttachStatus(bar, bar); }

void MxSNMPRequest2Controls::AttachStatus(TObject* target, TComponent* holder) {
    StatusTarget = target;
    StatusHolder = holder ? std::make_unique<MxComponentWatch>(holder) : nullptr;
}

TObject* MxSNMPRequest2Controls::StatusLine() const {
    return StatusHolder && StatusHolder->Alive() ? StatusTarget : nullptr;
}

void MxSNMPRequest2Controls::ShowStatus(const std::string& message) {
    TObject* target = StatusLine();
    if (!target)
        return;
    std::string line = StatusLineTemplates[static_cast<std::size_t>(Operation)];
    const std::string& description = Request.VarList.Description;
    if (description.empty()) {
        // Drop " Request:[VARLIST]." after "[ERROR]".
        const std::size_t error = line.find("[ERROR]");
        const std::size_t varList = line.find("[VARLIST]");
        if (error != std::string::npos && varList != std::string::npos && error <= varList)
            line.erase(error + 7, varList - error + 3);
    } else {
        line = ReplaceAll(line, "[VARLIST]", description);
    }
    line = ReplaceAll(line, "[ERROR]", message);
    line = ReplaceAll(line, "[TIME]", TimeOfDay());
    PutStatusLine(line);
}

std::string MxSNMPRequest2Controls::ShownStatus() const {
    TObject* target = StatusLine();
    if (auto* bar = dynamic_cast<TStatusBar*>(target)) {
        const TStatusPanel* panel = LinePanel(bar);
        return panel ? panel->Text() : bar->SimpleText();
    }
    if (auto* panel = dynamic_cast<TStatusPanel*>(target))
        return panel->Text();
    return {};
}

void MxSNMPRequest2Controls::PutStatusLine(const std::string& line) {
    TObject* target = StatusLine();
    if (auto* memo = dynamic_cast<TMemo*>(target)) {
        memo->Lines()->Add(line);
    } else if (auto* bar = dynamic_cast<TStatusBar*>(target)) {
        if (TStatusPanel* panel = LinePanel(bar))
            panel->SetText(line);
        else
            bar->SetSimpleText(line);
    } else if (auto* panel = dynamic_cast<TStatusPanel*>(target)) {
        panel->SetText(line);
    }
}
