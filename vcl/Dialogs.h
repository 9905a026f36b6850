#pragma once
// Message dialogs.

#include <string>

#include "vcl/Types.h"

enum TMsgDlgType { mtWarning, mtError, mtInformation, mtConfirmation, mtCustom };
using TMsgDlgButtons = unsigned;
constexpr TMsgDlgButtons mbYes = 1, mbNo = 2, mbOK = 4, mbCancel = 8, mbAbort = 16, mbRetry = 32, mbIgnore = 64,
                         mbAll = 128, mbNoToAll = 256, mbYesToAll = 512, mbHelp = 1024, mbClose = 2048;
constexpr TMsgDlgButtons mbYesNoCancel = mbYes | mbNo | mbCancel, mbYesNo = mbYes | mbNo, mbOKCancel = mbOK | mbCancel,
                         mbAbortRetryIgnore = mbAbort | mbRetry | mbIgnore;

// A dialog captioned after its type; returns the modal result of the button.
int MessageDlg(const std::string& message, TMsgDlgType type, TMsgDlgButtons buttons, int helpContext = 0);
// An information box with OK, captioned with the application title.
void ShowMessage(const std::string& message);
