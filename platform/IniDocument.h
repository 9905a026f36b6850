#pragma once
// The sections and entries of an INI-style text, as far as they can be
// read: a line "[name]" opens a section, a line "key=value" adds an entry
// to the open section; lines without "=", entries before the first
// section and malformed section headers are skipped. Names keep their
// spelling; lookups ignore ASCII case.

#include <optional>
#include <string>
#include <vector>

struct IniEntry {
    std::string key;
    std::string value;  // the text after the first "=", untrimmed
};

struct IniSection {
    std::string name;
    std::vector<IniEntry> entries;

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
    IniSection& obtain(const std::string& section);
    bool remove(const std::string& section);

    const std::vector<IniSection>& sections() const { return sections_; }

private:
    std::vector<IniSection> sections_;
};

bool EqualsIgnoringCase(const std::string& a, const std::string& b);
std::string TrimBlanks(const std::string& text);
