#pragma once
// The sections and entries of an INI-style text, as far as they can be
// read: a line "[name]" opens a section, a line "key=value" adds an entry
// to the open section; lines without "=", entries before the first
// section and malformed section headers are skipped. Names keep their
// spelling; lookups ignore ASCII case. Sections and entries remember the
// line they were read from (counted from 0), so that a writer can change
// one line and keep all others.

#include <optional>
#include <string>
#include <vector>

struct IniEntry {
    std::string key;
    std::string value; // the text after the first "=", untrimmed
    size_t line = 0;
};

struct IniSection {
    std::string name;
    std::vector<IniEntry> entries;
    size_t line = 0; // of the first header of this name

    // First entry whose key matches, ignoring case.
    const IniEntry* find(const std::string& key) const;
};

class IniDocument {
public:
    static IniDocument parse(const std::string& text);
    // An unreadable or missing file gives an empty document.
    static IniDocument load(const std::string& path);

    // First section whose name matches, ignoring case.
    const IniSection* find(const std::string& section) const;

    const std::vector<IniSection>& sections() const { return sections_; }

private:
    // The section of that name, added with its header line when new.
    IniSection& obtain(const std::string& section, size_t line);

    std::vector<IniSection> sections_;
};

bool EqualsIgnoringCase(const std::string& a, const std::string& b);
std::string TrimBlanks(const std::string& text);
