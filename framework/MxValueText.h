#pragma once
#include "framework/MxSNMPVarDef.h"

class Vb;

// Value texts: every MIB value lives in the framework as the text form of
// its variable's syntax, mapped through the variable's option list. A
// request's StoreVb and BuildVb operations are these conversions applied
// to one variable of its list.

// The binding's value becomes the variable's value text. A syntax without
// a text form raises "Bad SNMP syntax!" (-511).
void StoreVb(MxSNMPVarDef& var, const Vb& vb);

// The variable's value text becomes the binding's value. A syntax without
// a text form, or a text that cannot be written in the variable's syntax
// without changing its meaning (a number out of range, an address that is
// no address, a date that is no date, octets in hexadecimal with another
// character or half an octet of an address), raises "Bad SNMP syntax!"
// (-511).
void BuildVb(const MxSNMPVarDef& var, Vb& vb);
