// The agent's address is resolved once for a text, not for every request.
#include <gtest/gtest.h>

#include "framework/MxDeviceAddress.h"
#include "framework/MxDeviceSettings.h"

namespace device_address_test {

namespace {

TEST(DeviceAddress, ANameIsResolvedOnceUntilTheSettingsChange) {
    ForgetDeviceAddress();
    const uint64_t before = DeviceAddressLookups();
    for (int request = 0; request < 5; ++request) {
        const UdpAddress& address = DeviceAddressOf("localhost", 161);
        ASSERT_TRUE(address.valid());
        EXPECT_EQ(std::string(address.get_printable()).rfind("127.0.0.1", 0), 0u);
    }
    EXPECT_EQ(DeviceAddressLookups(), before + 1);
    DeviceAddressOf("127.0.0.2", 161);
    EXPECT_EQ(DeviceAddressLookups(), before + 2);
    DeviceSettings.SetDefaults();
    DeviceAddressOf("127.0.0.2", 161);
    EXPECT_EQ(DeviceAddressLookups(), before + 3);
}

// The port goes with the address; another port alone looks nothing up.
TEST(DeviceAddress, TheAddressCarriesThePortGiven) {
    ForgetDeviceAddress();
    const uint64_t before = DeviceAddressLookups();
    EXPECT_STREQ(DeviceAddressOf("127.0.0.3", 161).get_printable(), "127.0.0.3/161");
    EXPECT_STREQ(DeviceAddressOf("127.0.0.3", 1161).get_printable(), "127.0.0.3/1161");
    EXPECT_EQ(DeviceAddressOf("127.0.0.3", 1161).get_port(), 1161);
    EXPECT_EQ(DeviceAddressLookups(), before + 1);
}

TEST(DeviceAddress, AnAddressThatIsNoneStaysInvalid) {
    ForgetDeviceAddress();
    EXPECT_FALSE(DeviceAddressOf("", 161).valid());
    EXPECT_FALSE(DeviceAddressOf("", 161).valid());
}

} // namespace

} // namespace device_address_test
