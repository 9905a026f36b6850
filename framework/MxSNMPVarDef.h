#pragma once
#include <cstdint>
#include <string>

class MxOptionList;

// Syntax codes of variables: 2-6 and 64-71 are the SMI type tags, the
// others the framework's own; 193-198 only name parts of octet strings.
enum MxSyntax : int32_t {
    SYN_BOOLEAN = 1,
    SYN_INTEGER = 2,
    SYN_BITSTR = 3,
    SYN_OCTETSTR = 4,
    SYN_NULL = 5,
    SYN_OBJECTID = 6,
    SYN_IPADDRESS = 64,
    SYN_COUNTER = 65,
    SYN_GUAGE = 66,
    SYN_TIMETICKS = 67,
    SYN_OPAQUE = 68,
    SYN_NSAPADDR = 69,
    SYN_COUNTER64 = 70,
    SYN_UINTEGER = 71,
    SYN_DOUBLE = 72,
    SYN_MACADDRESS = 73,
    SYN_DATETIME = 74,
    SYN_BCDATETIME = 75,
    SYN_DISPLAYSTR = 76,
    SYN_IPV6ADDRESS = 77,
    SYN_BITLIST = 78,
    SYN_INETADDRESS = 81,
    SYN_BOOL8 = 193,
    SYN_INT8 = 194,
    SYN_UINT8 = 195,
    SYN_BOOL16 = 196,
    SYN_INT16 = 197,
    SYN_UINT16 = 198,
};

// Access flags of a variable (low byte of MxSNMPVarDef::Access).
enum MxAccess : int32_t {
    ACC_NOTACCESS = 1,
    ACC_READONLY = 2,
    ACC_WRITEONLY = 4,
    ACC_READWRITE = 6,
    ACC_DERIVED = 8,
    ACC_HIDDEN = 16,
    ACC_INVALID = 32,
    ACC_IMPLIED = 64,
};

// Item types (modes of access) of a variable list.
enum MxItemType : uint8_t {
    SVT_SV = 0,  // a group of scalars, each OID addressed with ".0"
    MVT_SV = 1,  // OIDs used unchanged
    MVT_FMV = 2, // table walk; bound edits disabled after a read into a list view
    MVT_UMV = 3, // table walk; bound edits stay enabled
};

// One row of a static MIB column table (an MxSNMPVarTable is an array of
// them ending with a row whose Oid is NULL). Static tables give the first
// five fields; the expressions, the remark and the run-time Value and
// LastOid strings are NULL there. In a variable list's row copy every text
// points into storage owned by the list, and Value and LastOid are always
// set.
struct MxSNMPVarDef {
    const char* Oid = nullptr;
    const char* Name = nullptr;
    int32_t Syntax = 0;
    int32_t Access = 0;
    const MxOptionList* Options = nullptr;
    const char* GetExpression = nullptr;
    const char* SetExpression = nullptr;
    const char* Remark = nullptr;
    std::string* Value = nullptr;
    std::string* LastOid = nullptr;
};

using MxSNMPVarTable = const MxSNMPVarDef*;
