#include "gui/PageReadiness.h"

#include <algorithm>
#include <exception>
#include <string>
#include <utility>
#include <vector>

#include "framework/MxException.h"
#include "framework/MxSNMPRequest2Controls.h"
#include "gui/PageHelpers.h"
#include "gui/UnansweredWrite.h"
#include "vcl/ComCtrls.h"
#include "vcl/Dialogs.h"
#include "vcl/Forms.h"

namespace {

constexpr int ReadOperation = 0;
constexpr int WriteOperation = 1;

// The columns a stage's SET would carry.
int CountWritten(const MxSNMPVarList& list) {
    int count = 0;
    for (int i = list.IsTable() ? list.KeyCount : 0; i < list.GetCount(); ++i)
        if (list.IsWritten(i))
            ++count;
    return count;
}

void RestoreAccess(MxSNMPVarList& list, const std::vector<int32_t>& saved) {
    for (int i = 0; i < list.GetCount(); ++i)
        list.GetVar(i)->Access = saved[static_cast<std::size_t>(i)];
}

// Marks the variables a stage leaves out and runs its last changes; gives
// the access words to put back once its SET is built.
std::vector<int32_t> MarkStage(MxSNMPVarList& list, const WriteStage& stage) {
    std::vector<int32_t> saved;
    for (int i = 0; i < list.GetCount(); ++i)
        saved.push_back(list.GetVar(i)->Access);
    if (!stage.Columns.empty())
        for (int i = list.IsTable() ? list.KeyCount : 0; i < list.GetCount(); ++i)
            if (std::find(stage.Columns.begin(), stage.Columns.end(), i) == stage.Columns.end())
                list.GetVar(i)->Access |= ACC_INVALID;
    if (stage.Adjust) {
        try {
            stage.Adjust(list);
        } catch (...) {
            RestoreAccess(list, saved);
            throw;
        }
    }
    return saved;
}

std::vector<std::string> ValuesOf(const MxSNMPVarList& list) {
    std::vector<std::string> values;
    for (int i = 0; i < list.GetCount(); ++i)
        values.push_back(*list.GetVar(i)->Value);
    return values;
}

void PutValues(MxSNMPVarList& list, const std::vector<std::string>& values) {
    for (int i = 0; i < list.GetCount() && i < static_cast<int>(values.size()); ++i)
        *list.GetVar(i)->Value = values[static_cast<std::size_t>(i)];
}

// What a stage, marked, sends and a row lists: the values the user gave or
// the row held, not those the stage's last changes made (a row status it
// writes) nor the actions of a row status.
WrittenRowCells::StageValues ListedValues(const MxSNMPVarList& list, const std::vector<std::string>& unchanged) {
    WrittenRowCells::StageValues listed;
    for (int i = list.KeyCount; i < list.GetCount(); ++i)
        if (list.IsWritten(i) && *list.GetVar(i)->Value == unchanged[static_cast<std::size_t>(i)] &&
            !WrittenRowCells::IsRowAction(list, i))
            listed.emplace(i, *list.GetVar(i)->Value);
    return listed;
}

} // namespace

PageReadiness::PageReadiness(MxSNMPRequest2Controls* binder, TStatusBar* status) : Binder(binder), Cells(binder) {
    Binder->SetStatusControl(status);
    Binder->OnGetComplete = [this](MxSNMPRequest2Controls*, const MxSNMPError& error) { ReadDone(error); };
    Binder->OnSetComplete = [this](MxSNMPRequest2Controls*, const MxSNMPError& error) { WriteDone(error); };
}

PageReadiness::~PageReadiness() {
    Finish();
    Binder->OnGetComplete = nullptr;
    Binder->OnSetComplete = nullptr;
}

bool PageReadiness::Idle() {
    // Each request out is waited for as long as it may take: a reply later
    // than any shorter wait would find the press given up and the walk it
    // stopped half read.
    while (Writing() || Binder->Busy) {
        const bool writing = Writing();
        if (!writing && Binder->Request.Active) {
            Binder->Request.Active = 0;
            StoppedRead = true;
        }
        const std::size_t stage = Stage;
        const auto pending = [&] { return writing ? Writing() && Stage == stage : Binder->Busy != 0; };
        if (!WaitWhile(pending, ReplyWaitMs(Binder))) {
            Unanswered(writing ? StillWaiting : StillReadingText);
            return false;
        }
    }
    return true;
}

bool PageReadiness::ReadEnded(const std::function<int()>& listed) {
    while (!Ready && !Writing()) {
        const int rows = listed();
        const auto pending = [&] { return !Ready && !Writing() && listed() == rows; };
        if (!WaitWhile(pending, ReplyWaitMs(Binder))) {
            ShowMessage(StillReadingText);
            return false;
        }
    }
    return true;
}

void PageReadiness::Finish() {
    if (!Writing() && !Planned)
        return;
    Closing = true;
    // A press meanwhile would reach a window whose readiness is going.
    TForm* window = Binder->Owner;
    const bool enabled = window && window->Enabled();
    if (window)
        window->SetEnabled(false);
    // Dropped, the read a write waits for would drop the write without a word.
    if (Planned && !WaitWhile([&] { return Planned != nullptr; }, ReplyWaitMs(Binder))) {
        Planned = nullptr;
        ShowMessage(PlannedName + ClosedBeforeRead);
    }
    while (Writing()) {
        const std::size_t stage = Stage;
        if (!WaitWhile([&] { return Writing() && Stage == stage; }, ReplyWaitMs(Binder))) {
            const std::string unanswered = ClosedUnanswered(Stages[Stage].Name);
            EndWrite({});
            ShowMessage(unanswered);
        }
    }
    if (window)
        window->SetEnabled(enabled);
}

void PageReadiness::Unanswered(const char* text) {
    Unsent = text;
    UnsentShown = true;
    ShowMessage(text);
}

bool PageReadiness::RefusedWhileOut() const {
    if (Ready)
        return false;
    ShowMessage(StillWaiting);
    return true;
}

bool PageReadiness::ReadKeeping(const std::string& refusal) {
    // A request still out ends first, and its end says the refusal as well.
    Refusal = refusal;
    if (Idle()) {
        Refusal = refusal;
        if (StartRead())
            return true;
    }
    Refusal.clear();
    return false;
}

void PageReadiness::ShowWriteLine(const std::string& line) {
    Binder->Operation = WriteOperation;
    Binder->ShowStatus(line);
}

void PageReadiness::Refuse(const std::string& why) {
    ShowWriteLine(why);
    if (!Ready || Writing() || Binder->Busy)
        Refusal = why;
}

bool PageReadiness::RefuseAndRead(const std::string& why) {
    ShowWriteLine(why);
    return ReadKeeping(why);
}

void PageReadiness::Refused(int operation, const std::string& message) {
    Binder->Operation = operation;
    Binder->ShowStatus(message);
    Ready = true;
}

bool PageReadiness::Read() {
    Unsent.clear();
    return StartRead();
}

bool PageReadiness::StartRead(bool afterWrite) {
    if (!Idle())
        return false;
    StoppedRead = false;
    Ready = false;
    AfterWrite = afterWrite;
    Binder->Request.Active = 1;
    try {
        if (Binder->GetValues())
            return true;
        Refused(ReadOperation, NotSent);
    } catch (const std::exception& e) {
        Refused(ReadOperation, e.what());
    }
    return false;
}

void PageReadiness::ReadDone(const MxSNMPError& error) {
    // The closure stands in for the framework's own error report.
    // A read after a lost reply that failed as well shows nothing of what
    // the switch holds.
    if (error.Code != 0 && AfterWrite && !UnknownOutcome.empty())
        Refusal = UnknownOutcome;
    UnknownOutcome.clear();
    if (!Refusal.empty()) {
        // The read after a refused write must not hide the refusal.
        ShowWriteLine(std::exchange(Refusal, std::string()));
    } else if (error.Code != 0) {
        Binder->Operation = ReadOperation;
        Binder->ShowStatus(error.Message);
    }
    Ready = true;
    const auto plan = std::exchange(Planned, nullptr);
    // A closing window's own handlers may be gone already.
    if (OnReadDone && !Closing)
        OnReadDone(error);
    if (!plan)
        return;
    if (Closing && error.Code != 0) {
        ShowMessage(PlannedName + " not written: " + error.Message);
        return;
    }
    std::vector<WriteStage> stages = plan(error.Code == 0);
    if (!stages.empty())
        Write(std::move(stages), PlannedPrepare, PlannedReread);
}

bool PageReadiness::ReadThenWrite(std::string name, std::function<std::vector<WriteStage>(bool succeeded)> plan,
                                  bool prepare, bool reread) {
    Unsent.clear();
    if (!Idle())
        return false;
    PlannedName = std::move(name);
    Planned = std::move(plan);
    PlannedPrepare = prepare;
    PlannedReread = reread;
    if (StartRead())
        return true;
    Planned = nullptr;
    return false;
}

void PageReadiness::Stop() {
    Binder->Request.Active = 0;
    // A stopped walk holds no button back: the next press waits for its
    // last reply. A write's stages go on.
    if (!Writing())
        Ready = true;
}

bool PageReadiness::ShowUnsent() {
    if (Unsent.empty())
        return false;
    const std::string unsent = std::exchange(Unsent, std::string());
    if (!std::exchange(UnsentShown, false))
        ShowMessage(unsent);
    return true;
}

bool PageReadiness::CollectAndWait(const std::function<void()>& collect, const std::function<void()>& collected) {
    MxSNMPVarList& list = Binder->Request.VarList;
    collect();
    std::vector<std::string> pressed;
    for (int i = 0; i < list.GetCount(); ++i)
        pressed.push_back(*list.GetVar(i)->Value);
    if (collected)
        collected();
    if (!Idle())
        return false;
    for (int i = 0; i < list.GetCount(); ++i)
        *list.GetVar(i)->Value = pressed[static_cast<std::size_t>(i)];
    return true;
}

bool PageReadiness::Write(std::vector<WriteStage> stages, bool prepare, bool reread,
                          const std::function<void()>& pressed) {
    Unsent.clear();
    UnsentShown = false;
    std::vector<WrittenRowCells::StageValues> listed;
    try {
        // The values are collected and checked as the user pressed: a value
        // that cannot be sent is said at once, a request still out going on.
        if (!CollectAndWait(
                [&] {
                    if (prepare)
                        Binder->PrepareSet();
                    listed = CheckStages(stages);
                },
                pressed))
            return false;
    } catch (const std::exception& e) {
        Unsent = e.what();
        Refuse(Unsent);
        return false;
    }
    Ready = false;
    Stages = std::move(stages);
    Stage = 0;
    Sent = false;
    UnknownOutcome.clear();
    EarlierRefusal = {};
    Reread = reread;
    WriteValues = ValuesOf(Binder->Request.VarList);
    Cells.Show(std::move(listed));
    SendFrom(0);
    return Writing() || Sent;
}

bool PageReadiness::CheckValues(const std::vector<WriteStage>& stages) {
    Unsent.clear();
    UnsentShown = false;
    try {
        Binder->PrepareSet();
        CheckStages(stages);
        return true;
    } catch (const std::exception& e) {
        Unsent = e.what();
        Refuse(Unsent);
        return false;
    }
}

bool PageReadiness::AnyToWrite(const std::vector<WriteStage>& stages) {
    MxSNMPVarList& list = Binder->Request.VarList;
    const std::vector<std::string> values = ValuesOf(list);
    for (const WriteStage& stage : stages) {
        const std::vector<int32_t> saved = MarkStage(list, stage);
        const bool carries = CountWritten(list) > 0;
        RestoreAccess(list, saved);
        PutValues(list, values);
        if (carries)
            return true;
    }
    return false;
}

std::vector<WrittenRowCells::StageValues> PageReadiness::CheckStages(const std::vector<WriteStage>& stages) {
    MxSNMPVarList& list = Binder->Request.VarList;
    std::vector<WrittenRowCells::StageValues> listed;
    for (const WriteStage& stage : stages) {
        const std::vector<std::string> unchanged = ValuesOf(list);
        const std::vector<int32_t> saved = MarkStage(list, stage);
        try {
            Binder->CheckWrite();
        } catch (...) {
            RestoreAccess(list, saved);
            throw;
        }
        listed.push_back(stage.Deletes || !list.IsTable() ? WrittenRowCells::StageValues{}
                                                          : ListedValues(list, unchanged));
        RestoreAccess(list, saved);
    }
    return listed;
}

void PageReadiness::SendFrom(std::size_t stage) {
    MxSNMPVarList& list = Binder->Request.VarList;
    for (Stage = stage; Stage < Stages.size(); ++Stage) {
        const WriteStage& current = Stages[Stage];
        // A row selected while the stage before was out put its cells in the binder.
        PutValues(list, WriteValues);
        StageOut = false;
        std::vector<int32_t> saved;
        bool ok = false;
        std::string failure;
        try {
            saved = MarkStage(list, current);
            if (CountWritten(list) > 0) {
                failure = current.RefusedAsSent ? current.RefusedAsSent(list) : std::string();
                RefusedUnsent = !failure.empty();
                if (!RefusedUnsent) {
                    Binder->Request.Active = 1;
                    ok = Binder->SetValues(false, false, "", nullptr);
                    if (!ok)
                        failure = NotSent;
                }
            }
        } catch (const std::exception& e) {
            failure = e.what();
        }
        // The request is built when it is sent: the marks come back at once.
        if (!saved.empty())
            RestoreAccess(list, saved);
        WriteValues = ValuesOf(list);
        if (ok) {
            Sent = true;
            StageOut = true;
            return;
        }
        if (!failure.empty()) {
            MxSNMPError error;
            error.Code = -500 - MXE_UNKNOWN;
            error.Message = failure;
            WriteDone(error);
            return;
        }
    }
    if (!Sent) {
        Binder->Operation = WriteOperation;
        Binder->ShowStatus(NothingToSet);
        // The read that follows does not hide it.
        Refusal = NothingToSet;
    }
    EndWrite(EarlierRefusal);
}

void PageReadiness::WriteDone(const MxSNMPError& error) {
    if (!Writing())
        return;
    // A SET the agent refused changed nothing; one whose reply was lost may have.
    Cells.StageEnded(Stage, error.Code == 0 || (StageOut && !RefusedByAgent(error)));
    if (error.Code != 0) {
        const WriteStage& stage = Stages[Stage];
        Binder->Operation = WriteOperation;
        // A SET whose reply was lost may have been taken: it is no refusal.
        if (StageOut && ReplyLost(error)) {
            Refusal = UnansweredWrite(stage.Name, error.Message, Reread && !Closing);
            UnknownOutcome = UnansweredWrite(stage.Name, error.Message, false);
        } else
            Refusal = stage.Name + (stage.Deletes ? " not deleted: " : " not written: ") + error.Message;
        Binder->ShowStatus(Refusal);
        // A refusal in the status line alone is easily missed: the
        // framework's box says it, captioned with the application title.
        MxSNMPError shown = error;
        shown.Message = Refusal;
        Binder->OnSetResult(shown);
        // An agent that did not answer would not answer the next stage either.
        const bool answered = RefusedByAgent(error) || std::exchange(RefusedUnsent, false);
        if (stage.GoesOnAfterRefusal && answered && Stage + 1 < Stages.size()) {
            EarlierRefusal = error;
            SendFrom(Stage + 1);
            return;
        }
        EndWrite(error);
        return;
    }
    if (Stage + 1 < Stages.size()) {
        SendFrom(Stage + 1);
        return;
    }
    // Every stage written: the framework's own success line, unless one was refused.
    if (EarlierRefusal.Code == 0)
        Binder->OnSetResult(error);
    EndWrite(EarlierRefusal.Code == 0 ? error : EarlierRefusal);
}

void PageReadiness::EndWrite(const MxSNMPError& error) {
    // After a refusal, or a reply that was lost, the agent may hold all of
    // the write, part of it or none: the window shows again what it holds.
    // A write with nothing to send reads again as well, as after a Set: the
    // window keeps no value another manager has changed since. A write that
    // failed before sending anything keeps what the user entered. A walk
    // the write stopped is read again, so the list is whole.
    const bool nothingToSet = !Sent && error.Code == 0;
    const bool reread = !Closing && (((Sent || nothingToSet) && Reread) || std::exchange(StoppedRead, false));
    Cells.End();
    Stages.clear();
    Stage = 0;
    Ready = true;
    if (Closing)
        return;
    if (OnWriteDone)
        OnWriteDone(error);
    if (reread && StartRead(true))
        return;
    // A press refused while the write was out is said last.
    if (!Refusal.empty())
        ShowWriteLine(std::exchange(Refusal, std::string()));
}
