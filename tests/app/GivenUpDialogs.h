#pragma once
// A dialog the user gave up after typing in it (its Cancel or Close button,
// or Escape): nothing of it is written, it closes, and the view under it
// shows its lists and fields as they were before the dialog opened.

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "AgentLog.h"
#include "ScenarioRules.h"
#include "vcl/Forms.h"

namespace apptest {

// What a view shows the user: the rows of each list it shows, the row
// selected in each, and its fields.
struct ViewLook {
    std::vector<std::vector<std::vector<std::string>>> rows;
    std::vector<int> selected;
    std::vector<std::pair<std::string, std::string>> fields;
};

ViewLook LookOf(const TForm& view, const std::vector<ShownField>& fields);

// A dialog given up, with what the view under it showed as it opened.
struct GivenUpDialog {
    std::string dialog; // its caption
    const TForm* under = nullptr;
    ViewLook before;
    // The user left it (Cancel, Close, Escape); else pressed Enter in a
    // dialog without a default button, which writes nothing either.
    bool left = true;
    // The window read its objects since (a read stopped as the dialog
    // opened, taken up again as it closed): the read's rules judge what
    // the view shows then.
    bool readSince = false;
};

// The SETs of the requests, each a problem: the dialog given up writes nothing.
std::vector<std::string> NothingWrittenOnGivingUp(const GivenUpDialog& given,
                                                  const std::vector<LoggedRequest>& requests);

// Where the view under it shows otherwise than before the dialog opened: a
// list's rows, another row selected, or a field (while the rows selected are
// those selected before; a window may let go of its row as the dialog that
// showed its entry closes).
std::vector<std::string> LookAsBeforeDialog(const GivenUpDialog& given, const ViewLook& after);

} // namespace apptest
