#pragma once
// Start of the module: the application, then the main window for the
// module's arguments.

#include <string>
#include <vector>

// Initialises the application and creates the main window. False when
// start-up ended: a fatal error (shown by the application's exception
// display) or no arguments at all.
bool StartMainWindow(int argc, char** argv, std::vector<std::string> moduleArgs);
