#pragma once
#include <cstdint>

// Reads one value of an INI file the way the platform's profile service
// does: section and key match without regard to case, blanks around the
// value are dropped and so is one pair of quotes around it. A missing file,
// section or key gives `deflt` (NULL reads as ""). The result is cut to
// size - 1 characters plus a terminating zero; the return value is the
// number of characters copied, without the zero.
uint32_t GetPrivateProfileStringA(const char* section, const char* key, const char* deflt, char* out, uint32_t size,
                                  const char* file);
