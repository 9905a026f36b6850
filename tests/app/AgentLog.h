#pragma once
// kswsim's request log as the agent answered it, read a part at a time as
// the log grows: the sets, each binding with its type, value and octets and
// the error status; or every request with its bindings and error status.

#include <cstddef>
#include <string>
#include <vector>

#include "tests/gui/PageAgent.h"

namespace apptest {

struct SetBinding {
    std::string oid;
    std::string type;  // the agent's type name: "Integer", "OctetString", "Gauge32", ...
    std::string value; // as logged: octets outside printable text escaped as \u00XX
    std::string hex;   // the octets in hex, for octet strings
    guitest::LoggedBinding Logged() const { return {oid, value, hex}; }
};

// Whether an error status refuses a value for its syntax: its type, its
// size, or a number outside its range or enumeration.
bool RefusedForSyntax(const std::string& status);

struct LoggedSet {
    std::vector<SetBinding> bindings;
    std::string status; // "noError", "wrongLength", ...
    int index = 0;      // of the refused binding, from 1

    bool Taken() const { return status == "noError"; }
    // The agent refused a value for its syntax: its type, its size, or a
    // number outside its range or enumeration.
    bool RefusedForSyntax() const;
    // "oid=value ..." and, when refused, how.
    std::string Text() const;
};

class SetLog {
public:
    explicit SetLog(std::string path) : path_(std::move(path)) {}
    // The sets logged since the last call (or since the log began).
    std::vector<LoggedSet> New();
    // Passes over what the log holds now.
    void SkipToEnd();

private:
    std::string path_;
    size_t read_ = 0; // bytes of whole lines read
};

struct LoggedRequest {
    std::string pdu;       // "get", "get-next", "get-bulk", "set"
    std::string community; // empty for an SNMPv3 user
    std::vector<guitest::LoggedBinding> bindings;
    std::string errorStatus; // "noError" when answered without one
    bool Refused() const { return errorStatus != "noError"; }
};

class RequestLog {
public:
    explicit RequestLog(std::string path) : path_(std::move(path)) {}
    // The requests logged since the last call (or since the log began).
    std::vector<LoggedRequest> New();
    // Passes over what the log holds now.
    void SkipToEnd();

private:
    std::string path_;
    size_t read_ = 0; // bytes of whole lines read
};

} // namespace apptest
