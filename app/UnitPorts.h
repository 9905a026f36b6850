#pragma once
// The usable ports of a stack unit by its model.

#include <string>

// 26 or 50 usable ports with stacking enabled (the last two uplinks carry
// the stack), 28 or 52 without; 0 for a text that names none of the seven
// models (compared without regard to letter case).
int PortsPerUnit(const std::string& model);
