#pragma once

// Records of the user-based security model. Byte strings whose contents
// are secret (passwords, keys) are wiped when their record goes away.

#include <vector>

class OctetStr;

using UsmBytes = std::vector<unsigned char>;

// Overwrites the bytes with zeros and empties the vector.
void usmWipe(UsmBytes& bytes);
// Overwrites the bytes of an octet string that held a secret.
void usmWipe(OctetStr& secret);

// Conversions between the library's octet strings and these byte strings.
UsmBytes usmBytesOf(const OctetStr& octets);
OctetStr usmOctetsOf(const UsmBytes& bytes);

// A registered user name with its passwords and protocols.
struct UsmPasswordEntry {
  UsmBytes userName;
  UsmBytes securityName;
  long authProtocol = 1;
  long privProtocol = 1;
  UsmBytes authPassword;
  UsmBytes privPassword;

  UsmPasswordEntry() = default;
  UsmPasswordEntry(const UsmPasswordEntry&) = default;
  UsmPasswordEntry(UsmPasswordEntry&&) = default;
  UsmPasswordEntry& operator=(const UsmPasswordEntry&) = default;
  UsmPasswordEntry& operator=(UsmPasswordEntry&&) = default;
  ~UsmPasswordEntry();
};

// A user with its keys for one authoritative engine (empty engine ID: a
// user known by name only, without keys).
struct UsmUser {
  UsmBytes engineID;
  UsmBytes userName;
  UsmBytes securityName;
  int authProtocol = 1;
  UsmBytes authKey;
  int privProtocol = 1;
  UsmBytes privKey;

  UsmUser() = default;
  UsmUser(const UsmUser&) = default;
  UsmUser(UsmUser&&) = default;
  UsmUser& operator=(const UsmUser&) = default;
  UsmUser& operator=(UsmUser&&) = default;
  ~UsmUser();
};

// The security state of one incoming message whose answer this engine has
// to secure: the names as received, and the user's protocols and keys once
// the user is known.
struct SecurityStateReference {
  UsmBytes userName;
  UsmBytes securityName;  // empty until the user is known
  bool securityNameKnown = false;
  UsmBytes securityEngineID;
  int authProtocol = 1;
  UsmBytes authKey;
  int privProtocol = 1;
  UsmBytes privKey;

  SecurityStateReference() = default;
  SecurityStateReference(const SecurityStateReference&) = delete;
  SecurityStateReference& operator=(const SecurityStateReference&) = delete;
  ~SecurityStateReference();
};
