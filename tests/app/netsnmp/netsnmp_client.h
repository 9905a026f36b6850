#ifndef KSW_TESTS_NETSNMP_CLIENT_H
#define KSW_TESTS_NETSNMP_CLIENT_H
/* SNMPv2c requests sent with net-snmp's library, in the calling process:
 * starting one of net-snmp's tools for each read or change cost the checks
 * more than the checks themselves. */
#ifdef __cplusplus
extern "C" {
#endif

/* One set: the variables as snmpset takes them on its command line
 * (numeric OIDs, snmpset's type letters and value texts). 0 when the agent
 * took the set, -1 when it refused it, did not answer, or a value did not
 * parse. */
int netsnmp_set(const char* peer, const char* community, int timeout_seconds, int count, const char* const* oids,
                const char* types, const char* const* values);

/* The walk of the subtree under root (a numeric OID) that
 * `snmpbulkwalk -On -Oe -Ox -Ot -Cr50` makes, each object passed to visit
 * as that tool prints it (a long octet string over several lines), with
 * what the tool prints within the subtree where a request ends the walk:
 * an exception value, or the answer to a get of root itself when the
 * subtree held nothing. The walk stops where the tool stops, saying nothing
 * of timeouts and errors. */
void netsnmp_walk(const char* peer, const char* community, int timeout_seconds, int retries, const char* root,
                  void (*visit)(const char* printed, void* context), void* context);

#ifdef __cplusplus
}
#endif
#endif
