#pragma once
#include <cstdint>
#include <string>

// The edit format of a typed column: a text format ("%s", options kept) on
// a column whose syntax only hexadecimal digits or numbers can fill becomes
// that type's format, so the edit filters what the value cannot take:
// octet strings, BITS and MAC addresses "%h" (a MAC address exactly twelve
// digits), signed integers "%i", unsigned numbers "%u". Any other format,
// or a column of another syntax, is returned unchanged.
std::string TypedEditFormat(int32_t syntax, const std::string& format);
