// The request's value, index and expression operations: the framework's
// conversions applied to the request's own list.
#include "framework/MxIndexCoding.h"
#include "framework/MxSNMPRequest.h"
#include "framework/MxValueText.h"
#include "framework/MxVarExpressions.h"

void MxSNMPRequest::SetRowInstance(const std::string& instance) { ::SetRowInstance(VarList, instance); }

std::string MxSNMPRequest::BuildInstance() { return ::BuildInstance(VarList); }

std::string MxSNMPRequest::ExpandVarRefs(const std::string& expression, bool quote, const std::string& marker) {
    return ::ExpandVarRefs(VarList, expression, quote, marker);
}

std::string MxSNMPRequest::DecodeIndex(int index, const std::string& instance) {
    return ::DecodeIndex(VarList, index, instance);
}

std::string MxSNMPRequest::EncodeIndex(int index) { return ::EncodeIndex(VarList, index); }

void MxSNMPRequest::StoreVb(int index, const Vb& vb) { ::StoreVb(*VarList.GetVar(index), vb); }

void MxSNMPRequest::BuildVb(int index, Vb& vb) { ::BuildVb(*VarList.GetVar(index), vb); }

void MxSNMPRequest::EvalDerived(int index, bool afterRead) { ::EvalDerived(VarList, index, afterRead); }

bool MxSNMPRequest::FilterRow(const std::string& condition) { return ::FilterRow(VarList, condition); }
