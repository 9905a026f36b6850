#include "framework/MxIni.h"

#include <vector>

#include "framework/MxText.h"
#include "platform/Profile.h"

namespace {
constexpr uint32_t ValueBufferSize = 4096;
} // namespace

std::string MxIni::ReadString(const std::string& section, const std::string& key, const std::string& deflt) const {
    std::vector<char> buffer(ValueBufferSize);
    uint32_t length = GetPrivateProfileStringA(section.c_str(), key.c_str(), deflt.c_str(), buffer.data(),
                                               ValueBufferSize, FileName.c_str());
    if (length == 0)
        return deflt;
    return TrimText(std::string_view(buffer.data(), length));
}

std::string MxIni::JoinPath(const std::string& directory, const std::string& name) {
    if (directory.empty())
        return name;
    if (directory.back() == '\\')
        return directory + name;
    return directory + "\\" + name;
}
