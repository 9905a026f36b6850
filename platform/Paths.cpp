#include "platform/Paths.h"

#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>

std::string NativePath(const std::string& path) {
    std::string native = path;
    std::replace(native.begin(), native.end(), '\\', '/');
    return native;
}

bool FileExists(const std::string& path) {
    std::error_code ec;
    return std::filesystem::is_regular_file(NativePath(path), ec);
}

uint32_t GetCurrentDirectoryA(uint32_t size, char* buffer) {
    std::error_code ec;
    const std::string dir = std::filesystem::current_path(ec).string();
    if (ec)
        return 0;
    const auto length = static_cast<uint32_t>(dir.size());
    if (buffer == nullptr || size <= length)
        return length + 1;
    std::memcpy(buffer, dir.c_str(), length + 1);
    return length;
}

std::string ExecutableFolder() {
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec)
        return "./";
    return exe.parent_path().string() + "/";
}

std::string ExecutableName() {
    std::error_code ec;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::string() : exe.filename().string();
}
