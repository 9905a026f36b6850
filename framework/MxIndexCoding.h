#pragma once
#include <cstdint>
#include <span>
#include <string>

#include "framework/MxSNMPVarList.h"

// Index coding of table rows: the values of a list's index columns (its
// first KeyCount variables) to and from the sub-identifiers of a row
// instance, following RFC 2578 section 7.7. A request's DecodeIndex,
// EncodeIndex, SetRowInstance and BuildInstance operations are these
// functions applied to its list.
//
// An instance too short for an index column raises "Bad key count of SNMP
// variable list!" (-514); a syntax that cannot be an index, or a value
// that cannot be coded (a negative number, a MAC address other
// than twelve hexadecimal digits or six groups of two separated by "-" or
// ".", an IPv6 address shorter than its length, an address that is no
// address), raises "Bad SNMP syntax!" (-511).

// Stores index column k's value from the start of the instance (dotted
// sub-identifiers) and returns the sub-identifiers after those it used.
std::string DecodeIndex(MxSNMPVarList& list, int k, const std::string& instance);

// The dotted sub-identifiers of index column k's value (empty for a column
// that codes into none).
std::string EncodeIndex(const MxSNMPVarList& list, int k);

// Decodes every index column from the row instance; an index column that
// is not read also gets the instance's OID as its LastOid.
void SetRowInstance(MxSNMPVarList& list, const std::string& instance);
// The same from the instance's sub-identifiers, as a walk holds them.
void SetRowInstance(MxSNMPVarList& list, std::span<const uint32_t> instance);

// The row instance of the current index values.
std::string BuildInstance(const MxSNMPVarList& list);
