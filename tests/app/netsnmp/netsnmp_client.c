#include "netsnmp_client.h"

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
    /* A walk prints what it reads as snmpbulkwalk -On -Oe -Ox -Ot does. */
    netsnmp_ds_set_int(NETSNMP_DS_LIBRARY_ID, NETSNMP_DS_LIB_OID_OUTPUT_FORMAT, NETSNMP_OID_OUTPUT_NUMERIC);
    netsnmp_ds_set_boolean(NETSNMP_DS_LIBRARY_ID, NETSNMP_DS_LIB_PRINT_NUMERIC_ENUM, 1);
    netsnmp_ds_set_int(NETSNMP_DS_LIBRARY_ID, NETSNMP_DS_LIB_STRING_OUTPUT_FORMAT, NETSNMP_STRING_OUTPUT_HEX);
    netsnmp_ds_set_boolean(NETSNMP_DS_LIBRARY_ID, NETSNMP_DS_LIB_NUMERIC_TIMETICKS, 1);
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

static void* open_session(const char* peer, const char* community, int timeout_seconds, int retries) {
    initialise_once();
    netsnmp_session settings;
    snmp_sess_init(&settings);
    settings.version = SNMP_VERSION_2c;
    settings.peername = (char*)peer;
    settings.community = (u_char*)community;
    settings.community_len = strlen(community);
    settings.timeout = timeout_seconds * 1000000L;
    settings.retries = retries;
    return snmp_sess_open(&settings);
}

int netsnmp_set(const char* peer, const char* community, int timeout_seconds, int count, const char* const* oids,
                const char* types, const char* const* values) {
    initialise_once();
    netsnmp_pdu* request = set_request(count, oids, types, values);
    if (!request)
        return -1;
    void* session = open_session(peer, community, timeout_seconds, 0);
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

static void print_variable_to(const netsnmp_variable_list* variable, void (*visit)(const char*, void*), void* context) {
    size_t length = 256;
    size_t written = 0;
    u_char* text = calloc(length, 1);
    if (!text)
        return;
    sprint_realloc_variable(&text, &length, &written, 1, variable->name, variable->name_length, variable);
    visit((const char*)text, context);
    free(text);
}

static int is_exception(const netsnmp_variable_list* variable) {
    return variable->type == SNMP_ENDOFMIBVIEW || variable->type == SNMP_NOSUCHOBJECT ||
           variable->type == SNMP_NOSUCHINSTANCE;
}

static netsnmp_pdu* request_with(int command, const oid* name, size_t name_length) {
    netsnmp_pdu* pdu = snmp_pdu_create(command);
    if (command == SNMP_MSG_GETBULK) {
        pdu->non_repeaters = 0;
        pdu->max_repetitions = 50;
    }
    snmp_add_null_var(pdu, name, name_length);
    return pdu;
}

void netsnmp_walk(const char* peer, const char* community, int timeout_seconds, int retries, const char* root,
                  void (*visit)(const char* printed, void* context), void* context) {
    initialise_once();
    oid start[MAX_OID_LEN];
    size_t start_length = MAX_OID_LEN;
    if (!read_objid(root, start, &start_length))
        return;
    void* session = open_session(peer, community, timeout_seconds, retries);
    if (!session)
        return;
    oid name[MAX_OID_LEN];
    size_t name_length = start_length;
    memcpy(name, start, start_length * sizeof(oid));
    int printed = 0;
    int status = STAT_SUCCESS;
    for (int running = 1; running;) {
        netsnmp_pdu* response = NULL;
        status = snmp_sess_synch_response(session, request_with(SNMP_MSG_GETBULK, name, name_length), &response);
        running = status == STAT_SUCCESS && response && response->errstat == SNMP_ERR_NOERROR;
        for (netsnmp_variable_list* variable = running ? response->variables : NULL; variable;
             variable = variable->next_variable) {
            if (variable->name_length < start_length ||
                memcmp(start, variable->name, start_length * sizeof(oid)) != 0) {
                running = 0;
                continue;
            }
            ++printed;
            print_variable_to(variable, visit, context);
            if (is_exception(variable)) {
                running = 0;
            } else if (snmp_oid_compare(name, name_length, variable->name, variable->name_length) >= 0) {
                /* The agent answered an OID that is not past the last: the tool stops there. */
                running = 0;
            } else if (!variable->next_variable) {
                memcpy(name, variable->name, variable->name_length * sizeof(oid));
                name_length = variable->name_length;
            }
        }
        if (response)
            snmp_free_pdu(response);
    }
    if (printed == 0 && status == STAT_SUCCESS) {
        netsnmp_pdu* response = NULL;
        if (snmp_sess_synch_response(session, request_with(SNMP_MSG_GET, start, start_length), &response) ==
                STAT_SUCCESS &&
            response && response->errstat == SNMP_ERR_NOERROR)
            for (netsnmp_variable_list* variable = response->variables; variable; variable = variable->next_variable)
                print_variable_to(variable, visit, context);
        if (response)
            snmp_free_pdu(response);
    }
    snmp_sess_close(session);
}
