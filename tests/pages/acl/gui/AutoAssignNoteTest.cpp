// Every ACL rule window tells under its access ID that 0 assigns one: the
// red note stands whole inside the box of the rule's keys.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "RuleWindowTest.h"

namespace auto_assign_note_test {

using namespace acltest;

namespace {

const TLabel* NoteIn(const TWinControl& parent) {
    for (int i = 0; i < parent.ControlCount(); ++i) {
        const TControl* control = parent.Controls(i);
        if (const auto* label = dynamic_cast<const TLabel*>(control); label && label->Caption() == "0 = auto_assign")
            return label;
        if (const auto* inner = dynamic_cast<const TWinControl*>(control))
            if (const TLabel* note = NoteIn(*inner))
                return note;
    }
    return nullptr;
}

class AutoAssignNoteTest : public RuleWindowTest {
public:
    AutoAssignNoteTest() : RuleWindowTest(EthernetRule, "") {}
};

TEST_F(AutoAssignNoteTest, TheNoteStandsInsideItsBox) {
    const struct {
        const char* name;
        const AclRuleLayout& layout;
    } windows[] = {
        {"Ethernet", EthernetRule},
        {"IPv4", IPv4Rule},
        {"IPv6", IPv6Rule},
        {"packet content", PacketContentRule},
        {"egress Ethernet", EgressEthernetRule},
        {"egress IPv4", EgressIPv4Rule},
        {"egress IPv6", EgressIPv6Rule},
        {"CPU Ethernet", CpuEthernetRule},
        {"CPU IPv4", CpuIPv4Rule},
        {"CPU IPv6", CpuIPv6Rule},
        {"CPU packet content", CpuPacketContentRule},
    };
    for (const auto& window : windows) {
        SCOPED_TRACE(window.name);
        auto opened = std::make_unique<TAclRuleForm>(nullptr, main, &window.layout);
        opened->Show();
        const TLabel* note = NoteIn(*opened);
        ASSERT_NE(note, nullptr);
        const TWinControl* box = note->Parent();
        EXPECT_GE(note->Left(), 0);
        EXPECT_LE(note->Left() + note->Width(), box->ClientWidth());
        EXPECT_LE(note->Top() + note->Height(), box->ClientHeight()) << "the box is " << box->Height() << " high";
        for (int i = 0; i < box->ControlCount(); ++i) {
            const TControl* other = box->Controls(i);
            if (other == note)
                continue;
            const bool apart =
                other->Top() >= note->Top() + note->Height() || other->Top() + other->Height() <= note->Top() ||
                other->Left() >= note->Left() + note->Width() || other->Left() + other->Width() <= note->Left();
            EXPECT_TRUE(apart || !other->Visible()) << "the note overlaps a control of the box";
        }
        EXPECT_TRUE(vcl::testing::onScreen(note));
        EXPECT_TRUE(vcl::testing::screenshot(
            opened.get(), guitest::ShotPath(std::string("AutoAssignNote") + window.layout.formCaption)));
    }
}

} // namespace

} // namespace auto_assign_note_test
