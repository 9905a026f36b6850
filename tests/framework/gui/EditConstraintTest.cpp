// The edit-format language: parsing, the change filter, the exit check,
// focus moves and the vetoes of a page's own handlers.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ErrorCode.h"
#include "framework/MxEditConstraint.h"
#include "framework/MxEditValidators.h"
#include "vcl/Testing.h"

namespace edit_constraint_test {

namespace {

using namespace vcl::testing;

class EditConstraintTest : public ::testing::Test {
protected:
    void SetUp() override {
        form = std::make_unique<TForm>(nullptr);
        form->SetBounds(0, 0, 300, 200);
        for (int i = 0; i < 3; ++i) {
            edits[i] = new TEdit(form.get());
            edits[i]->SetParent(form.get());
            edits[i]->SetBounds(10, 10 + 30 * i, 120, 24);
            edits[i]->SetTabOrder(i);
        }
        form->Show();
        set = std::make_unique<MxEditConstraint>(form.get(), true);
    }

    // Leaves the edit holding `text`, typed by the user. Returns the texts
    // of the boxes shown.
    std::vector<std::string> Leave(TEdit* edit, const std::string& text) {
        MessageBoxResponder boxes;
        boxes.allow("");
        focus(edit);
        edit->SelectAll();
        typeText(edit, text);
        EXPECT_EQ(edit->Text(), text) << "the user cannot type this text";
        focus(edits[2]);
        return boxes.texts();
    }

    // Enters the edit and leaves it without typing; the texts of the boxes shown.
    std::vector<std::string> PassThrough(TEdit* edit) {
        MessageBoxResponder boxes;
        boxes.allow("");
        focus(edit);
        focus(edits[2]);
        return boxes.texts();
    }

    std::unique_ptr<TForm> form;
    TEdit* edits[3] = {};
    std::unique_ptr<MxEditConstraint> set;
};

TEST_F(EditConstraintTest, MalformedFormatsRaiseTheFormatErrorAndLeaveTheEditAlone) {
    const char* bad[] = {"%i{l4n1}", "%q",      "%n",    "%i{l}", "%i{n1", "i",     "%",
                         "%i{n1-2}", "%s{Il4}", "%s{w}", "%s{e}", "%i{y}", "%i{x}", "%s}"};
    for (const char* format : bad) {
        SCOPED_TRACE(format);
        EXPECT_EQ(CodeOf([&] { set->Add(format, edits[0]); }), -2);
        EXPECT_EQ(FindConstraint(set.get(), edits[0]), nullptr);
    }
    try {
        set->Add("%q", edits[0]);
    } catch (const MxException& e) {
        EXPECT_EQ(e.Message(), " Bad format specifier of edit's constraint!");
    }
}

TEST_F(EditConstraintTest, FormatsFillTheRecord) {
    int width = 0;
    auto r = MxEditConstraint::ParseFormat("%i{n1x4094l4}", width);
    EXPECT_EQ(r.Type, 'i');
    EXPECT_EQ(r.Min, 1);
    EXPECT_EQ(r.Max, 4094);
    EXPECT_EQ(r.MaxLength, 4);
    r = MxEditConstraint::ParseFormat("%n,{l8afn}", width);
    EXPECT_EQ(r.Delimiter, ',');
    EXPECT_EQ(r.LengthFlags, LF_ADVANCE | LF_FIXED | LF_NOT_EMPTY);
    EXPECT_EQ(r.Max, 4294967295.0);
    r = MxEditConstraint::ParseFormat("%s{w80IZ}", width);
    EXPECT_EQ(width, 80);
    EXPECT_EQ(r.AddressKind, AK_IPV4);
    EXPECT_FALSE(r.HasCheck) << "the character after I is its suffix";
    const std::pair<const char*, uint8_t> kinds[] = {{"%s{Im}", AK_MULTICAST_IPV4},  {"%s{I6}", AK_IPV6},
                                                     {"%s{I6m}", AK_MULTICAST_IPV6}, {"%s{M}", AK_MAC},
                                                     {"%s{Mm}", AK_MULTICAST_MAC},   {"%s{Mu}", AK_UNICAST_MAC}};
    for (const auto& [format, kind] : kinds)
        EXPECT_EQ(MxEditConstraint::ParseFormat(format, width).AddressKind, kind) << format;
    r = MxEditConstraint::ParseFormat("%f", width);
    EXPECT_EQ(r.Min, 2.2250738585072014e-308);
    EXPECT_EQ(MxEditConstraint::ParseFormat("%s{e/}", width).ExitChar, '/');
}

TEST_F(EditConstraintTest, AttachingSetsLengthWidthAndHandlers) {
    set->Add("%i{n1x4094l4w77}", edits[0]);
    EXPECT_EQ(edits[0]->MaxLength(), 4);
    EXPECT_EQ(edits[0]->Width(), 77);
    typeText(edits[0], "123456");
    EXPECT_EQ(edits[0]->Text(), "1234");
}

// The program's texts and the user's typing are filtered alike, but for a
// leading minus: the user types one only where the range has negative
// numbers, while a number the program puts in keeps it, in a signed edit or
// an unsigned one (the switch's -1 for "no limit" stays -1).
TEST_F(EditConstraintTest, TheChangeFilterRemovesEachRejectedCharacterWithOneBeep) {
    const struct {
        const char* Format;
        const char* Text;
        bool Typed;
        const char* After;
        int Beeps;
    } cases[] = {
        {"%i{n1x4094l4}", "12a", false, "12", 1},
        {"%h{l8}", "1g", false, "1", 1},
        {"%h{l8}", "1x2y", false, "12", 2},
        {"%h", "aF09", false, "aF09", 0},
        {"%u", "-5", false, "-5", 0},
        {"%u", "-2147483648", false, "-2147483648", 0},
        {"%u", "-5", true, "5", 1},
        {"%u", "5-", false, "5", 1},
        {"%i", "-5", false, "-5", 0},
        {"%i", "5-", false, "5", 1},
        {"%i{n-1x7l2}", "-1", false, "-1", 0},
        {"%i{n-1x7l2}", "-1", true, "-1", 0},
        {"%f{n-5x5}", "-1.2.3", false, "-1.23", 1},
        {"%i{n1x4094l4}", "-5", true, "5", 1},
        {"%f", "-1.5", true, "1.5", 1},
        {"%i{n0x3328l4}", "x-1", true, "1", 2},
        {"%i{n0x3328l4}", "-1", false, "-1", 0},
        {"%f{n0x5}", "-1.5", false, "-1.5", 0},
        {"%i{n0x3328l4}", "-1x", false, "-1", 1},
        {"%n,", ",1,,2", false, "1,2", 2},
        {"%n.", "1.2", false, "1.2", 0},
        {"%s", "any text!", false, "any text!", 0},
        {"%i", "(NOTDONE)", false, "(NOTDONE)", 0},
        {"%u", "(NULL)", false, "(NULL)", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.Format) + " " + c.Text + (c.Typed ? " typed" : ""));
        set->Add(c.Format, edits[0]);
        const int before = beepCount();
        if (c.Typed)
            typeText(edits[0], c.Text);
        else
            edits[0]->SetText(c.Text);
        EXPECT_EQ(edits[0]->Text(), c.After);
        EXPECT_EQ(beepCount() - before, c.Beeps);
        set->Remove(edits[0]);
        edits[0]->SetText("");
    }
}

// A write that refuses a number its object's type cannot hold names the
// numbers it takes: those of the edit's range that the type holds too.
TEST_F(EditConstraintTest, ARefusalForTheTypeNamesTheNumbersBothTake) {
    const struct {
        const char* Format;
        double Low;
        double High;
        const char* Message;
    } cases[] = {
        {"%u", -2147483648.0, 2147483647.0, " Please enter a number between 0 and 2147483647!"},
        {"%i{n1x4094}", 0, 4294967295.0, " Please enter a number between 1 and 4094!"},
        {"%i", 0, 2147483647.0, " Please enter a number between 0 and 2147483647!"},
        {"%s{l4}", 0, 4294967295.0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Format);
        set->Add(c.Format, edits[0]);
        EXPECT_EQ(set->RefusalMessage(edits[0], c.Low, c.High), c.Message);
        set->Remove(edits[0]);
    }
}

TEST_F(EditConstraintTest, TypingALetterIntoANumberBeepsAndKeepsTheText) {
    set->Add("%i{n1x4094l4}", edits[0]);
    const int before = beepCount();
    typeText(edits[0], "12x");
    EXPECT_EQ(edits[0]->Text(), "12");
    EXPECT_EQ(beepCount() - before, 1);
}

TEST_F(EditConstraintTest, TheExitCheckRejectsWithTheMessageOfTheFormat) {
    const std::string longText(31, 'a');
    const struct {
        const char* Format;
        std::string Text;
        const char* Message; // nullptr: accepted
    } cases[] = {
        {"%i{n1x4094l4}", "0", " Please enter a number between 1 and 4094!"},
        {"%i{n1x4094l4}", "4094", nullptr},
        {"%i{n1x4094l4}", "", nullptr},
        {"%i", "-", " Please enter a number between -2147483648 and 2147483647!"},
        {"%i{n-1x7l2}", "-", " Please enter a number between -1 and 7!"},
        {"%i{n-1x7l2}", "-1", nullptr},
        {"%f{n-5x5}", "-.", " Please enter a number between -5 and 5!"},
        {"%s{l32f}", longText, " Please enter a string whose length is 32!"},
        {"%s{l32f}", "", nullptr},
        {"%h{l4f}", "12", " Please enter a hex string whose length is 4!"},
        {"%s{l4n}", "", " Empty value is not allowed!"},
        {"%s{I}", "1.2.3.256", "Please input a valid IP."},
        {"%s{I}", "1.2.3.4", nullptr},
        {"%s{Im}", "1.2.3.4", " Please enter a valid multicast IP address!"},
        {"%s{I6}", std::string(31, 'a'), " Please enter a valid IPV6 address!"},
        {"%s{I6m}", std::string(32, 'a'), " Please enter a valid multicast IPV6 address!"},
        {"%s{M}", "00-11-22", " Please enter a valid MAC address!"},
        {"%s{Mm}", "00-11-22-33-44-55", " Please enter a valid multicast MAC address!"},
        {"%s{Mu}", "01-00-5E-00-00-01", " Please enter a valid unicast MAC address!"},
        {"%s{Mu}", "00-11-22-33-44-55", nullptr},
        {"%n,{n1x4094}", "1,4095",
         " Please enter a delimited number string with delimiter ','.\n"
         "Here,each number is between 1 and 4094!"},
        {"%n,{n1x4094}", "1,",
         " Please enter a delimited number string with delimiter ','.\n"
         "Here,each number is between 1 and 4094!"},
        {"%n,{n1x4094}", "1,4094", nullptr},
        {"%n.", "0.4294967295", nullptr},
        {"%n.", "4294967296",
         " Please enter a delimited number string with delimiter '.'.\n"
         "Here,each number is between 0 and 4294967295!"},
        {"%n.", "99999999999999999999",
         " Please enter a delimited number string with delimiter '.'.\n"
         "Here,each number is between 0 and 4294967295!"},
        {"%n,{l2}", "1,2,3",
         " Please enter a delimited number string with delimiter ','.\n"
         "Here,the count of the number is less than 2!"},
        {"%n,{l2}", "1,2", nullptr},
        {"%s{l4}", "abcde", " Please enter a string whose length is less than 4!"},
        {"%h{l2}", "abc", " Please enter a hex string whose length is less than 2!"},
        {"%n,{l3f}", "1",
         " Please enter a delimited number string with delimiter ','.\n"
         "Here,the count of the number is equal to 3!"},
        {"%f", "0", " Please enter a number between 2.2250738585072e-308 and 1.79769313486232e+308!"},
        {"%f", "1.5", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.Format) + " \"" + c.Text + "\"");
        set->Add(c.Format, edits[0]);
        set->SaveText(edits[0]);
        std::vector<std::string> boxes;
        if (edits[0]->MaxLength() == 0 || static_cast<int>(c.Text.size()) <= edits[0]->MaxLength()) {
            boxes = Leave(edits[0], c.Text);
        } else {
            // Longer than the user can type: a text the edit held before
            // its format came, which the format never accepted.
            set->Remove(edits[0]);
            edits[0]->SetText(c.Text);
            set->Add(c.Format, edits[0]);
            boxes = PassThrough(edits[0]);
        }
        if (c.Message) {
            ASSERT_EQ(boxes.size(), 1u);
            EXPECT_EQ(boxes[0], c.Message);
            EXPECT_EQ(edits[0]->Text(), "") << "the last accepted text comes back";
            EXPECT_TRUE(edits[0]->Focused()) << "the focus comes back";
        } else {
            EXPECT_TRUE(boxes.empty());
            EXPECT_EQ(edits[0]->Text(), c.Text);
        }
        set->Remove(edits[0]);
        edits[0]->SetText("");
    }
}

TEST_F(EditConstraintTest, ARejectedTextGivesWayToTheLastAcceptedOne) {
    set->Add("%i{n1x4094l4}", edits[0]);
    EXPECT_TRUE(Leave(edits[0], "100").empty());
    EXPECT_EQ(Leave(edits[0], "0").size(), 1u);
    EXPECT_EQ(edits[0]->Text(), "100");
}

// An edit the user emptied and left holds nothing to put back: a refused
// text after it leaves the edit empty, never the value erased before.
TEST_F(EditConstraintTest, ARejectedTextGivesWayToTheEditTheUserEmptied) {
    set->Add("%i{n1x4094l4}", edits[0]);
    EXPECT_TRUE(Leave(edits[0], "30").empty());
    typeOver(edits[0], "");
    focus(edits[2]);
    EXPECT_EQ(Leave(edits[0], "0").size(), 1u);
    EXPECT_EQ(edits[0]->Text(), "");
}

// A text the program puts in (a row shown, an entry emptied) is what a
// refused text gives way to from then on: never an older one, such as the
// value of a row shown before.
TEST_F(EditConstraintTest, ARejectedTextGivesWayToTheLastTextTheProgramPutIn) {
    set->Add("%i{n1x4094l4}", edits[0]);
    edits[0]->SetText("10");
    for (const char* put : {"200", "", "", "7"}) {
        SCOPED_TRACE(std::string("put in \"") + put + "\"");
        edits[0]->SetText(put);
        EXPECT_EQ(Leave(edits[0], "5000").size(), 1u);
        EXPECT_EQ(edits[0]->Text(), put);
    }
    // The set's own filter and check put texts in too: those are no
    // program texts.
    EXPECT_TRUE(Leave(edits[0], "12").empty());
    EXPECT_EQ(Leave(edits[0], "9999").size(), 1u);
    EXPECT_EQ(edits[0]->Text(), "12");
}

// A value the program shows (one the switch holds) that its format or check
// would refuse does not hold a user who only passes through the edit, nor
// one who typed and was refused: it is no input of theirs. Typed, the same
// refusal comes as ever.
TEST_F(EditConstraintTest, ATextTheProgramPutInPassesUntilTheUserChangesIt) {
    const struct {
        const char* format;
        bool (*check)(TEdit*);
        const char* shown;
        const char* typed;
        const char* message;
    } cases[] = {
        {"%i{n100x255l3}", nullptr, "60", "99", " Please enter a number between 100 and 255!"},
        {"%i{Z}", IsZeroOr60To1000000Edit, "30", "31", "Pleaase Input a Number between 60 and 1000000 or 0."},
        {"%s{l4}", nullptr, "abcdef", "", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.format);
        if (c.check)
            set->AddValidated(c.format, edits[0], c.check);
        else
            set->Add(c.format, edits[0]);
        edits[0]->SetText(c.shown);
        EXPECT_TRUE(PassThrough(edits[0]).empty());
        EXPECT_TRUE(edits[2]->Focused());
        EXPECT_TRUE(set->Validate(edits[0])) << "a write takes it as shown";
        if (c.message) {
            EXPECT_EQ(Leave(edits[0], c.typed), std::vector<std::string>{c.message});
            EXPECT_EQ(edits[0]->Text(), c.shown);
            EXPECT_TRUE(PassThrough(edits[0]).empty()) << "the refused user is not held by the value shown";
        }
        EXPECT_EQ(edits[0]->Text(), c.shown);
        set->Remove(edits[0]);
        edits[0]->SetText("");
    }
}

TEST_F(EditConstraintTest, ACheckFunctionDecidesAloneAndMayRewriteTheText) {
    set->AddValidated("%s{Z}", edits[0], NormalizeHex4Edit);
    EXPECT_TRUE(Leave(edits[0], "1a").empty());
    EXPECT_EQ(edits[0]->Text(), "001A");
    EXPECT_EQ(Leave(edits[0], "12G"),
              std::vector<std::string>{" Please enter a hex string whose length is less than 4!"})
        << "a shared check that shows no message of its own is not left silent";
    EXPECT_EQ(edits[0]->Text(), "001A");
}

// A refusal always says why: the shared checks that show no message get the
// framework's words for what they check; a check that speaks for itself is
// not doubled.
TEST_F(EditConstraintTest, EveryCheckFunctionsRefusalSaysWhy) {
    struct Case {
        bool (*check)(TEdit*);
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {IsValidIPv6AddressEdit, "FE80::ABCD", " Please enter a valid IPV6 address!"},
        {IsValidIPv6AddressEdit, "FE80000000000000000000000000ABC", " Please enter a valid IPV6 address!"},
        {IsValidMulticastIPv6Edit, "FE800000000000000000000000000001", " Please enter a valid multicast IPV6 address!"},
        {IsValidMulticastIPEdit, "10.1.1.1", " Please enter a valid multicast IP address!"},
        {IsValidMacAddressEdit, "00-1B-7A-43-", " Please enter a valid MAC address!"},
        {IsValidNetMaskEdit, "255.0.255.0", "Please enter a valid Mask address"},
        {IsValidIPAddressEdit, "300.1.1.1", "Please input a valid IP."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        set->AddValidated("%s{Z}", edits[0], c.check);
        EXPECT_EQ(Leave(edits[0], c.text), std::vector<std::string>{c.message});
        EXPECT_EQ(edits[0]->Text(), "");
        set->Remove(edits[0]);
        edits[0]->SetText("");
    }
}

TEST_F(EditConstraintTest, AutoAdvanceAndTheExitCharacterMoveTheFocusOn) {
    set->AddFormat("%i{n6x40l2a}%s{e/}", {edits[0], edits[1]});
    typeText(edits[0], "12");
    Application->ProcessMessages();
    EXPECT_TRUE(edits[1]->Focused());
    typeText(edits[1], "ab/");
    Application->ProcessMessages();
    EXPECT_EQ(edits[1]->Text(), "ab");
    EXPECT_TRUE(edits[2]->Focused());
}

// Values the program shows (a read on opening) leave the focus where it is,
// in another control or in the filled edit itself.
TEST_F(EditConstraintTest, TextsTheProgramSetsNeverMoveTheFocus) {
    set->AddFormat("%i{n6x40l2a}%s{e/}", {edits[0], edits[1]});
    for (TEdit* focused : {edits[2], edits[0], edits[1]}) {
        SCOPED_TRACE(focused->Top());
        focus(focused);
        edits[0]->SetText(edits[0]->Text() == "12" ? "34" : "12");
        edits[1]->SetText("c/d");
        Application->ProcessMessages();
        EXPECT_EQ(edits[1]->Text(), "cd");
        EXPECT_TRUE(focused->Focused());
    }
}

TEST_F(EditConstraintTest, APageChangeHandlerVetoesTheAdvance) {
    int changes = 0;
    edits[0]->OnChange = [&](TObject*) {
        ++changes;
        edits[0]->Tag = -1;
    };
    set->Add("%i{l2a}", edits[0]);
    typeText(edits[0], "12");
    Application->ProcessMessages();
    EXPECT_EQ(changes, 2);
    EXPECT_TRUE(edits[0]->Focused());
}

TEST_F(EditConstraintTest, APageExitHandlerVetoesTheTextWithoutAFrameworkMessage) {
    bool veto = false;
    edits[0]->OnExit = [&](TObject*) { edits[0]->Tag = veto ? -1 : 0; };
    set->Add("%i{n1x100}", edits[0]);
    EXPECT_TRUE(Leave(edits[0], "7").empty());
    veto = true;
    EXPECT_TRUE(Leave(edits[0], "8").empty());
    EXPECT_EQ(edits[0]->Text(), "7");
}

TEST_F(EditConstraintTest, SeveralFormatsGoToSeveralEditsAndTooFewEditsAttachNothing) {
    EXPECT_EQ(CodeOf([&] { set->AddFormat("%i{l3}%h{l2}%s", {edits[0], edits[1]}); }), -2);
    EXPECT_EQ(FindConstraint(set.get(), edits[0]), nullptr);
    set->AddFormat("%i{l3}%h{l2}", {edits[0], edits[1]});
    EXPECT_EQ(FindConstraint(set.get(), edits[0])->Type, 'i');
    EXPECT_EQ(FindConstraint(set.get(), edits[1])->Type, 'h');
    EXPECT_EQ(edits[1]->MaxLength(), 2);
}

TEST_F(EditConstraintTest, RemoveAndReattachKeepTheEditsOwnEvents) {
    int own = 0;
    edits[0]->OnChange = [&](TObject*) { ++own; };
    set->Add("%i", edits[0]);
    set->Add("%h", edits[0]);
    EXPECT_EQ(set->Records.size(), 1u);
    edits[0]->SetText("a");
    EXPECT_EQ(own, 1);
    set->Remove(edits[0]);
    edits[0]->SetText("xyz");
    EXPECT_EQ(own, 2);
    EXPECT_EQ(edits[0]->Text(), "xyz");
}

TEST_F(EditConstraintTest, EditsOutlivingTheSetStayUsable) {
    set->Add("%i", edits[0]);
    set.reset();
    edits[0]->SetText("abc");
    EXPECT_EQ(edits[0]->Text(), "abc");
    focus(edits[0]);
    focus(edits[1]);
}

} // namespace

} // namespace edit_constraint_test
