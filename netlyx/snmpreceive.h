#pragma once
// The request id of an encoded v1/v2c Response, read from its header only;
// 0 when the header does not decode.

#include <cstddef>

unsigned long snmp_peek_request_id(const unsigned char* data, size_t length);
