#include "framework/MxTypedFormat.h"

#include "framework/MxSNMPVarDef.h"

std::string TypedEditFormat(int32_t syntax, const std::string& format) {
    if (format.rfind("%s", 0) != 0)
        return format;
    const std::string options = format.substr(2);
    switch (syntax) {
    case SYN_MACADDRESS:
        return options.empty() ? "%h{l12f}" : "%h" + options;
    case SYN_OCTETSTR:
    case SYN_BITSTR:
        return "%h" + options;
    case SYN_INTEGER:
        return "%i" + options;
    case SYN_COUNTER:
    case SYN_GUAGE:
    case SYN_TIMETICKS:
    case SYN_UINTEGER:
    case SYN_COUNTER64:
        return "%u" + options;
    default:
        return format;
    }
}
