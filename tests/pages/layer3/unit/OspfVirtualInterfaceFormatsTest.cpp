// The OSPF Virtual Interface Table types its two index rows, the area and
// the neighbour, as addresses checked as such, not as free texts.
#include <gtest/gtest.h>

#include <string>

#include "pages/layer3/RipOspfPages.h"

namespace ospf_virtual_interface_formats_test {

namespace {

TEST(OspfVirtualInterfaceFormats, TheIndexRowsAreCheckedAddresses) {
    const GenericPageEntry* page = nullptr;
    for (const GenericPageEntry& entry : RipOspfPages().genericPages)
        if (std::string(entry.handler) == "VirtualInterfaceTable1Click")
            page = &entry;
    ASSERT_NE(page, nullptr);
    int checked = 0;
    for (const ColumnFormat& format : page->panel.formats)
        if (format.position < 2) {
            EXPECT_EQ(std::string(format.format), "%s{I}") << format.position;
            ++checked;
        }
    EXPECT_EQ(checked, 2);
}

} // namespace

} // namespace ospf_virtual_interface_formats_test
