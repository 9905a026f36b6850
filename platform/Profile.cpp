#include "platform/Profile.h"

#include <cstring>
#include <string>

#include "platform/IniDocument.h"
#include "platform/Paths.h"

namespace {

std::string StripMatchingQuotes(const std::string& value) {
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        return value.substr(1, value.size() - 2);
    return value;
}

uint32_t CopyOut(const std::string& text, char* out, uint32_t size) {
    if (out == nullptr || size == 0)
        return 0;
    const auto length = static_cast<uint32_t>(std::min<size_t>(text.size(), size - 1));
    std::memcpy(out, text.data(), length);
    out[length] = '\0';
    return length;
}

} // namespace

uint32_t GetPrivateProfileStringA(const char* section, const char* key, const char* deflt, char* out, uint32_t size,
                                  const char* file) {
    std::string result = TrimBlanks(deflt ? deflt : "");
    if (section && key && file) {
        const IniDocument doc = IniDocument::load(NativePath(file));
        if (const IniSection* s = doc.find(section))
            if (const IniEntry* e = s->find(key))
                result = StripMatchingQuotes(TrimBlanks(e->value));
    }
    return CopyOut(result, out, size);
}
