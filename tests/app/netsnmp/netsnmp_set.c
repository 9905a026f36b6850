#include "netsnmp_set.h"

#include <net-snmp/net-snmp-config.h>
#include <net-snmp/net-snmp-includes.h>
#include <stdlib.h>
#include <string.h>

static void initialise_once(void) {
    static int initialised;
    if (initialised)
        return;
    /* Numeric OIDs only: no MIB files, configuration or saved state. */
    setenv("MIBS", "", 1);
    setenv("MIBDIRS", "/nonexistent", 1);
    netsnmp_ds_set_boolean(NETSNMP_DS_LIBRARY_ID, NETSNMP_DS_LIB_DONT_READ_CONFIGS, 1);
    netsnmp_ds_set_boolean(NETSNMP_DS_LIBRARY_ID, NETSNMP_DS_LIB_DISABLE_PERSISTENT_LOAD, 1);
    netsnmp_ds_set_boolean(NETSNMP_DS_LIBRARY_ID, NETSNMP_DS_LIB_DISABLE_PERSISTENT_SAVE, 1);
    netsnmp_ds_set_boolean(NETSNMP_DS_LIBRARY_ID, NETSNMP_DS_LIB_QUICK_PRINT, 1);
    init_snmp("ksw-tests");
    initialised = 1;
}

static netsnmp_pdu* set_request(int count, const char* const* oids, const char* types, const char* const* values) {
    netsnmp_pdu* pdu = snmp_pdu_create(SNMP_MSG_SET);
    for (int i = 0; i < count; ++i) {
        oid name[MAX_OID_LEN];
        size_t name_length = MAX_OID_LEN;
        if (!read_objid(oids[i], name, &name_length) ||
            snmp_add_var(pdu, name, name_length, types[i], values[i]) != 0) {
            snmp_free_pdu(pdu);
            return NULL;
        }
    }
    return pdu;
}

int netsnmp_set(const char* peer, const char* community, int timeout_seconds, int count, const char* const* oids,
                const char* types, const char* const* values) {
    initialise_once();
    netsnmp_pdu* request = set_request(count, oids, types, values);
    if (!request)
        return -1;
    netsnmp_session settings;
    snmp_sess_init(&settings);
    settings.version = SNMP_VERSION_2c;
    settings.peername = (char*)peer;
    settings.community = (u_char*)community;
    settings.community_len = strlen(community);
    settings.timeout = timeout_seconds * 1000000L;
    settings.retries = 0;
    void* session = snmp_sess_open(&settings);
    if (!session) {
        snmp_free_pdu(request);
        return -1;
    }
    netsnmp_pdu* response = NULL;
    /* The request is freed by the library once sent, or by the failed send. */
    const int status = snmp_sess_synch_response(session, request, &response);
    const int taken = status == STAT_SUCCESS && response && response->errstat == SNMP_ERR_NOERROR;
    if (response)
        snmp_free_pdu(response);
    snmp_sess_close(session);
    return taken ? 0 : -1;
}
