#include "vcl/Dialogs.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <cstdio>
#include <functional>
#include <utility>

#include "vcl/Forms.h"
#include "vcl/detail/KeysTypedAhead.h"
#include "vcl/detail/Private.h"
#include "vcl/detail/TestHooks.h"

int MessageDlg(const std::string& message, TMsgDlgType type, TMsgDlgButtons buttons, int) {
  static const char* const kCaptions[] = {"Warning", "Error", "Information", "Confirm", nullptr};
  static const int kIcons[] = {MB_ICONWARNING, MB_ICONERROR, MB_ICONINFORMATION, MB_ICONQUESTION, 0};
  const std::string caption = kCaptions[type] ? kCaptions[type] : Application->Title();
  return vcl::detail::showMessageBox(caption, message, buttons, kIcons[type], 0);
}

void ShowMessage(const std::string& message) { vcl::detail::showMessageBox(Application->Title(), message, mbOK, 0, 0); }

namespace vcl::detail {

namespace {
struct ButtonKind {
  TMsgDlgButtons flag;
  int result;
  QMessageBox::StandardButton standard;
};
const ButtonKind kButtonKinds[] = {
    {mbYes, mrYes, QMessageBox::Yes},
    {mbNo, mrNo, QMessageBox::No},
    {mbOK, mrOk, QMessageBox::Ok},
    {mbCancel, mrCancel, QMessageBox::Cancel},
    {mbAbort, mrAbort, QMessageBox::Abort},
    {mbRetry, mrRetry, QMessageBox::Retry},
    {mbIgnore, mrIgnore, QMessageBox::Ignore},
    {mbAll, mrAll, QMessageBox::YesToAll},
    {mbNoToAll, mrNoToAll, QMessageBox::NoToAll},
    {mbYesToAll, mrYesToAll, QMessageBox::YesToAll},
    {mbHelp, mrNone, QMessageBox::Help},
    {mbClose, mrClose, QMessageBox::Close},
};

int cancelResult(unsigned buttons) {
  if (buttons & mbCancel) return mrCancel;
  if (buttons & mbNo) return mrNo;
  if (buttons & mbOK) return mrOk;
  return mrCancel;
}
}  // namespace

int showMessageBox(const std::string& caption, const std::string& text, unsigned buttons, int icon, int defaultButton) {
  ensureApp();
  ++modalRuns();
  int answer = 0;
  std::function<void(const std::string&)> shownAction;
  if (!messageBoxActions().empty()) {
    shownAction = std::move(messageBoxActions().front());
    messageBoxActions().pop_front();
  } else if (answerFromResponder(caption, text, buttons, answer)) {
    return answer;
  }
  if (!shownAction && QGuiApplication::platformName() == "offscreen") {
    // Nobody can answer an offscreen box: report it and take the safe answer.
    std::fprintf(stderr, "message box without responder: [%s] %s\n", caption.c_str(), text.c_str());
    return cancelResult(buttons);
  }
  QMessageBox box;
  box.setWindowTitle(toQt(caption));
  box.setText(toQt(text));
  box.setIcon(icon == MB_ICONSTOP          ? QMessageBox::Critical
              : icon == MB_ICONQUESTION    ? QMessageBox::Question
              : icon == MB_ICONWARNING     ? QMessageBox::Warning
              : icon == MB_ICONINFORMATION ? QMessageBox::Information
                                           : QMessageBox::NoIcon);
  int index = 0;
  for (const ButtonKind& kind : kButtonKinds) {
    if (!(buttons & kind.flag)) continue;
    QPushButton* b = box.addButton(kind.standard);
    if (index++ == defaultButton) box.setDefaultButton(b);
  }
  // A test's action runs once the box is the active window.
  QTimer shown;
  if (shownAction) {
    QObject::connect(&shown, &QTimer::timeout, &box, [&] {
      if (!box.isActiveWindow()) return;
      shown.stop();
      shownAction(text);
    });
    shown.start(10);
  }
  const KeysWaitAfterBox keysWait(box);
  box.exec();
  for (const ButtonKind& kind : kButtonKinds)
    if (box.clickedButton() && box.standardButton(box.clickedButton()) == kind.standard) return kind.result;
  return cancelResult(buttons);
}

}  // namespace vcl::detail
