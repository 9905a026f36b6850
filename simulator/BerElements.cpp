#include "simulator/BerElements.h"

#include "netlyx/asn1.h"

namespace kswsim {

std::optional<BerReader> BerReader::enter(uint8_t tag) {
    int32_t content = left_;
    unsigned char found = 0;
    const unsigned char* start = asn_parse_header(at_, &content, &found);
    if (!start || (tag && found != tag))
        return std::nullopt;
    int32_t used = static_cast<int32_t>(start - at_) + content;
    if (used > left_)
        return std::nullopt;
    BerReader inner(start, static_cast<size_t>(content));
    at_ += used;
    left_ -= used;
    return inner;
}

std::optional<int32_t> BerReader::integer() {
    int32_t value = 0, left = left_;
    unsigned char tag = 0;
    const unsigned char* next = asn_parse_int(at_, &left, &tag, &value);
    if (!next || tag != BER_INTEGER)
        return std::nullopt;
    at_ = next;
    left_ = left;
    return value;
}

std::optional<std::string> BerReader::octets(const uint8_t*& content) {
    auto inner = enter(BER_OCTET_STRING);
    if (!inner)
        return std::nullopt;
    content = inner->at_;
    return std::string(reinterpret_cast<const char*>(inner->at_), inner->left());
}

std::optional<std::string> BerReader::octets() {
    const uint8_t* content = nullptr;
    return octets(content);
}

Bytes berElement(uint8_t tag, const Bytes& content) {
    unsigned char header[8];
    int32_t room = sizeof header;
    unsigned char* end = asn_build_header(header, &room, tag, static_cast<uint32_t>(content.size()));
    Bytes element(header, end);
    element.insert(element.end(), content.begin(), content.end());
    return element;
}

Bytes berInteger(int32_t value) {
    unsigned char bytes[8];
    int32_t room = sizeof bytes;
    unsigned char* end = asn_build_int(bytes, &room, BER_INTEGER, value);
    return Bytes(bytes, end);
}

Bytes berOctets(const Bytes& bytes) { return berElement(BER_OCTET_STRING, bytes); }
Bytes berOctets(const std::string& bytes) { return berOctets(Bytes(bytes.begin(), bytes.end())); }

Bytes concat(std::initializer_list<const Bytes*> parts) {
    Bytes all;
    for (const Bytes* part : parts)
        all.insert(all.end(), part->begin(), part->end());
    return all;
}

} // namespace kswsim
