#pragma once
// The completion callback of callback-form requests and notifications:
// (reason, session, PDU, target, callback data). The PDU and the target
// belong to the library and live only while the callback runs.

class Snmp;
class Pdu;
class SnmpTarget;

typedef void (*SnmpCompletionCallback)(int reason, Snmp* session, Pdu& pdu, SnmpTarget& target, void* callback_data);
