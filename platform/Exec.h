#pragma once
// Starting other programs. Nothing here goes through a shell.

#include <cstdint>
#include <string>
#include <vector>

constexpr uint32_t SW_SHOW = 5;

// Splits a command line by the quoting rules of the platform the module's
// callers come from: blanks separate arguments, double quotes group,
// backslashes are literal except before a double quote (2n backslashes and
// a quote give n backslashes and toggle quoting; 2n+1 give n and a quote).
std::vector<std::string> SplitCommandLine(const std::string& commandLine);

// Starts argv[0], looked up on PATH when it holds no slash, with the given
// arguments, and does not wait for it; the child is reaped when it ends.
// Returns 0 on success or the errno of the failed start.
int SpawnDetached(const std::vector<std::string>& argv);

// Starts a command line and returns at once: a value above 31 on success,
// 2 when the program is not found, 5 when it may not be run, 11 when it is
// not a program, 0 for any other failure. The show state is accepted for
// the callers' sake; the started program decides how it shows itself.
uint32_t WinExec(const char* commandLine, uint32_t showState);
