#pragma once
/* The same work as the message benchmark, done with net-snmp's library:
   a v2c GetResponse of n bindings is encoded and the message decoded into
   a new PDU, which is then freed. Kept in C, apart from the protocol
   library, because both libraries name their records alike. */
#include <stddef.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Builds the response PDU with n bindings; 0 on success. */
int netsnmp_peer_prepare(int bindings);
/* One encode and decode; the number of bindings decoded, or -1. */
int netsnmp_peer_round_trip(void);
/* Length of the last encoded message. */
size_t netsnmp_peer_message_length(void);

#ifdef __cplusplus
}
#endif
