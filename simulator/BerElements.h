#pragma once
// Small helpers over the protocol library's BER primitives for the parts
// of SNMPv3 messages that the agent reads and writes itself.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kswsim {

using Bytes = std::vector<uint8_t>;

// Reads elements one after another from a span of bytes.
class BerReader {
public:
    BerReader(const uint8_t* data, size_t length) : at_(data), left_(static_cast<int32_t>(length)) {}

    // The content of the next element if it has the tag (any tag for 0);
    // the reader moves past the element. Every read that finds no element
    // of its kind leaves the reader where it was.
    std::optional<BerReader> enter(uint8_t tag);
    std::optional<int32_t> integer();
    std::optional<std::string> octets();
    // Like octets(), also giving where the content lies.
    std::optional<std::string> octets(const uint8_t*& content);

    const uint8_t* position() const { return at_; }
    size_t left() const { return static_cast<size_t>(left_); }

private:
    const uint8_t* at_;
    int32_t left_;
};

Bytes berElement(uint8_t tag, const Bytes& content);
Bytes berInteger(int32_t value);
Bytes berOctets(const std::string& bytes);
Bytes berOctets(const Bytes& bytes);
Bytes concat(std::initializer_list<const Bytes*> parts);

} // namespace kswsim
