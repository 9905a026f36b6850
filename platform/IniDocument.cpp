#include "platform/IniDocument.h"

#include <fstream>
#include <sstream>

bool EqualsIgnoringCase(const std::string& a, const std::string& b) {
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        unsigned char x = static_cast<unsigned char>(a[i]);
        unsigned char y = static_cast<unsigned char>(b[i]);
        if (x >= 'A' && x <= 'Z')
            x = static_cast<unsigned char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z')
            y = static_cast<unsigned char>(y - 'A' + 'a');
        if (x != y)
            return false;
    }
    return true;
}

std::string TrimBlanks(const std::string& text) {
    size_t begin = 0, end = text.size();
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (begin < end && blank(text[begin]))
        ++begin;
    while (end > begin && blank(text[end - 1]))
        --end;
    return text.substr(begin, end - begin);
}

const IniEntry* IniSection::find(const std::string& key) const {
    for (const auto& e : entries)
        if (EqualsIgnoringCase(e.key, key))
            return &e;
    return nullptr;
}

IniDocument IniDocument::parse(const std::string& text) {
    IniDocument doc;
    IniSection* current = nullptr;
    std::istringstream in(text);
    std::string raw;
    for (size_t number = 0; std::getline(in, raw); ++number) {
        const std::string line = TrimBlanks(raw);
        if (line.empty() || line[0] == ';' || line[0] == '#')
            continue;
        if (line[0] == '[') {
            const auto close = line.find(']');
            if (close == std::string::npos) {
                current = nullptr; // malformed header: its entries are skipped too
                continue;
            }
            current = &doc.obtain(TrimBlanks(line.substr(1, close - 1)), number);
            continue;
        }
        const auto eq = raw.find('=');
        if (current == nullptr || eq == std::string::npos)
            continue;
        current->entries.push_back({TrimBlanks(raw.substr(0, eq)), raw.substr(eq + 1), number});
    }
    return doc;
}

IniDocument IniDocument::load(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return {};
    std::ostringstream text;
    text << in.rdbuf();
    return parse(text.str());
}

const IniSection* IniDocument::find(const std::string& section) const {
    for (const auto& s : sections_)
        if (EqualsIgnoringCase(s.name, section))
            return &s;
    return nullptr;
}

IniSection& IniDocument::obtain(const std::string& section, size_t line) {
    for (auto& s : sections_)
        if (EqualsIgnoringCase(s.name, section))
            return s;
    sections_.push_back({section, {}, line});
    return sections_.back();
}
