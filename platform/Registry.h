#pragma once
// The platform's registry, kept in a file: keys under HKEY_LOCAL_MACHINE
// with named string values. The file is an INI-style text whose sections
// are key paths and whose entries are quoted names and values:
//
//   [SOFTWARE\Tarvok\Orvane5.1\ExePath]
//   "Path"="/opt/orvane/bin/"
//
// It lives at $KSW_REGISTRY, else $XDG_CONFIG_HOME/ksw7430/registry.ini
// (XDG_CONFIG_HOME defaults to ~/.config). Key paths and value names match
// without regard to case. Every write replaces the file atomically and
// adds or changes only the lines it writes: comments and lines that cannot
// be read stay as they were.

#include <optional>
#include <string>

enum class RootKey { HKEY_LOCAL_MACHINE };

class TRegistry {
public:
    explicit TRegistry(std::string storePath = DefaultStorePath());

    RootKey Root = RootKey::HKEY_LOCAL_MACHINE;

    // Opens a key ("\SOFTWARE\Tarvok\Modules\HelpPath"; the leading
    // backslash is optional). A key exists when it or one of its subkeys
    // was stored. With canCreate a missing key is created and stored.
    bool OpenKey(const std::string& key, bool canCreate);
    void CloseKey();

    bool ValueExists(const std::string& name) const;
    // The value's text, or nothing when the key is not open or the value
    // is absent (an empty value is an empty text, not nothing).
    std::optional<std::string> ReadValue(const std::string& name) const;
    // The value's text; an absent value reads as empty.
    std::string ReadString(const std::string& name) const;
    // Stores a value under the open key. False when no key is open or the
    // file cannot be written; the old file then stays as it was.
    bool WriteString(const std::string& name, const std::string& value);

    static std::string DefaultStorePath();

private:
    bool save(const std::string& text) const;
    std::string storePath_;
    std::string current_;
    bool open_ = false;
};
