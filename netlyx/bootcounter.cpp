#include "netlyx/bootcounter.h"

#include "netlyx/octet.h"

#include <unistd.h>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr int kMaxEngineIdLength = 32;

std::string entryKey(const unsigned char* engineID, int engineIDLength) {
  std::string key(static_cast<size_t>(2 * engineIDLength), '\0');
  encodeEngineId(engineID, engineIDLength, key.data());
  return key + ' ';
}

bool startsWith(const std::string& line, const std::string& prefix) {
  return line.compare(0, prefix.size(), prefix) == 0;
}

// The count behind the key: digits after optional blanks, nothing else but
// an optional carriage return. Anything else is a corrupt entry.
bool parseCount(const std::string& line, size_t from, unsigned int& count) {
  while (from < line.size() && line[from] == ' ') ++from;
  size_t end = from;
  unsigned long long value = 0;
  while (end < line.size() && line[end] >= '0' && line[end] <= '9' && value <= 0xFFFFFFFFull)
    value = value * 10 + static_cast<unsigned>(line[end++] - '0');
  if (end == from || value > 0xFFFFFFFFull) return false;
  if (end < line.size() && !(end + 1 == line.size() && line[end] == '\r')) return false;
  count = static_cast<unsigned int>(value);
  return true;
}

// Writes the lines into a new temporary file beside `fileName`, named
// "<fileName>.tmp" plus a unique ending so that several processes saving
// in one folder never write into each other's copy. 0 with the copy's
// path, -2 when it cannot be created, -5 when it cannot be written whole.
int writeTemporaryCopy(const char* fileName, const std::vector<std::string>& lines, std::string& path) {
  path = std::string(fileName) + ".tmpXXXXXX";
  const int fd = mkstemp(path.data());
  if (fd < 0) return -2;
  FILE* out = fdopen(fd, "w");
  if (!out) {
    close(fd);
    std::remove(path.c_str());
    return -2;
  }
  bool ok = true;
  for (const std::string& line : lines) ok = ok && std::fputs(line.c_str(), out) >= 0 && std::fputc('\n', out) != EOF;
  ok = ok && std::fflush(out) == 0 && fsync(fileno(out)) == 0;
  ok = std::fclose(out) == 0 && ok;
  if (!ok) std::remove(path.c_str());
  return ok ? 0 : -5;
}

}  // namespace

void encodeEngineId(const unsigned char* bytes, int byteCount, char* out) {
  for (int i = 0; i < byteCount; ++i) {
    out[2 * i] = static_cast<char>(0x40 + (bytes[i] >> 4));
    out[2 * i + 1] = static_cast<char>(0x40 + (bytes[i] & 0x0F));
  }
}

void decodeEngineId(const unsigned char* text, int byteCount, char* out) {
  for (int i = 0; i < byteCount; ++i)
    out[i] = static_cast<char>(((text[2 * i] & 0x0F) << 4) | (text[2 * i + 1] & 0x0F));
}

int getBootCounter(const char* fileName, const unsigned char* engineID, int engineIDLength, unsigned int& boots) {
  boots = 0;
  std::ifstream in(fileName);
  if (!in) return -2;
  if (engineIDLength > kMaxEngineIdLength) return -3;
  const std::string key = entryKey(engineID, engineIDLength);
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#' || !startsWith(line, key)) continue;
    unsigned int count = 0;
    if (parseCount(line, key.size(), count)) {
      boots = count;
      return 0;
    }
  }
  return -1;
}

int saveBootCounter(const char* fileName, const unsigned char* engineID, int engineIDLength, unsigned int boots) {
  if (engineIDLength > kMaxEngineIdLength) engineIDLength = kMaxEngineIdLength;
  const std::string key = entryKey(engineID, engineIDLength);
  const std::string entry = key + std::to_string(boots);

  std::vector<std::string> lines;
  errno = 0;
  std::ifstream in(fileName);
  if (!in && errno != ENOENT) return -2;
  bool written = false;
  std::string line;
  while (in && std::getline(in, line)) {
    if (line.empty() || line[0] == '#' || !startsWith(line, key)) {
      lines.push_back(line);
    } else if (!written) {
      lines.push_back(entry);
      written = true;
    }
  }
  in.close();
  if (!written) lines.push_back(entry);

  std::string temporary;
  if (const int status = writeTemporaryCopy(fileName, lines, temporary); status != 0) return status;
  if (std::rename(temporary.c_str(), fileName) != 0) {
    std::remove(temporary.c_str());
    return -6;
  }
  return 0;
}

int getBootCounter(const char* fileName, const OctetStr& engineID, unsigned int& boots) {
  return getBootCounter(fileName, engineID.data(), static_cast<int>(engineID.len()), boots);
}

int saveBootCounter(const char* fileName, const OctetStr& engineID, const unsigned int boots) {
  return saveBootCounter(fileName, engineID.data(), static_cast<int>(engineID.len()), boots);
}
