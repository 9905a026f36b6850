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
        UdpAddress address = DeviceAddressOf("localhost");
        ASSERT_TRUE(address.valid());
        EXPECT_EQ(std::string(address.get_printable()).rfind("127.0.0.1", 0), 0u);
    }
    EXPECT_EQ(DeviceAddressLookups(), before + 1);
    DeviceAddressOf("127.0.0.2");
    EXPECT_EQ(DeviceAddressLookups(), before + 2);
    DeviceSettings.SetDefaults();
    DeviceAddressOf("127.0.0.2");
    EXPECT_EQ(DeviceAddressLookups(), before + 3);
}

TEST(DeviceAddress, AnAddressThatIsNoneStaysInvalid) {
    ForgetDeviceAddress();
    EXPECT_FALSE(DeviceAddressOf("").valid());
    EXPECT_FALSE(DeviceAddressOf("").valid());
}

} // namespace

} // namespace device_address_test
