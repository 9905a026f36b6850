#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/MxComponentWatch.h"
#include "framework/MxSNMPRequest.h"

class OctetStr;
class TComponent;
class TForm;
class TMemo;
class TObject;
class TStatusBar;
class TStatusPanel;

class MxSNMPRequest2Controls;

// A page's completion of an asynchronous read or write: (sender, record).
using MxRequestDoneEvent = std::function<void(MxSNMPRequest2Controls* sender, const MxSNMPError& error)>;

// The page-level driver of one conversation with the agent: owns the
// request, runs reads (scalar groups, plain OIDs, table walks) and writes
// synchronously or asynchronously, calls the hooks before and after each
// step and once per accepted row, and reports into a status line (a memo,
// a status bar or a status-bar panel) or, without one, into message boxes.
class MxSNMPRequest2Controls {
    // Set by the destructor before the request's final wait; declared
    // before Request so that it outlives it.
    bool Closing = false;

public:
    explicit MxSNMPRequest2Controls(TForm* owner);
    virtual ~MxSNMPRequest2Controls();
    MxSNMPRequest2Controls(const MxSNMPRequest2Controls&) = delete;
    MxSNMPRequest2Controls& operator=(const MxSNMPRequest2Controls&) = delete;

    // Starts (asynchronous) or performs (synchronous) a read of the list.
    // Returns the request's success flag: false when nothing was sent.
    bool GetValues();
    // Writes; columns is a ','-list of variable positions ("" = every
    // settable variable), provider an optional source of their values.
    bool SetValues(bool refreshAfterSet, bool prepare, const std::string& columns = "",
                   MxValueProvider* provider = nullptr);

    void SetStatusTarget(TStatusPanel* panel);
    void SetStatusControl(TMemo* memo);
    void SetStatusControl(TStatusBar* bar);
    // Writes one line through the template of the current operation.
    void ShowStatus(const std::string& message);
    // The line the status bar or panel shows ("" for a memo): a line to put back later.
    std::string ShownStatus() const;
    // Puts a whole line in the status target as it is.
    void PutStatusLine(const std::string& line);
    std::string BuildFilterText();

    // The living drivers a window owns, in the order they were made: every
    // conversation the window holds with the agent, whoever made it.
    static std::vector<MxSNMPRequest2Controls*> OwnedBy(const TForm* window);

    // The completions handed to the request's asynchronous read and write.
    void OnGetDone(const MxSNMPError& error);
    void OnSetDone(const MxSNMPError& error);
    void ReportSetError(const MxSNMPError& error);

    // Conversions between value texts and the raw octets of a part (a byte
    // field) of a larger octet-string value.
    static OctetStr TextToOctets(const std::string& text, int32_t syntax);
    // Whether TextToOctets gives the octets the text names, nothing cut,
    // wrapped or read as zero: a whole number within the syntax, an address
    // that is one, hexadecimal digits alone (whole octets of an address).
    static bool EncodesExactly(const std::string& text, int32_t syntax);
    // Whether the text, of a value (not of a key, which travels in an
    // instance), reaches the switch as typed: an object identifier of one
    // arc would arrive as 0.0, and one whose first two arcs make no single
    // number cannot be sent.
    static bool TravelsAsValue(const std::string& text, int32_t syntax);
    // Whether a text that the user typed, not one the switch holds, has a
    // form a user gives a value of the syntax: an InetAddress is then empty,
    // an IPv4 address or an IPv6 one, never the octets of another length that
    // a switch may hold there (an IPv6 address typed a digit pair short or
    // long is no address). Any text of every other syntax.
    static bool IsTypedForm(const std::string& text, int32_t syntax);
    static std::string OctetsToText(const OctetStr& octets, int32_t syntax);
    static OctetStr ExtractPart(const OctetStr& whole, int offset, int32_t partSyntax);
    // Whether the value holds every octet of the part (an agent may hold fewer).
    static bool PartFits(const OctetStr& whole, int offset, int32_t partSyntax);

    // Hooks.
    virtual void BeforeGet() {}
    virtual void BeforeSet() {}
    virtual void OnRow() {}
    virtual void PrepareSet() {}
    // Raises when a value the controls gave must not be written; run before
    // a write of the controls' values sends anything.
    virtual void CheckWrite() const {}
    virtual void OnGetError(const MxSNMPError& error);
    virtual void OnSetResult(const MxSNMPError& error);
    virtual void AfterGet() {}
    virtual void AfterSet() {}
    // The switch took the last SET: it holds what the SET carried.
    virtual void SetTaken() {}
    // The last SET's reply was lost: the switch may or may not hold what it
    // carried, until a read shows.
    virtual void SetUnanswered() {}

    MxSNMPRequest Request;
    MxRequestDoneEvent OnGetComplete;
    MxRequestDoneEvent OnSetComplete;
    uint8_t Asynchronous = 1;
    uint8_t Busy = 0;
    TForm* Owner = nullptr;
    int32_t RowCount = 0;
    int32_t Operation = 0; // 0 read, 1 write: selects the status-line template
    uint8_t RefreshAfterSet = 1;
    // How the last write sent synchronously ended (Code 0: taken, or none
    // sent): a refusal, or a reply that never came.
    MxSNMPError LastWrite;
    MxSNMPRequest* FilterSource = nullptr;
    std::string FilterTemplate;
    // The box of a failed write is captioned with the file name of the
    // running program instead of the application title.
    bool WriteBoxNamesProgram = false;

protected:
    // A plain OK box captioned with the application title, or with the
    // caption given.
    void ShowMessageBox(const std::string& text, const std::string& caption = "");
    // The status line when there is a status target, else a message box.
    void ReportToStatusOrBox(const std::string& text);

private:
    // The status line, or nullptr when there is none or the control that
    // shows it has been freed.
    TObject* StatusLine() const;
    void AttachStatus(TObject* target, TComponent* holder);

    TObject* StatusTarget = nullptr;
    std::unique_ptr<MxComponentWatch> StatusHolder;

    static void GetDoneThunk(void* driver, MxSNMPError* error, MxSNMPVarList* varList);
    static void SetDoneThunk(void* driver, MxSNMPError* error, MxSNMPVarList* varList);

    // Runs OnRow for the current row when both row filters accept it.
    void AcceptRow();
    void ReadSynchronously(bool& ok);
    bool WriteSynchronously(const std::string& columns, MxValueProvider* provider);
    // The end of an asynchronous read: after-hook, status line, OnGetComplete.
    void EndRead(const MxSNMPError& error, const std::string& status);
    void StopRead(const MxSNMPError& error);
    // A read that cannot go on (a row its hooks refuse, a next step that
    // cannot be sent): reported, and OnGetComplete told with the code.
    void FailRead(const std::string& message, int32_t code);
    bool IsTableRead() const { return Request.VarList.IsTable(); }

    std::string FilterText; // the second row filter of the running read
};
