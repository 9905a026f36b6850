#pragma once
#include <memory>
#include <string>

#include "netlyx/smival.h"

enum addr_type {
  type_ip = 0,
  type_ipx = 1,
  type_udp = 2,
  type_ipxsock = 3,
  type_mac = 4,
  type_invalid = 5,
};

class GenAddress;

// Abstract base of the address classes. The raw address bytes live in a
// 40-byte buffer that the value record points at, so the BER coder sees
// them directly. An invalid address prints as the empty text.
class Address : public SnmpSyntax {
 public:
  Address(const Address& other);
  ~Address() override = default;

  bool valid() const override { return valid_flag_ != 0; }
  virtual operator const char*() const { return get_printable(); }
  Address* clone() const override = 0;
  virtual addr_type get_type() const = 0;
  virtual unsigned int hashFunction() const { return 0; }

  // Address byte i for i from 0 to 39; byte 0 for any other index.
  unsigned char& operator[](int i);
  unsigned char operator[](int i) const;

  static constexpr int kBufferSize = 40;
  static constexpr size_t kMaxTextLength = 80;

 protected:
  Address();
  Address& operator=(const Address& other);

  virtual bool parse_address(const char* text) = 0;
  virtual void format_output() = 0;

  // Leading blanks removed, cut at the first blank after them.
  static std::string trim_white_space(const char* text);
  // Parses the text into this address and rebuilds its printed form; for
  // the constructors from text, once the object is of its final class.
  void take_text(const char* text);
  // Points the value record at the buffer with the kind's syntax and length.
  void set_record(uint32_t syntax, uint32_t length);
  // Copies the value record's bytes of a valid source of the given syntax and
  // length into the buffer; false when the source does not qualify.
  bool take_bytes(const SnmpSyntax& source, uint32_t syntax, uint32_t length);

  int32_t valid_flag_ = 0;
  unsigned char address_buffer_[kBufferSize] = {};
  mutable std::string output_;
};

// IpAddress, syntax 64: an IPv4 address. Built from a dotted quad or from a
// host name that the resolver turns into one.
class IpAddress : public Address {
 public:
  IpAddress();
  IpAddress(const char* text);
  IpAddress(const IpAddress& other);
  IpAddress(const GenAddress& other);

  IpAddress& operator=(const IpAddress& other);
  SnmpSyntax& operator=(const SnmpSyntax& other) override;

  // The host name the address was resolved from, or that a reverse look-up
  // gives; status receives the resolver's last error (0 when none).
  const char* friendly_name(int& status);
  // ANDs the address with the mask when both are valid.
  IpAddress& mask(const IpAddress& ipmask);

  const char* get_printable() const override { return output_.c_str(); }
  uint32_t get_syntax() const override { return SMI_IPADDRESS; }
  IpAddress* clone() const override { return new IpAddress(*this); }
  addr_type get_type() const override { return type_ip; }

  // The four bytes of a strict dotted quad (each field "0" or 1 to 255 with
  // at most three digits); false for any other text.
  static bool parse_dotted_ipstring(const char* text, unsigned char bytes[4]);

 protected:
  bool parse_address(const char* text) override;
  void format_output() override;
  int addr_to_friendly();

  std::string friendly_name_;
  int friendly_status_ = 0;
};

// UdpAddress, syntax 4: an IPv4 address and a UDP port (network order).
// Texts "a.b.c.d:port" and "a.b.c.d/port" are read; it prints with '/'.
class UdpAddress : public IpAddress {
 public:
  UdpAddress();
  UdpAddress(const char* text);
  UdpAddress(const UdpAddress& other);
  UdpAddress(const IpAddress& other);
  UdpAddress(const GenAddress& other);

  UdpAddress& operator=(const UdpAddress& other);
  SnmpSyntax& operator=(const SnmpSyntax& other) override;

  void set_port(unsigned short port);
  unsigned short get_port() const;

  uint32_t get_syntax() const override { return SMI_OCTETS; }
  UdpAddress* clone() const override { return new UdpAddress(*this); }
  addr_type get_type() const override { return type_udp; }

 protected:
  bool parse_address(const char* text) override;
  void format_output() override;
};

// IpxAddress, syntax 4: network number (4 bytes) and node (6 bytes).
class IpxAddress : public Address {
 public:
  IpxAddress();
  IpxAddress(const char* text);
  IpxAddress(const IpxAddress& other);
  IpxAddress(const GenAddress& other);

  IpxAddress& operator=(const IpxAddress& other);
  SnmpSyntax& operator=(const SnmpSyntax& other) override;

  bool get_hostid(class MacAddress& mac) const;

  const char* get_printable() const override { return output_.c_str(); }
  uint32_t get_syntax() const override { return SMI_OCTETS; }
  IpxAddress* clone() const override { return new IpxAddress(*this); }
  addr_type get_type() const override { return type_ipx; }

 protected:
  bool parse_address(const char* text) override;
  void format_output() override;
  static bool parse_ipx_text(const char* text, unsigned char bytes[10]);
};

// IpxSockAddress, syntax 4: an IPX address and a socket number.
class IpxSockAddress : public IpxAddress {
 public:
  IpxSockAddress();
  IpxSockAddress(const char* text);
  IpxSockAddress(const IpxSockAddress& other);
  IpxSockAddress(const IpxAddress& other);
  IpxSockAddress(const GenAddress& other);

  IpxSockAddress& operator=(const IpxSockAddress& other);
  SnmpSyntax& operator=(const SnmpSyntax& other) override;

  void set_socket(unsigned short socket);
  unsigned short get_socket() const;

  IpxSockAddress* clone() const override { return new IpxSockAddress(*this); }
  addr_type get_type() const override { return type_ipxsock; }

 protected:
  bool parse_address(const char* text) override;
  void format_output() override;
};

// MacAddress, syntax 4: six bytes, printed as "xx:xx:xx:xx:xx:xx".
class MacAddress : public Address {
 public:
  MacAddress();
  MacAddress(const char* text);
  MacAddress(const MacAddress& other);
  MacAddress(const GenAddress& other);

  MacAddress& operator=(const MacAddress& other);
  SnmpSyntax& operator=(const SnmpSyntax& other) override;

  unsigned int hashFunction() const override;

  const char* get_printable() const override { return output_.c_str(); }
  uint32_t get_syntax() const override { return SMI_OCTETS; }
  MacAddress* clone() const override { return new MacAddress(*this); }
  addr_type get_type() const override { return type_mac; }

 protected:
  bool parse_address(const char* text) override;
  void format_output() override;
  friend class IpxAddress;
};

// Holds any one address kind (a copy it owns), or nothing. From text it
// tries IPX socket, IPX, UDP (port not 0), IPv4, MAC in that order.
class GenAddress : public Address {
 public:
  GenAddress();
  GenAddress(const char* text);
  GenAddress(const Address& other);
  GenAddress(const GenAddress& other);

  GenAddress& operator=(const GenAddress& other);
  SnmpSyntax& operator=(const SnmpSyntax& other) override;

  // The held address, or null.
  const Address* held() const { return address_.get(); }

  const char* get_printable() const override;
  uint32_t get_syntax() const override;
  GenAddress* clone() const override { return new GenAddress(*this); }
  addr_type get_type() const override;

 protected:
  bool parse_address(const char* text) override;
  void format_output() override {}

 private:
  void hold(Address* address);

  std::unique_ptr<Address> address_;
};

bool operator==(const Address& a, const Address& b);
bool operator!=(const Address& a, const Address& b);
bool operator<(const Address& a, const Address& b);
bool operator<=(const Address& a, const Address& b);
bool operator>(const Address& a, const Address& b);
bool operator>=(const Address& a, const Address& b);
bool operator==(const Address& a, const char* b);
bool operator!=(const Address& a, const char* b);
bool operator<(const Address& a, const char* b);
bool operator<=(const Address& a, const char* b);
bool operator>(const Address& a, const char* b);
bool operator>=(const Address& a, const char* b);
