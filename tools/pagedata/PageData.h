#pragma once
// Drafts the simulated agent's data for generic pages from their column
// tables, in the data file format of simulator/README.md: each scalar of a
// scalar panel, each table of a table panel with its index, columns,
// row-status column and a few rows, values drafted by syntax. A table or
// object that an earlier page of the same draft declared is not declared
// again.

#include <set>
#include <string>

struct GenericPageEntry;
struct PanelEntry;

class PageDataDraft {
public:
    explicit PageDataDraft(int rows = 3) : rows_(rows) {}

    // The lines of one page, headed by a comment naming it.
    std::string Page(const GenericPageEntry& page);

private:
    std::string Scalars(const PanelEntry& panel);
    std::string Tables(const PanelEntry& panel);

    int rows_;
    std::set<std::string> declared_;
};
