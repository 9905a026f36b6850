// The text checks of edits: which texts pass, which message each shows.
#include <gtest/gtest.h>

#include <string>

#include "framework/MxEditValidators.h"
#include "vcl/Testing.h"

namespace edit_validators_test {

namespace {

using vcl::testing::MessageBoxResponder;

constexpr const char* BadIp = "Please input a valid IP.";
constexpr const char* Bad60 = "Pleaase Input a Number between 60 and 1000000 or 0.";
constexpr const char* Bad64 = "Pleaase Input a Number between 64-10240000 or 0.";

struct CheckCase {
    const char* Name;
    bool (*Check)(TEdit*);
    const char* Text;
    bool Passes;
    const char* Message; // "" for a silent check
};

const CheckCase Cases[] = {
    {"ip", IsValidIPAddressEdit, "192.168.1.1", true, ""},
    {"ip", IsValidIPAddressEdit, "0.0.0.0", true, ""},
    {"ip", IsValidIPAddressEdit, "192.168.1", false, BadIp},
    {"ip", IsValidIPAddressEdit, "192.168.1.1.1", false, BadIp},
    {"ip", IsValidIPAddressEdit, "1.2.3.256", false, BadIp},
    {"ip", IsValidIPAddressEdit, "1..2.3", false, BadIp},
    {"ip", IsValidIPAddressEdit, "1.2.3.", false, BadIp},
    {"ip", IsValidIPAddressEdit, "1.2.3.-1", false, BadIp},
    {"ip", IsValidIPAddressEdit, "1.2.3.0001", true, ""},
    {"ip", IsValidIPAddressEdit, "192.168.1.000", true, ""},
    {"ip", IsValidIPAddressEdit, "10.1.1.0013", true, ""},
    {"ip", IsValidIPAddressEdit, "1.2.3.00000000004", false, BadIp},
    {"ip", IsValidIPAddressEdit, "1.2.3.4x", false, BadIp},
    {"ip", IsValidIPAddressEdit, "001.002.003.0004", true, ""},
    {"ip", IsValidIPAddressEdit, "10.10.10.10.1000", false, BadIp},
    {"multicast ip", IsValidMulticastIPEdit, "224.0.0.1", true, ""},
    {"multicast ip", IsValidMulticastIPEdit, "239.255.255.255", true, ""},
    {"multicast ip", IsValidMulticastIPEdit, "223.1.1.1", false, ""},
    {"multicast ip", IsValidMulticastIPEdit, "240.0.0.1", false, ""},
    {"ipv6", IsValidIPv6AddressEdit, "fe80000000000000020aBBfffeCC0001", true, ""},
    {"ipv6", IsValidIPv6AddressEdit, "fe80000000000000020abbfffecc000", false, ""},
    {"ipv6", IsValidIPv6AddressEdit, "fe80000000000000020abbfffecc00011", false, ""},
    {"ipv6", IsValidIPv6AddressEdit, "fe80:0000000000000020abbfffecc001", false, ""},
    {"multicast ipv6", IsValidMulticastIPv6Edit, "ff020000000000000000000000000001", true, ""},
    {"multicast ipv6", IsValidMulticastIPv6Edit, "fe800000000000000000000000000001", false, ""},
    {"mac", IsValidMacAddressEdit, "00-11-22-33-44-55", true, ""},
    {"mac", IsValidMacAddressEdit, "00.11.22.33.44.55", true, ""},
    {"mac", IsValidMacAddressEdit, "001122334455", true, ""},
    {"mac", IsValidMacAddressEdit, "001-11-22-33-44-55", false, ""},
    {"mac", IsValidMacAddressEdit, "00-11-22-33-44-555", false, ""},
    {"ip", IsValidIPAddressEdit, "00.1.2.3", true, ""},
    {"mac", IsValidMacAddressEdit, "00-11-22-33-44", false, ""},
    {"mac", IsValidMacAddressEdit, "0011223344", false, ""},
    {"mac", IsValidMacAddressEdit, "00-11-22-33-44-5", false, ""},
    {"mac", IsValidMacAddressEdit, "00-11-22-33-44-5G", false, ""},
    {"multicast mac", IsValidMulticastMacEdit, "01-00-5E-00-00-01", true, ""},
    {"multicast mac", IsValidMulticastMacEdit, "FF-FF-FF-FF-FF-FF", false, ""},
    {"multicast mac", IsValidMulticastMacEdit, "01-00-00-00-00-00", false, ""},
    {"multicast mac", IsValidMulticastMacEdit, "00-11-22-33-44-55", false, ""},
    {"multicast mac", IsValidMulticastMacEdit, "0a-00-5E-00-00-01", false, ""},
    {"unicast mac", IsValidUnicastMacEdit, "00-11-22-33-44-55", true, ""},
    {"unicast mac", IsValidUnicastMacEdit, "00-00-00-00-00-00", false, ""},
    {"unicast mac", IsValidUnicastMacEdit, "01-00-5E-00-00-01", false, ""},
    {"unicast mac", IsValidUnicastMacEdit, "0b-00-00-00-00-01", false, ""},
    {"mask", IsValidNetMaskEdit, "255.255.255.0", true, ""},
    {"mask", IsValidNetMaskEdit, "255.255.240.0", true, ""},
    {"mask", IsValidNetMaskEdit, "255.255.255.255", true, ""},
    {"mask", IsValidNetMaskEdit, "0.0.0.0", false, ""},
    {"mask", IsValidNetMaskEdit, "255.0.255.0", false, ""},
    {"mask", IsValidNetMaskEdit, "255.255.255.1", false, ""},
    {"mask", IsValidNetMaskEdit, "0.255.255.255", false, ""},
    {"mask", IsValidNetMaskEdit, "255.255.-1.0", false, ""},
    {"mask", IsValidNetMaskEdit, "255.255.255.000", true, ""},
    {"60-1000000", IsZeroOr60To1000000Edit, "0", true, ""},
    {"60-1000000", IsZeroOr60To1000000Edit, "60", true, ""},
    {"60-1000000", IsZeroOr60To1000000Edit, "1000000", true, ""},
    {"60-1000000", IsZeroOr60To1000000Edit, "59", false, Bad60},
    {"60-1000000", IsZeroOr60To1000000Edit, "1000001", false, Bad60},
    {"60-1000000", IsZeroOr60To1000000Edit, "-1", false, Bad60},
    {"60-1000000", IsZeroOr60To1000000Edit, "10000000000", false, Bad60},
    {"60-1000000", IsZeroOr60To1000000Edit, "4294967356", false, Bad60},
    {"60-1000000", IsZeroOr60To1000000Edit, "-", false, Bad60},
    {"60-1000000", IsZeroOr60To1000000Edit, "", false, Bad60},
    {"64-10240000", IsZeroOr64To10240000Edit, "0", true, ""},
    {"64-10240000", IsZeroOr64To10240000Edit, "64", true, ""},
    {"64-10240000", IsZeroOr64To10240000Edit, "10240000", true, ""},
    {"64-10240000", IsZeroOr64To10240000Edit, "63", false, Bad64},
    {"64-10240000", IsZeroOr64To10240000Edit, "10240001", false, Bad64},
    {"64-10240000", IsZeroOr64To10240000Edit, "-5", false, Bad64},
    {"64-10240000", IsZeroOr64To10240000Edit, "4294967360", false, Bad64},
    {"64-10240000", IsZeroOr64To10240000Edit, "-", false, Bad64},
};

TEST(EditValidatorsTest, EachCheckAcceptsItsTextsAndShowsOnlyItsOwnMessage) {
    TEdit edit(nullptr);
    for (const CheckCase& c : Cases) {
        SCOPED_TRACE(std::string(c.Name) + " \"" + c.Text + "\"");
        MessageBoxResponder boxes;
        boxes.allow("");
        edit.SetText(c.Text);
        EXPECT_EQ(c.Check(&edit), c.Passes);
        if (*c.Message) {
            ASSERT_EQ(boxes.count(), 1);
            EXPECT_EQ(boxes.last().text, c.Message);
        } else {
            EXPECT_EQ(boxes.count(), 0);
        }
    }
}

TEST(EditValidatorsTest, NormalizeHex4PadsValidTextsAndLeavesOthersAlone) {
    TEdit edit(nullptr);
    const struct {
        const char* Text;
        bool Passes;
        const char* After;
    } cases[] = {{"1a", true, "001A"},
                 {"beef", true, "BEEF"},
                 {"", true, "0000"},
                 {"12345", false, "12345"},
                 {"12G", false, "12G"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Text);
        edit.SetText(c.Text);
        EXPECT_EQ(NormalizeHex4Edit(&edit), c.Passes);
        EXPECT_EQ(edit.Text(), c.After);
    }
}

} // namespace

} // namespace edit_validators_test
