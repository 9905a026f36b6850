#ifndef KSW_TESTS_NETSNMP_SET_H
#define KSW_TESTS_NETSNMP_SET_H
/* One SNMPv2c set sent with net-snmp's library, in the calling process:
 * the variables as snmpset takes them on its command line (numeric OIDs,
 * snmpset's type letters and value texts). 0 when the agent took the set,
 * -1 when it refused it, did not answer, or a value did not parse. */
#ifdef __cplusplus
extern "C" {
#endif

int netsnmp_set(const char* peer, const char* community, int timeout_seconds, int count, const char* const* oids,
                const char* types, const char* const* values);

#ifdef __cplusplus
}
#endif
#endif
