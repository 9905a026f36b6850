#include "netsnmp_peer.h"

#include <net-snmp/net-snmp-config.h>
#include <net-snmp/net-snmp-includes.h>
#include <stdlib.h>
#include <string.h>

static netsnmp_session session;
static netsnmp_pdu* response;
static u_char* buffer;
static size_t buffer_size = 65536;
static size_t message_length;

int netsnmp_peer_prepare(int bindings) {
  static int initialised;
  if (!initialised) {
    snmp_sess_init(&session);
    session.version = SNMP_VERSION_2c;
    session.community = (u_char*)"public";
    session.community_len = 6;
    buffer = malloc(buffer_size);
    initialised = 1;
  }
  if (response) snmp_free_pdu(response);
  response = snmp_pdu_create(SNMP_MSG_RESPONSE);
  response->reqid = 12345;
  response->version = SNMP_VERSION_2c;
  response->community = (u_char*)strdup("public");
  response->community_len = 6;
  for (int i = 0; i < bindings; ++i) {
    oid name[] = {1, 3, 6, 1, 2, 1, 2, 2, 1, (oid)(10 + i % 5), (oid)(i + 1)};
    const size_t name_length = sizeof name / sizeof name[0];
    long integer = -12345;
    u_long counter = 4000000000UL;
    const char text[] = "port description";
    oid value_oid[] = {1, 3, 6, 1, 4, 1, 64223, 1, 2, 3};
    switch (i % 5) {
      case 0: snmp_pdu_add_variable(response, name, name_length, ASN_INTEGER, &integer, sizeof integer); break;
      case 1: snmp_pdu_add_variable(response, name, name_length, ASN_OCTET_STR, text, sizeof text - 1); break;
      case 2: snmp_pdu_add_variable(response, name, name_length, ASN_COUNTER, &counter, sizeof counter); break;
      case 3: snmp_pdu_add_variable(response, name, name_length, ASN_TIMETICKS, &counter, sizeof counter); break;
      default: snmp_pdu_add_variable(response, name, name_length, ASN_OBJECT_ID, value_oid, sizeof value_oid); break;
    }
  }
  return netsnmp_peer_round_trip() == bindings ? 0 : -1;
}

int netsnmp_peer_round_trip(void) {
  size_t length = buffer_size, offset = 0;
  if (snmp_build(&buffer, &length, &offset, &session, response) != 0) return -1;
  buffer_size = length;
  /* The message is written from the end of the buffer backwards. */
  u_char* message = buffer + length - offset;
  if (message[0] != 0x30) message = buffer;
  message_length = offset;

  u_char community[256];
  size_t community_length = sizeof community, remaining = offset;
  long version = 0;
  u_char* data = snmp_comstr_parse(message, &remaining, community, &community_length, &version);
  if (!data) return -1;
  netsnmp_pdu* decoded = snmp_pdu_create(0);
  decoded->version = version;
  int count = -1;
  if (snmp_pdu_parse(decoded, data, &remaining) == 0) {
    count = 0;
    for (netsnmp_variable_list* var = decoded->variables; var; var = var->next_variable) ++count;
  }
  snmp_free_pdu(decoded);
  return count;
}

size_t netsnmp_peer_message_length(void) { return message_length; }
