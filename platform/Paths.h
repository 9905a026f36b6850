#pragma once
// File-system services in the shape the program's Windows-born code expects.

#include <cstdint>
#include <string>

// Turns a path written with backslashes ("errmsg\common.err") into the
// native form; forward slashes and other characters stay as they are.
std::string NativePath(const std::string& path);

// True when a regular file (or a link to one) exists at the path.
bool FileExists(const std::string& path);

// Copies the current directory into `buffer` (at most size - 1 bytes plus
// the terminating zero) and returns its length. When the buffer is too
// small, nothing is copied and the size needed (with the zero) is returned.
uint32_t GetCurrentDirectoryA(uint32_t size, char* buffer);

// Folder of the running executable, with a trailing separator.
std::string ExecutableFolder();

// File name of the running executable, without its folder.
std::string ExecutableName();
