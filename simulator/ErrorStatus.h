#pragma once
// Error statuses of SNMP responses and their SNMPv1 forms.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kswsim {

enum class ErrorStatus : int32_t {
    noError = 0,
    tooBig = 1,
    noSuchName = 2,
    badValue = 3,
    readOnly = 4,
    genErr = 5,
    noAccess = 6,
    wrongType = 7,
    wrongLength = 8,
    wrongEncoding = 9,
    wrongValue = 10,
    noCreation = 11,
    inconsistentValue = 12,
    resourceUnavailable = 13,
    commitFailed = 14,
    undoFailed = 15,
    authorizationError = 16,
    notWritable = 17,
    inconsistentName = 18,
};

std::string errorStatusName(ErrorStatus status);
// By name ("genErr") or number ("5").
std::optional<ErrorStatus> errorStatusByName(std::string_view name);

// The SNMPv1 status for a v2 status. `existingReadOnly` marks a write
// refused because the object exists but is read-only, which SNMPv1 calls
// readOnly; every other status maps as the v1/v2 coexistence rules say.
ErrorStatus toVersion1(ErrorStatus status, bool existingReadOnly);

} // namespace kswsim
