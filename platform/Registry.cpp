#include "platform/Registry.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "platform/IniDocument.h"

namespace {

std::string NormalizeKey(const std::string& key) {
    size_t start = 0;
    while (start < key.size() && key[start] == '\\')
        ++start;
    std::string path = key.substr(start);
    while (!path.empty() && path.back() == '\\')
        path.pop_back();
    return path;
}

bool IsSameOrParent(const std::string& key, const std::string& stored) {
    if (stored.size() < key.size())
        return false;
    if (!EqualsIgnoringCase(stored.substr(0, key.size()), key))
        return false;
    return stored.size() == key.size() || stored[key.size()] == '\\';
}

std::string Quote(const std::string& text) {
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\')
            quoted += '\\';
        if (c == '\n') {
            quoted += "\\n";
            continue;
        }
        quoted += c;
    }
    return quoted + "\"";
}

// Reads a quoted text with backslash escapes; a text without quotes is
// taken as it stands.
std::string Unquote(const std::string& raw) {
    const std::string text = TrimBlanks(raw);
    if (text.size() < 2 || text.front() != '"')
        return text;
    std::string plain;
    for (size_t i = 1; i < text.size(); ++i) {
        char c = text[i];
        if (c == '"')
            break;
        if (c == '\\' && i + 1 < text.size()) {
            c = text[++i];
            if (c == 'n')
                c = '\n';
        }
        plain += c;
    }
    return plain;
}

std::string ReadStore(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    if (in)
        text << in.rdbuf();
    return text.str();
}

// The store's text with a key added at its end; every line it held stays.
std::string WithKey(std::string text, const std::string& key) {
    if (!text.empty())
        text += text.back() == '\n' ? "\n" : "\n\n";
    return text + "[" + key + "]\n";
}

// The entry that names a value in a section: the first, as readers see it.
const IniEntry* ValueEntry(const IniSection& section, const std::string& name) {
    for (const auto& e : section.entries)
        if (EqualsIgnoringCase(Unquote(e.key), name))
            return &e;
    return nullptr;
}

// The store's text with one value set under a key: the line of the entry
// that names the value gets the new value (the name keeps its spelling), or
// a new line follows the key's last entry (its header when it has none),
// or the key is added at the end. Every other line stays as it was,
// readable or not.
std::string WithValue(const std::string& text, const std::string& key, const std::string& name,
                      const std::string& value) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    auto joined = [&] {
        std::string result;
        for (const auto& line : lines)
            result += line + "\n";
        return result;
    };
    const IniDocument doc = IniDocument::parse(text);
    const IniSection* keySection = nullptr;
    for (const auto& section : doc.sections()) {
        if (!EqualsIgnoringCase(NormalizeKey(section.name), key))
            continue;
        if (const IniEntry* e = ValueEntry(section, name)) {
            lines[e->line] = e->key + "=" + Quote(value);
            return joined();
        }
        if (!keySection)
            keySection = &section;
    }
    const std::string entry = Quote(name) + "=" + Quote(value);
    if (!keySection)
        return WithKey(text, key) + entry + "\n";
    size_t last = keySection->line;
    for (const auto& e : keySection->entries)
        last = std::max(last, e.line);
    lines.insert(lines.begin() + static_cast<long>(last) + 1, entry);
    return joined();
}

} // namespace

TRegistry::TRegistry(std::string storePath) : storePath_(std::move(storePath)) {}

std::string TRegistry::DefaultStorePath() {
    if (const char* explicitPath = std::getenv("KSW_REGISTRY"); explicitPath && *explicitPath)
        return explicitPath;
    std::string config;
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg)
        config = xdg;
    else if (const char* home = std::getenv("HOME"); home && *home)
        config = std::string(home) + "/.config";
    else
        config = ".";
    return config + "/ksw7430/registry.ini";
}

bool TRegistry::OpenKey(const std::string& key, bool canCreate) {
    CloseKey();
    const std::string path = NormalizeKey(key);
    if (path.empty())
        return false;
    std::string text = ReadStore(storePath_);
    const IniDocument doc = IniDocument::parse(text);
    for (const auto& section : doc.sections())
        if (IsSameOrParent(path, NormalizeKey(section.name))) {
            current_ = path;
            open_ = true;
            return true;
        }
    if (!canCreate)
        return false;
    if (!save(WithKey(text, path)))
        return false;
    current_ = path;
    open_ = true;
    return true;
}

void TRegistry::CloseKey() {
    open_ = false;
    current_.clear();
}

std::optional<std::string> TRegistry::ReadValue(const std::string& name) const {
    if (!open_)
        return std::nullopt;
    const IniDocument doc = IniDocument::load(storePath_);
    for (const auto& section : doc.sections()) {
        if (!EqualsIgnoringCase(NormalizeKey(section.name), current_))
            continue;
        if (const IniEntry* e = ValueEntry(section, name))
            return Unquote(e->value);
    }
    return std::nullopt;
}

bool TRegistry::ValueExists(const std::string& name) const { return ReadValue(name).has_value(); }

std::string TRegistry::ReadString(const std::string& name) const { return ReadValue(name).value_or(std::string()); }

bool TRegistry::WriteString(const std::string& name, const std::string& value) {
    if (!open_)
        return false;
    return save(WithValue(ReadStore(storePath_), current_, name, value));
}

bool TRegistry::save(const std::string& text) const {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path target(storePath_);
    if (target.has_parent_path())
        fs::create_directories(target.parent_path(), ec);
    const std::string temp = storePath_ + ".tmp";
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    size_t written = 0;
    while (written < text.size()) {
        const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        if (n <= 0)
            break;
        written += static_cast<size_t>(n);
    }
    const bool ok = written == text.size() && ::fsync(fd) == 0;
    ::close(fd);
    if (!ok || ::rename(temp.c_str(), storePath_.c_str()) != 0) {
        ::unlink(temp.c_str());
        return false;
    }
    return true;
}
