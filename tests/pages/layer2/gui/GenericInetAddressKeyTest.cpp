// The profile address tables of multicast VLAN groups key their rows by
// InetAddress ranges. A typed address is an IPv4 or an IPv6 one: typed a
// digit pair short or long it is refused by name, the dialog left open
// with what was typed, and nothing is written (it was cut to the dotted
// quad of its first octets, or sent under a length it did not carry). An
// address the switch holds, of whatever length, is listed as held and
// deleted at its own row.

#include <string>
#include <vector>

#include "ListChecks.h"
#include "pages/layer2/MulticastSnoopingPages.h"
#include "tests/gui/RowDialogFixture.h"

namespace generic_inet_address_key_test {

using namespace vcl::testing;

namespace {

constexpr const char* MldEntry = "1.3.6.1.4.1.64223.12.64.3.6.1";
constexpr const char* IgmpEntry = "1.3.6.1.4.1.64223.12.64.3.3.1";
constexpr const char* MldHandler = "MulticastVLANGroupAddressTable2Click";
constexpr const char* IgmpHandler = "MulticastVLANGroupAddressTable1Click";

const std::string Start = "FF0E0000000000000000000000000101";
const std::string End = "FF0E00000000000000000000000001FF";
const std::string StartIds = "255.14.0.0.0.0.0.0.0.0.0.0.0.0.1.1";
const std::string EndIds = "255.14.0.0.0.0.0.0.0.0.0.0.0.0.1.255";
// The profile name "voice" as its instance codes it.
const std::string Voice = "5.118.111.105.99.101";

class ProfileAddressDialog : public guitest::RowDialogFixture {
protected:
    explicit ProfileAddressDialog(const std::string& extra = "") : RowDialogFixture(MulticastSnoopingPages(), extra) {}
    // The user fills the Add dialog: profile, address type (the option of
    // that index), start and end.
    void Fill(int type, const std::string& start, const std::string& end) {
        focus(EditOf(0));
        Type(0, "voice");
        selectItem(ComboOf(1), type);
        Type(2, start);
        Type(3, end);
    }
};

TEST_F(ProfileAddressDialog, AnIpv6RangeIsWrittenAtTheInstanceOfItsSixteenOctets) {
    Open(MldHandler, [&] { EXPECT_TRUE(Add([&] { Fill(2, Start, End); })); });
    EXPECT_EQ(Sets(MldEntry), std::vector<std::string>{"4." + Voice + ".2.16." + StartIds + ".16." + EndIds + "=4"});
}

TEST_F(ProfileAddressDialog, AnIpv4RangeIsWrittenAtTheInstanceOfItsFourOctets) {
    Open(IgmpHandler, [&] { EXPECT_TRUE(Add([&] { Fill(1, "239.9.9.1", "239.9.9.9"); })); });
    EXPECT_EQ(Sets(IgmpEntry), std::vector<std::string>{"4." + Voice + ".1.4.239.9.9.1.4.239.9.9.9=4"});
}

TEST_F(ProfileAddressDialog, AnAddressTypedADigitPairShortOrLongIsRefusedByName) {
    struct Case {
        const char* handler;
        const char* entry;
        int type;
        std::string start;
        std::string end;
        const char* refusal;
    } cases[] = {
        {MldHandler, MldEntry, 2, Start.substr(0, 30), End, "Address Start: Please input a valid IP."},
        {MldHandler, MldEntry, 2, Start, End + "01", "Address End: Please input a valid IP."},
        {IgmpHandler, IgmpEntry, 1, "EF090901" + std::string(22, '0'), "239.9.9.9",
         "Address Start: Please input a valid IP."},
        {IgmpHandler, IgmpEntry, 1, "239.9.9.1", "0A14", "Address End: Please input a valid IP."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.refusal);
        MessageBoxResponder boxes;
        boxes.expect(c.refusal, mrOk, 2);
        Open(c.handler, [&] {
            EXPECT_FALSE(Add([&] {
                Fill(c.type, c.start, c.end);
                click(panel->EditsPanel->HostPanel()->CtrlBtnPanel->SetCheckedBtn);
                EXPECT_EQ(EditOf(2)->Text(), c.start);
                EXPECT_EQ(EditOf(3)->Text(), c.end);
            }));
        });
        EXPECT_EQ(boxes.texts(), (std::vector<std::string>{c.refusal, c.refusal}));
        EXPECT_TRUE(Sets(c.entry).empty());
    }
}

// A range whose start the switch holds as three octets and whose end as
// twenty (an IPv6 address and its zone).
const std::string HeldRow = "4." + Voice + ".16.3.10.20.30.20." + EndIds + ".0.0.4.210";

class HeldProfileAddress : public ProfileAddressDialog {
protected:
    HeldProfileAddress() : ProfileAddressDialog(std::string(MldEntry) + ".4." + HeldRow.substr(2) + " Integer 1\n") {}
};

TEST_F(HeldProfileAddress, IsListedAsHeldAndDeletedAtItsOwnRow) {
    MessageBoxResponder boxes;
    boxes.expect("Are you sure to delete it?");
    Open(MldHandler, [&] {
        TListView* list = Table()->ListViewPanel->ListView;
        int row = -1;
        for (int i = 0; i < list->Items()->Count(); ++i)
            if (guitest::CellText(list, i, 2) == "0A141E")
                row = i;
        ASSERT_GE(row, 0);
        EXPECT_EQ(guitest::CellText(list, row, 3), End + "000004D2");
        selectItem(list, row);
        click(Table()->CtrlBtnPanel->DeleteBtn);
        EXPECT_TRUE(WaitRead());
    });
    EXPECT_EQ(Sets(MldEntry), std::vector<std::string>{HeldRow + "=6"});
}

} // namespace

} // namespace generic_inet_address_key_test
