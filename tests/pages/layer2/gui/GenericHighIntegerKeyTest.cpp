// A generic table whose integer key the switch holds at 2^31 or more: the
// list shows the row's own number, never a negative one, and the Edit
// dialog of that row writes at its instance; Escape and Close after typing
// write nothing.

#include <algorithm>
#include <string>
#include <vector>

#include "pages/layer2/DeviceTunnelPtpPages.h"
#include "tests/gui/RowDialogFixture.h"

namespace generic_high_integer_key_test {

using namespace vcl::testing;

const std::string PortSettings = "1.3.6.1.4.1.64223.12.24.3.1.1";
constexpr int UserDefinedRow = 4;

// A row of the PoE port settings at the key.
std::string PortSettingsRow(const std::string& key) {
    return PortSettings + ".2." + key + " Integer 2\n" + PortSettings + ".3." + key + " Integer 1\n" + PortSettings +
           ".4." + key + " Integer 5\n" + PortSettings + ".5." + key + " Integer 30000\n" + PortSettings + ".6." + key +
           " OctetString \"\"\n";
}

class PoePortSettingsAtHighKeys : public guitest::RowDialogFixture {
protected:
    PoePortSettingsAtHighKeys()
        : RowDialogFixture(DeviceTunnelPtpPages(), PortSettingsRow("2147483648") + PortSettingsRow("3000000000") +
                                                       PortSettingsRow("4294967295")) {}

    // The key cells of the list, in its order.
    std::vector<std::string> Keys() {
        const CellLines cells = PanelCells(*panel);
        std::vector<std::string> keys;
        for (size_t row = 1; row < cells.size(); ++row)
            keys.push_back(cells[row].at(0));
        return keys;
    }
    int RowOfKey(const std::string& key) {
        const std::vector<std::string> keys = Keys();
        const auto found = std::find(keys.begin(), keys.end(), key);
        return found == keys.end() ? -1 : static_cast<int>(found - keys.begin());
    }
};

TEST_F(PoePortSettingsAtHighKeys, TheListShowsEachKeyAsTheNumberTheSwitchHolds) {
    Open("PortControl2Click", [&] {
        const std::vector<std::string> keys = Keys();
        ASSERT_GE(keys.size(), 3U);
        EXPECT_EQ(std::vector<std::string>(keys.end() - 3, keys.end()),
                  (std::vector<std::string>{"2147483648", "3000000000", "4294967295"}));
    });
}

TEST_F(PoePortSettingsAtHighKeys, EditWritesAtTheRowsOwnInstance) {
    for (const std::string key : {"2147483648", "3000000000", "4294967295"}) {
        SCOPED_TRACE(key);
        Open("PortControl2Click", [&] {
            const int row = RowOfKey(key);
            ASSERT_GE(row, 0);
            EXPECT_TRUE(Edit(row, [&] {
                EXPECT_EQ(EditOf(0)->Text(), key);
                TypeTicked(UserDefinedRow, "15400");
            }));
        });
    }
    EXPECT_EQ(Sets(PortSettings),
              (std::vector<std::string>{"5.2147483648=15400", "5.3000000000=15400", "5.4294967295=15400"}));
}

TEST_F(PoePortSettingsAtHighKeys, EscapeAndCloseAfterTypingWriteNothing) {
    Open("PortControl2Click", [&] {
        const int row = RowOfKey("3000000000");
        ASSERT_GE(row, 0);
        selectItem(Table()->ListViewPanel->ListView, row);
        whileModal([&] { click(Table()->CtrlBtnPanel->EditBtn); },
                   [&](TForm& dialog) {
                       TypeTicked(UserDefinedRow, "15400");
                       EXPECT_TRUE(pressKeyAtFocus(VK_ESCAPE));
                       // The dialog has no cancel button: Escape closes it
                       // as its title bar's close box does.
                       EXPECT_NE(dialog.ModalResult(), mrNone);
                       if (dialog.ModalResult() == mrNone)
                           click(panel->EditsPanel->HostPanel()->CtrlBtnPanel->CloseBtn);
                   });
        EXPECT_TRUE(WaitRead());
    });
    EXPECT_TRUE(Sets(PortSettings).empty());
}

} // namespace generic_high_integer_key_test
