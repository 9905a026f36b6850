#include "gui/WriteProgress.h"

#include "gui/ProgressForm2.h"

WriteProgress::WriteProgress(TWinControl* page, const std::string& caption, const std::string& prompt) {
    ProgressForm2 = new TProgressForm2(Application, page);
    ProgressForm2->SetCaption(caption);
    ProgressForm2->LB_Prompt->SetCaption(prompt);
}

WriteProgress::~WriteProgress() {
    delete ProgressForm2;
    ProgressForm2 = nullptr;
}

void WriteProgress::Show() {
    if (!Done)
        ProgressForm2->ShowModal();
}

void WriteProgress::Finish() {
    Done = true;
    if (ProgressForm2->Modal())
        ProgressForm2->Close();
}
