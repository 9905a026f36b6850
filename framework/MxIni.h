#pragma once
#include <string>

// Reader of one INI file through the platform's profile-string service.
class MxIni {
public:
    explicit MxIni(const std::string& fileName) : FileName(fileName) {}

    // The value of the key, trimmed of blanks and control characters; the
    // default, untrimmed, when nothing was read.
    std::string ReadString(const std::string& section, const std::string& key, const std::string& deflt) const;

    // Joins a directory and a name with one backslash (the platform turns it
    // into the native separator); an empty directory gives the name.
    static std::string JoinPath(const std::string& directory, const std::string& name);

    std::string FileName;
};
