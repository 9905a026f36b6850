#pragma once
// The cells that a generated panel shows, as lines of texts: a table
// panel gives the captions of its shown columns, then one line per row;
// a scalar panel one line per shown row of its grid, the row's name and
// the text of its control.

#include <cstddef>
#include <string>
#include <vector>

class TConfigForm;
class TSNMPEditorPanel;

using CellLines = std::vector<std::vector<std::string>>;

CellLines PanelCells(const TSNMPEditorPanel& panel);

// The panel of the page's binder at the index (the tab's), or nullptr.
TSNMPEditorPanel* PanelOfRequest(const TConfigForm& page, size_t index);

// The panel's status line; it stays empty until the first read ends.
std::string StatusText(const TSNMPEditorPanel& panel);

// The lines joined with tabs, each ended by a newline.
std::string TabSeparated(const CellLines& lines);
