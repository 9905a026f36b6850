#pragma once
#include <string>

class TWinControl;

// The progress dialog of a slow write, placed on the page that started it.
// It stays up until the write's completion arrives (Finish) or, at the
// latest, until its bar has run out; a write that ended before Show shows
// nothing. The open dialog is the one in ProgressForm2.
class WriteProgress {
public:
    WriteProgress(TWinControl* page, const std::string& caption, const std::string& prompt);
    ~WriteProgress();
    WriteProgress(const WriteProgress&) = delete;
    WriteProgress& operator=(const WriteProgress&) = delete;

    // Shows the dialog modally until the write ends or the bar runs out.
    void Show();
    // The write has ended: the dialog closes, or is not shown at all.
    void Finish();

private:
    bool Done = false;
};
