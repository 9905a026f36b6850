#pragma once
// Another manager's write: the switch's object changes between a window's
// read and the user's press, written through a binder of the test's own,
// beside the window's.
#include <cstdint>
#include <string>

#include "framework/MxSNMPRequest2Edits.h"
#include "framework/MxSNMPVarDef.h"

namespace guitest {

// Writes the scalar's instance .0 (a number for an enumeration); false
// when the agent did not take it.
inline bool WriteAsAnotherManager(TForm* owner, const MxSNMPVarDef& object, const std::string& value) {
    const MxSNMPVarDef objects[] = {object, {nullptr}};
    MxSNMPRequest2Edits other(owner);
    other.Request.VarList = MxSNMPVarList(objects, SVT_SV, 0);
    other.Asynchronous = 0;
    other.Request.Active = 1;
    *other.Request.VarList.GetVar(0)->Value = value;
    return other.SetValues(false, false);
}

// Writes the object at the OID given whole (a table's column and its row's
// instance); false when the agent did not take it.
inline bool WriteObjectAsAnotherManager(TForm* owner, const std::string& oid, int32_t syntax,
                                        const std::string& value) {
    const MxSNMPVarDef objects[] = {{oid.c_str(), "", syntax, ACC_READWRITE}, {nullptr}};
    MxSNMPRequest2Edits other(owner);
    other.Request.VarList = MxSNMPVarList(objects, MVT_SV, 0);
    other.Asynchronous = 0;
    other.Request.Active = 1;
    *other.Request.VarList.GetVar(0)->Value = value;
    return other.SetValues(false, false);
}

} // namespace guitest
