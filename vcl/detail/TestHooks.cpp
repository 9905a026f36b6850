#include "vcl/detail/TestHooks.h"

#include <QApplication>
#include <QTimer>

#include "vcl/Dialogs.h"
#include "vcl/detail/Private.h"

namespace vcl::detail {

std::vector<ResponderState*>& responders() {
  static std::vector<ResponderState*> list;
  return list;
}

std::deque<std::function<void(TForm&)>>& modalActions() {
  static std::deque<std::function<void(TForm&)>> queue;
  return queue;
}

std::deque<std::function<void(const std::string& text)>>& messageBoxActions() {
  static std::deque<std::function<void(const std::string& text)>> queue;
  return queue;
}

int& beeps() {
  static int count = 0;
  return count;
}

int& cellTextsMeasured() {
  static int count = 0;
  return count;
}

std::string buttonNames(unsigned buttons) {
  static const std::pair<unsigned, const char*> kNames[] = {
      {mbYes, "Yes"},     {mbNo, "No"},         {mbOK, "OK"},   {mbCancel, "Cancel"},     {mbAbort, "Abort"},
      {mbRetry, "Retry"}, {mbIgnore, "Ignore"}, {mbAll, "All"}, {mbNoToAll, "No to All"}, {mbYesToAll, "Yes to All"},
      {mbHelp, "Help"},   {mbClose, "Close"}};
  std::string names;
  for (const auto& [flag, name] : kNames)
    if (buttons & flag) names += (names.empty() ? "" : ",") + std::string(name);
  return names;
}

bool answerFromResponder(const std::string& caption, const std::string& text, unsigned buttons, int& answer) {
  auto& list = responders();
  if (list.empty()) return false;
  ResponderState* state = list.back();
  MessageBoxRecord record{caption, text, buttonNames(buttons), 0};
  bool matched = false;
  for (auto& e : state->expectations) {
    if (e.remaining == 0 || text.find(e.textPart) == std::string::npos) continue;
    if (e.remaining > 0) --e.remaining;
    record.answer = e.affirm ? (buttons & mbYes ? mrYes : mrOk) : e.answer;
    matched = true;
    break;
  }
  if (!matched && state->chooser) {
    record.answer = state->chooser(record);
  } else if (!matched) {
    record.answer = buttons & mbCancel ? mrCancel : buttons & mbNo ? mrNo : mrOk;
    state->report("unexpected message box [" + caption + "] \"" + text + "\" (" + record.buttons + ")");
  }
  state->boxes.push_back(record);
  answer = record.answer;
  return true;
}

void modalLoopStarted(TForm* form) {
  auto& queue = modalActions();
  if (queue.empty()) return;
  auto action = std::move(queue.front());
  queue.pop_front();
  QTimer::singleShot(0, qApp, [form, action = std::move(action)] { guarded(form, [&] { action(*form); }); });
}

void countBeep() { ++beeps(); }

}  // namespace vcl::detail
