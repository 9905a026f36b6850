#include "simulator/ErrorStatus.h"

#include <array>
#include <charconv>

namespace kswsim {

namespace {

constexpr std::array<const char*, 19> kNames{
    "noError",
    "tooBig",
    "noSuchName",
    "badValue",
    "readOnly",
    "genErr",
    "noAccess",
    "wrongType",
    "wrongLength",
    "wrongEncoding",
    "wrongValue",
    "noCreation",
    "inconsistentValue",
    "resourceUnavailable",
    "commitFailed",
    "undoFailed",
    "authorizationError",
    "notWritable",
    "inconsistentName",
};

} // namespace

std::string errorStatusName(ErrorStatus status) {
    auto index = static_cast<size_t>(status);
    return index < kNames.size() ? kNames[index] : std::to_string(static_cast<int32_t>(status));
}

std::optional<ErrorStatus> errorStatusByName(std::string_view name) {
    for (size_t i = 0; i < kNames.size(); ++i)
        if (name == kNames[i])
            return static_cast<ErrorStatus>(i);
    int32_t number = 0;
    auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), number);
    if (name.empty() || ec != std::errc() || end != name.data() + name.size() || number < 0 ||
        number >= static_cast<int32_t>(kNames.size()))
        return std::nullopt;
    return static_cast<ErrorStatus>(number);
}

ErrorStatus toVersion1(ErrorStatus status, bool existingReadOnly) {
    switch (status) {
    case ErrorStatus::noError:
    case ErrorStatus::tooBig:
    case ErrorStatus::noSuchName:
    case ErrorStatus::badValue:
    case ErrorStatus::readOnly:
    case ErrorStatus::genErr:
        return status;
    case ErrorStatus::wrongValue:
    case ErrorStatus::wrongEncoding:
    case ErrorStatus::wrongType:
    case ErrorStatus::wrongLength:
    case ErrorStatus::inconsistentValue:
        return ErrorStatus::badValue;
    case ErrorStatus::notWritable:
        return existingReadOnly ? ErrorStatus::readOnly : ErrorStatus::noSuchName;
    case ErrorStatus::noAccess:
    case ErrorStatus::noCreation:
    case ErrorStatus::inconsistentName:
    case ErrorStatus::authorizationError:
        return ErrorStatus::noSuchName;
    default:
        return ErrorStatus::genErr;
    }
}

} // namespace kswsim
