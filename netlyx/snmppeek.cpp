// Reading the request id of a v1/v2c Response without decoding the rest, for
// replies too large to decode that must still end their request.

#include <cstdint>
#include <limits>

#include "netlyx/asn1.h"
#include "netlyx/snmpreceive.h"

namespace {
constexpr unsigned char kOctetString = 0x04;
constexpr unsigned char kResponse = 0xa2;
}  // namespace

unsigned long snmp_peek_request_id(const unsigned char* data, size_t length) {
  if (length > static_cast<size_t>(std::numeric_limits<int32_t>::max())) return 0;
  auto remaining = static_cast<int32_t>(length);
  unsigned char type = 0;
  const unsigned char* p = asn_parse_header(data, &remaining, &type);
  int32_t version = 0;
  if (p) p = asn_parse_int(p, &remaining, &type, &version);
  unsigned char community[256];
  int32_t communityLength = sizeof community;
  if (!p || (version != 0 && version != 1)) return 0;
  p = asn_parse_string(p, &remaining, &type, community, &communityLength);
  if (!p || type != kOctetString) return 0;
  p = asn_parse_header(p, &remaining, &type);
  if (!p || type != kResponse) return 0;
  int32_t id = 0;
  p = asn_parse_int(p, &remaining, &type, &id);
  return (p && id > 0) ? static_cast<unsigned long>(id) : 0;
}
