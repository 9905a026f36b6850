#pragma once
// The commit a test run plays: the checks that play a share of the windows
// or random steps derive them from it, so that every commit plays others
// and a run of one commit can be played again.

#include <cstdint>
#include <string>

namespace apptest {

// The commit the sources are at, as git names it, read once; empty outside
// git. KSW_SCENARIO_COMMIT names another, to play what a run of it played.
const std::string& RunCommit();

// A number made from the text, the same in every run.
uint64_t HashOf(const std::string& text);

} // namespace apptest
