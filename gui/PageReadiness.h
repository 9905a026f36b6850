#pragma once
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "framework/MxSNMPError.h"
#include "gui/WrittenRowCells.h"

class MxSNMPRequest2Controls;
class MxSNMPVarList;
class TStatusBar;

// One SET of a write made of several: the stage's name tells the user which
// part of the row the agent refused.
struct WriteStage {
    std::string Name;
    // The non-key columns this SET carries; every other non-key column is
    // left out. Empty: the columns the page left valid.
    std::vector<int> Columns = {};
    // Last changes to the values or marks before the SET (such as the row
    // status this stage writes); the access words come back afterwards.
    std::function<void(MxSNMPVarList& list)> Adjust = nullptr;
    // The stage removes the row: a refusal says "<Name> not deleted".
    bool Deletes = false;
    // The stages after this one are still sent when the agent refuses it
    // (each refusal is named); they do not depend on it.
    bool GoesOnAfterRefusal = false;
    // Run as the stage is about to go out, once the stages before it have
    // ended (what the switch took of them is in the binder's kept values):
    // a text refuses the stage unsent, named as a refusal of the switch's
    // is, and the stages after it go on where this one lets them. Empty:
    // the stage is sent.
    std::function<std::string(const MxSNMPVarList& list)> RefusedAsSent = nullptr;
};

// The ready state of a window and the order of the requests of its binder
// (an asynchronous one). The window is ready again after every end of a
// request: a completion, a request that was not sent, a raised error; so it
// never stays unclosable or with dead buttons. A write of several stages
// sends each stage from the completion of the one before, stops at the first
// refusal (unless the stage lets the others go on) and names it; the read
// after a write starts from the write's completion, after a refused one as
// well (its refusal stays in the status line), after a lost reply too, and
// after a write with nothing to send ("Nothing to set." stays in the status
// line). A read or write pressed while another request is out waits for
// it, as long as that request may take: a write out ends first, a walk is
// stopped at its next reply and read again after the new request, so the
// list is whole. A refused or failed write is shown in a message box
// captioned with the application title and stays in the status line; a
// stage whose reply was lost is said there as unanswered, its outcome
// unknown, never as not written (UnansweredWrite); a success, a
// failed read and a value the window refuses before sending go to the
// status line, a refusal staying there over the end of a request still out.
// The row a write addresses lists what the write sends until the read after
// it (WrittenRowCells), and each SET of a write carries the values the
// write began with, whatever row the user selects while it is out. A
// window closing while a write is out sends and waits for its stages
// before it goes (Finish, from the destructor), and so does one closing
// while the read a write depends on is out (ReadThenWrite).
class PageReadiness {
public:
    // The binder's status line is the bar: its first panel when it shows
    // panels. The readiness takes the binder's completion closures.
    PageReadiness(MxSNMPRequest2Controls* binder, TStatusBar* status);
    // Finishes a write still out.
    ~PageReadiness();
    PageReadiness(const PageReadiness&) = delete;
    PageReadiness& operator=(const PageReadiness&) = delete;

    // 1 while no read or write is outstanding, or the read out has been stopped.
    bool DataComplete() const { return Ready; }
    // A write sequence has been started and has not ended.
    bool Writing() const { return Stage < Stages.size(); }
    // A write is out, or the read that follows it.
    bool WriteInProgress() const { return Writing() || (!Ready && AfterWrite); }

    // Starts a read; false when nothing was started (the reason is shown).
    bool Read();
    // Starts a staged write, once a request still out has ended. With
    // prepare the binder collects the values from its selected row and
    // controls once, as the user pressed, before the first stage. A stage
    // that carries no column is not sent; when no stage carries one,
    // "Nothing to set." is shown and nothing is sent. With reread the
    // binder reads again after the last stage has been written, after the
    // agent refused one, after its reply was lost, or after "Nothing to
    // set." (false is returned then: nothing was sent). The values are checked
    // as they are collected: a value that cannot be sent is said at once,
    // and nothing is sent. `pressed` runs once the values are collected and
    // checked, before a request still out is waited for (the window lets go
    // of what it showed, say).
    bool Write(std::vector<WriteStage> stages, bool prepare, bool reread,
               const std::function<void()>& pressed = nullptr);
    // Collects the values as Write does with prepare and checks those the
    // stages would write, sending nothing: a value that cannot be sent is
    // said as Write says it, and false returned. For a window that asks the
    // switch something before it writes: a refused value asks nothing.
    bool CheckValues(const std::vector<WriteStage>& stages);
    // Why the last CheckValues or Write sent nothing (a value refused);
    // empty after one that sent, and after Read.
    const std::string& RefusedValue() const { return Unsent; }
    // After CheckValues: whether any of the stages carries a value to write
    // (its marks and last changes applied to the values collected).
    bool AnyToWrite(const std::vector<WriteStage>& stages);
    // A write that depends on what the switch holds: reads first, and at
    // the read's end (succeeded or not) `plan` gives the stages to write,
    // none when it stops the write (it says why). The write goes as Write
    // sends it. A window closing while the read is out waits for it and
    // sends the write; a read that fails then is said in a box, the write
    // named. False when no read was started.
    bool ReadThenWrite(std::string name, std::function<std::vector<WriteStage>(bool succeeded)> plan, bool prepare,
                       bool reread);
    // Makes the request inactive: a running walk ends at its next reply, and
    // the window takes presses at once (they wait for that reply).
    void Stop();
    // Waits until no request of the binder is out: a write's stages and the
    // read after it end, a running walk is stopped at its next reply (and
    // read again after the next request). False, said in a box, when one is
    // still out after all its time-out.
    bool Idle();
    // Waits until a read still out has ended, so that a check against the
    // rows it lists sees them all: each reply is waited for as long as it may
    // take, the wait starting again with every row listed (`listed` counts
    // them). A write out is left to the write's own wait. False, said in a
    // box, when the read is still out after all that.
    bool ReadEnded(const std::function<int()>& listed);
    // A window whose fields a read still out would overwrite refuses a
    // write pressed meanwhile: says so in a box, the fields keep what was
    // typed, and returns true. False when nothing is out.
    bool RefusedWhileOut() const;
    // Collects the values of a write as the user pressed, then waits as Idle
    // does and puts them back over what the end of a request still out left
    // (a walk's replies, the window's reset after an earlier write); false
    // when the wait failed. An exception of the collection goes on at once.
    // `collected` runs between the collection and the wait.
    bool CollectAndWait(const std::function<void()>& collect, const std::function<void()>& collected = nullptr);
    // A write the window refuses before sending anything (a check of its
    // own): said in the status line, where it stays over the end of a
    // request still out, which would otherwise put its own line ("Get:
    // Ok!") over it at once.
    void Refuse(const std::string& why);
    // The same, and the window reads again; the refusal stays in the status
    // line after that read. False when no read was started.
    bool RefuseAndRead(const std::string& why);
    // When the last write was refused for a value before anything was sent,
    // says why in a box as well (over the dialog the write came from, which
    // keeps what the user entered) and returns true; once.
    bool ShowUnsent();

    // Run after every end of a read (completed, stopped, failed) once the
    // window is ready again.
    std::function<void(const MxSNMPError& error)> OnReadDone;
    // Run after the end of a write sequence (error Code 0 when every stage
    // was written), before the read that follows it.
    std::function<void(const MxSNMPError& error)> OnWriteDone;

    static constexpr const char* NothingToSet = "Nothing to set.";
    static constexpr const char* NotSent = "The request could not be sent.";
    static constexpr const char* StillWaiting = "An earlier request is still waiting for the switch; try again when "
                                                "it has been answered.";
    // After a write's name, when the window closed before the read the
    // write waited for had been answered: the write was not sent.
    static constexpr const char* ClosedBeforeRead = " not written: the switch had not answered when the window closed.";

private:
    // Ends a write still out as its window closes, after the read it
    // waits for (ReadThenWrite), if any: the stages not yet sent
    // go out one after another, each reply waited for as long as it may
    // take (a refusal named in a box as ever, and the stages after it kept
    // back), the window taking no input meanwhile; no read follows and the
    // completion closures are not run. A stage still unanswered after all
    // its wait is said in a box. Dropped, the stages after the one out would
    // leave the switch half-written without a word.
    void Finish();
    // Raises the refusal of a value that one of the stages would write, so
    // that such a write sends nothing at all; gives the values each stage
    // lists in the written row.
    std::vector<WrittenRowCells::StageValues> CheckStages(const std::vector<WriteStage>& stages);
    // Starts a read, as Read does, keeping why the last write sent nothing;
    // the read that follows a write says so.
    bool StartRead(bool afterWrite = false);
    // Starts a read after which the refusal stays in the status line.
    bool ReadKeeping(const std::string& refusal);
    // A line of a write in the status line.
    void ShowWriteLine(const std::string& line);
    void ReadDone(const MxSNMPError& error);
    void WriteDone(const MxSNMPError& error);
    // Sends the next stage that carries a column; ends the write when none is left.
    void SendFrom(std::size_t stage);
    void EndWrite(const MxSNMPError& error);
    // Ends a request that was not started or raised: message shown, ready.
    void Refused(int operation, const std::string& message);
    // Says in a box that the press was not taken.
    void Unanswered(const char* text);

    MxSNMPRequest2Controls* Binder;
    bool Ready = true;
    std::vector<WriteStage> Stages;
    std::size_t Stage = 0;
    bool Sent = false;
    // The current stage's SET has gone out.
    bool StageOut = false;
    // The current stage was refused by the window as it was to go out.
    bool RefusedUnsent = false;
    // The write's values as the last stage left them: the next stage starts
    // from them, not from a row selected meanwhile.
    std::vector<std::string> WriteValues;
    WrittenRowCells Cells;
    bool Reread = false;
    // The write a read out is for (ReadThenWrite): its name, its stages
    // given at the read's end, and how it is sent.
    std::string PlannedName;
    std::function<std::vector<WriteStage>(bool succeeded)> Planned;
    bool PlannedPrepare = false;
    bool PlannedReread = false;
    // The window is closing: the write ends without a read or closures after it.
    bool Closing = false;
    // A walk was stopped for the request being started: it is read again after it.
    bool StoppedRead = false;
    // The read out (or the last one) follows a write.
    bool AfterWrite = false;
    // The status line of a refused write or press, shown again after the
    // request that ends next (the read that follows it, or one still out).
    std::string Refusal;
    // The status line of the last write's stage whose reply was lost, for
    // a read after it that fails too: what the switch holds is unknown.
    std::string UnknownOutcome;
    // Why the last write sent nothing: a value it could not send.
    std::string Unsent;
    // That reason has been shown in a box already.
    bool UnsentShown = false;
    // The last refusal of a write that went on after it (Code 0: none).
    MxSNMPError EarlierRefusal;
};
