#pragma once
#include <cstddef>
#include <span>
#include <string>
#include <vector>

// One table of message texts looked up by entry number. It starts with its
// built-in English texts; ReadMessageFile may replace them from a message
// file. An entry beyond a replaced table falls back to the built-in text,
// and an entry beyond both is empty, so a lookup never fails.
class MxMessageTable {
public:
    explicit constexpr MxMessageTable(std::span<const char* const> builtIn) : BuiltIn(builtIn) {}

    std::string operator[](std::size_t entry) const;
    std::size_t Count() const;
    void Replace(std::vector<std::string> texts);
    void RestoreBuiltIn();

private:
    std::span<const char* const> BuiltIn;
    std::vector<std::string> Replaced;
};

extern MxMessageTable CommonMessages;
extern MxMessageTable AgentErrorMessages;
extern MxMessageTable MpMessages;
extern MxMessageTable UsmMessages;
extern MxMessageTable SessionMessages;
extern MxMessageTable FrameworkMessages;
extern MxMessageTable StatusLineTemplates;

// The message file of every table, in the order the tables are loaded at
// start-up; the names are relative to the module's folder.
struct MxMessageFile {
    MxMessageTable* Table;
    const char* FileName;
};
extern const MxMessageFile MessageFiles[7];

// Replaces the table's texts (the path may be written with backslashes) by the non-blank lines of the file, in file
// order, each without its line end and otherwise untrimmed. A line longer
// than 1023 characters is taken as several lines. A file that cannot be
// opened or holds no non-blank line leaves the table as it was; the result
// tells whether the table was replaced.
bool ReadMessageFile(MxMessageTable& table, const std::string& path);
