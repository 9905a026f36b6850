#pragma once

// The file that keeps the SNMPv3 engine-boots count of each local engine
// from one run to the next: one line per engine ID, the ID in a two-letter
// form per byte ('@' + high nibble, '@' + low nibble), a blank and the count.
// Lines beginning with '#' are comments.

class OctetStr;

// 0 and the count when found; otherwise boots is 0 and the result is
// -1 (no entry), -2 (file cannot be read) or -3 (engine ID over 32 bytes).
int getBootCounter(const char* fileName, const unsigned char* engineID, int engineIDLength, unsigned int& boots);
// 0 when the file holds the entry with the count; -2 when the old or the
// temporary file cannot be opened, -5 when the temporary file cannot be
// written completely, -6 when it cannot be renamed over the file. The old
// file stays whole until the new one replaces it.
int saveBootCounter(const char* fileName, const unsigned char* engineID, int engineIDLength, unsigned int boots);

// The same with the engine ID as an octet string.
int getBootCounter(const char* fileName, const OctetStr& engineID, unsigned int& boots);
int saveBootCounter(const char* fileName, const OctetStr& engineID, const unsigned int boots);

// Writes 2 * byteCount characters (no terminating zero).
void encodeEngineId(const unsigned char* bytes, int byteCount, char* out);
// Turns byteCount pairs of characters back into bytes.
void decodeEngineId(const unsigned char* text, int byteCount, char* out);
