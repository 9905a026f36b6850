#include "framework/MxEditConstraint.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <string_view>
#include <utility>

#include "framework/MxException.h"
#include "framework/MxExpression.h"
#include "framework/MxMessages.h"
#include "framework/MxSNMPVarList.h"
#include "framework/MxText.h"
#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"

namespace {

constexpr int BadFormat = 2;

enum CommonMessage : int {
    CM_EMPTY = 3,
    CM_MAX_LENGTH = 4,
    CM_LENGTH = 5,
    CM_HEX_MAX_LENGTH = 6,
    CM_HEX_LENGTH = 7,
    CM_NUMBER_RANGE = 8,
    CM_LIST_MAX_COUNT = 9,
    CM_LIST_COUNT = 10,
    CM_LIST_RANGE = 11,
    CM_MULTICAST_IP = 20,
    CM_IPV6 = 21,
    CM_MULTICAST_IPV6 = 22,
    CM_MAC = 23,
    CM_MULTICAST_MAC = 24,
    CM_UNICAST_MAC = 25,
};

constexpr double UnsignedMax = 4294967295.0;

struct TypeBounds {
    char Type;
    double Min;
    double Max;
};

constexpr TypeBounds DefaultBounds[] = {
    {'i', -2147483648.0, 2147483647.0},
    {'u', 0, UnsignedMax},
    {'n', 0, UnsignedMax},
    {'f', 2.2250738585072014e-308, 1.7976931348623157e308},
    {'s', 2.2250738585072014e-308, 1.7976931348623157e308},
    {'h', 2.2250738585072014e-308, 1.7976931348623157e308},
};

bool IsMarker(const std::string& text) { return text == NotDone || text == NullValueText; }

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Characters in a UTF-8 text, as the edit counts them.
int CharacterCount(std::string_view text) {
    return static_cast<int>(std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

// Reads the options of a format's block into the record.
class OptionReader {
public:
    OptionReader(std::string_view options, _EditConstraint_s& record, int& width)
        : Options(options), Record(record), Width(width) {}

    void Read() {
        while (Pos < Options.size()) {
            const char option = Options[Pos++];
            switch (option) {
            case 'n':
                Record.Min = Number();
                break;
            case 'x':
                Record.Max = Number();
                break;
            case 'l':
                Record.MaxLength = Digits();
                LengthFlags();
                break;
            case 'w':
                Width = Digits();
                break;
            case 'I':
                Address();
                break;
            case 'M':
                Mac();
                break;
            case 'Z':
                Record.HasCheck = true;
                break;
            case 'e':
                if (Pos >= Options.size())
                    ThrowCommonError(BadFormat);
                Record.ExitChar = Options[Pos++];
                break;
            default:
                ThrowCommonError(BadFormat);
            }
        }
    }

private:
    std::string_view Run(const char* set) {
        const std::size_t start = Pos;
        while (Pos < Options.size() && Options[Pos] != '\0' && std::strchr(set, Options[Pos]))
            ++Pos;
        if (Pos == start)
            ThrowCommonError(BadFormat);
        return Options.substr(start, Pos - start);
    }

    // The run converted whole into a number of type T.
    template <class T> T Convert(const char* set) {
        const std::string_view run = Run(set);
        T value{};
        const auto [end, error] = std::from_chars(run.data(), run.data() + run.size(), value);
        if (error != std::errc() || end != run.data() + run.size())
            ThrowCommonError(BadFormat);
        return value;
    }

    double Number() { return Convert<double>("-0123456789."); }
    int32_t Digits() { return Convert<int32_t>("0123456789"); }

    void LengthFlags() {
        for (int count = 0; count < 3 && Pos < Options.size(); ++count, ++Pos) {
            const char flag = Options[Pos];
            if (flag == 'a')
                Record.LengthFlags |= LF_ADVANCE;
            else if (flag == 'f')
                Record.LengthFlags |= LF_FIXED;
            else if (flag == 'n')
                Record.LengthFlags |= LF_NOT_EMPTY;
            else
                return;
        }
    }

    // The position after I, I6 and M always holds the suffix letter; any
    // other character there is skipped.
    char Suffix() { return Pos < Options.size() ? Options[Pos++] : '\0'; }

    void Address() {
        const char suffix = Suffix();
        if (suffix == '6')
            Record.AddressKind = Suffix() == 'm' ? AK_MULTICAST_IPV6 : AK_IPV6;
        else
            Record.AddressKind = suffix == 'm' ? AK_MULTICAST_IPV4 : AK_IPV4;
    }

    void Mac() {
        const char suffix = Suffix();
        Record.AddressKind = suffix == 'm' ? AK_MULTICAST_MAC : suffix == 'u' ? AK_UNICAST_MAC : AK_MAC;
    }

    std::string_view Options;
    std::size_t Pos = 0;
    _EditConstraint_s& Record;
    int& Width;
};

// The first character of the text that the type does not admit, or npos.
// A minus the user types leads a number only where the range has negative
// numbers; one the program puts in stays, as the switch may hold a number
// such as -1 for "no limit" outside the range the user may type.
std::size_t FirstRejected(const _EditConstraint_s& record, const std::string& text, bool typed) {
    const bool minusAdmitted = record.Min < 0 || !typed;
    bool point = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        bool admitted = false;
        switch (record.Type) {
        case 's':
            admitted = true;
            break;
        case 'h':
            admitted = HexDigitValue(c) >= 0;
            break;
        case 'u':
            admitted = IsDigit(c) || (c == '-' && i == 0 && !typed);
            break;
        case 'i':
            admitted = IsDigit(c) || (c == '-' && i == 0 && minusAdmitted);
            break;
        case 'f':
            admitted = IsDigit(c) || (c == '-' && i == 0 && minusAdmitted) || (c == '.' && !point);
            point = point || c == '.';
            break;
        case 'n':
            admitted = IsDigit(c) || (c == record.Delimiter && i > 0 && text[i - 1] != record.Delimiter);
            break;
        }
        if (!admitted)
            return i;
    }
    return std::string::npos;
}

// The numbers of a delimited list; a number beyond 32 bits (or holding
// anything but digits) reads as 2^32, out of every range.
std::vector<uint64_t> DelimitedNumbers(const std::string& text, char delimiter) {
    constexpr uint64_t OutOfRange = 1ull << 32;
    std::vector<uint64_t> numbers;
    if (text.empty())
        return numbers;
    numbers.push_back(0);
    for (char c : text) {
        uint64_t& current = numbers.back();
        if (c == delimiter)
            numbers.push_back(0);
        else if (!IsDigit(c) || current >= OutOfRange)
            current = OutOfRange;
        else
            current = std::min(current * 10 + static_cast<uint64_t>(c - '0'), OutOfRange);
    }
    return numbers;
}

uint64_t UnsignedBound(double bound) { return static_cast<uint64_t>(std::clamp(std::trunc(bound), 0.0, UnsignedMax)); }

std::string Message(int entry, std::initializer_list<std::pair<const char*, std::string>> fields) {
    std::string text = CommonMessages[static_cast<std::size_t>(entry)];
    for (const auto& [placeholder, value] : fields)
        text = ReplaceAll(text, placeholder, value);
    return text;
}

} // namespace

MxEditConstraint::MxEditConstraint(TForm* owner, bool saveOnExit) : Owner(owner), SaveOnExit(saveOnExit) {}

MxEditConstraint::~MxEditConstraint() = default;

_EditConstraint_s MxEditConstraint::ParseFormat(const std::string& format, int& width) {
    width = 0;
    _EditConstraint_s record;
    if (format.size() < 2 || format[0] != '%')
        ThrowCommonError(BadFormat);
    record.Type = format[1];
    const auto bounds = std::find_if(std::begin(DefaultBounds), std::end(DefaultBounds),
                                     [&](const TypeBounds& b) { return b.Type == record.Type; });
    if (bounds == std::end(DefaultBounds))
        ThrowCommonError(BadFormat);
    record.Min = bounds->Min;
    record.Max = bounds->Max;
    std::size_t block = 2;
    if (record.Type == 'n') {
        if (format.size() < 3)
            ThrowCommonError(BadFormat);
        record.Delimiter = format[2];
        block = 3;
    }
    if (format.size() > block) {
        if (format[block] != '{' || format.size() < block + 2 || format.back() != '}')
            ThrowCommonError(BadFormat);
        const std::string_view options = std::string_view(format).substr(block + 1, format.size() - block - 2);
        OptionReader(options, record, width).Read();
    }
    return record;
}

void MxEditConstraint::Add(const std::string& format, TEdit* edit) { AddValidated(format, edit, nullptr); }

void MxEditConstraint::AddValidated(const std::string& format, TEdit* edit, MxEditCheck check) {
    AddFormatValidated(format, {edit}, std::move(check));
}

void MxEditConstraint::AddFormat(const std::string& formats, const std::vector<TEdit*>& edits) {
    AddFormatValidated(formats, edits, nullptr);
}

std::vector<std::string> MxEditConstraint::SplitFormats(const std::string& formats) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    while (start < formats.size()) {
        std::size_t next = formats.find('%', start + 1);
        if (next == std::string::npos)
            next = formats.size();
        pieces.push_back(formats.substr(start, next - start));
        start = next;
    }
    return pieces;
}

void MxEditConstraint::AddFormatValidated(const std::string& formats, const std::vector<TEdit*>& edits,
                                          MxEditCheck check) {
    // Everything is parsed before anything is attached, so a bad format or
    // a missing edit leaves every edit as it was.
    std::vector<std::pair<_EditConstraint_s, int>> parsed;
    for (const std::string& piece : SplitFormats(formats)) {
        int width = 0;
        _EditConstraint_s record = ParseFormat(piece, width);
        parsed.emplace_back(std::move(record), width);
    }
    if (parsed.size() > edits.size() ||
        std::any_of(edits.begin(), edits.begin() + static_cast<std::ptrdiff_t>(parsed.size()),
                    [](TEdit* e) { return e == nullptr; }))
        ThrowCommonError(BadFormat);
    for (std::size_t k = 0; k < parsed.size(); ++k)
        Attach(std::move(parsed[k].first), parsed[k].second, edits[k], check);
}

void MxEditConstraint::Attach(_EditConstraint_s parsed, int width, TEdit* edit, MxEditCheck check) {
    // A second attachment replaces the first: the edit's own events, saved
    // by the first, stay the ones given back by Remove.
    if (_EditConstraint_s* existing = FindConstraint(this, edit)) {
        parsed.SavedText = existing->SavedText;
        parsed.SavedOnChange = existing->SavedOnChange;
        parsed.SavedOnExit = existing->SavedOnExit;
        Records.erase(std::find_if(Records.begin(), Records.end(), [&](const auto& r) { return r.get() == existing; }));
    } else {
        parsed.SavedOnChange = edit->OnChange;
        parsed.SavedOnExit = edit->OnExit;
    }
    parsed.Edit = edit;
    parsed.Check = std::move(check);
    if (width > 0)
        edit->SetWidth(width);
    edit->SetMaxLength(parsed.MaxLength);
    edit->OnChange = Events.Guard(TNotifyEvent(BindMethod(this, &MxEditConstraint::OnEditChange)));
    edit->OnExit = Events.Guard(TNotifyEvent(BindMethod(this, &MxEditConstraint::OnEditExit)));
    edit->OnTextSet = Events.Guard(TNotifyEvent(BindMethod(this, &MxEditConstraint::OnEditTextSet)));
    Records.push_back(std::make_unique<_EditConstraint_s>(std::move(parsed)));
}

void MxEditConstraint::Remove(TEdit* edit) {
    const auto found = std::find_if(Records.begin(), Records.end(), [&](const auto& r) { return r->Edit == edit; });
    if (found == Records.end())
        return;
    edit->OnChange = (*found)->SavedOnChange;
    edit->OnExit = (*found)->SavedOnExit;
    edit->OnTextSet = nullptr;
    Records.erase(found);
}

void MxEditConstraint::SaveText(TEdit* edit) {
    if (_EditConstraint_s* record = FindConstraint(this, edit))
        record->SavedText = edit->Text();
}

_EditConstraint_s* FindConstraint(const MxEditConstraint* set, const TObject* control) {
    if (!set)
        return nullptr;
    for (const auto& record : set->Records)
        if (record->Edit == control)
            return record.get();
    return nullptr;
}

class MxEditConstraint::Handling {
public:
    Handling(MxEditConstraint& set, const TEdit* edit) : Set(set) { Set.Handled.push_back(edit); }
    ~Handling() { Set.Handled.pop_back(); }
    Handling(const Handling&) = delete;
    Handling& operator=(const Handling&) = delete;

private:
    MxEditConstraint& Set;
};

void MxEditConstraint::OnEditTextSet(TObject* sender) {
    auto* edit = dynamic_cast<TEdit*>(sender);
    if (edit && std::find(Handled.begin(), Handled.end(), edit) == Handled.end())
        SaveText(edit);
}

void MxEditConstraint::AdvanceFocus() {
    if (Owner)
        PostMessage(Owner, WM_NEXTDLGCTL, 0, 0);
}

void MxEditConstraint::OnEditChange(TObject* sender) {
    auto* edit = dynamic_cast<TEdit*>(sender);
    _EditConstraint_s* record = FindConstraint(this, sender);
    if (!edit || !record)
        return;
    std::string text = edit->Text();
    if (text.empty() || IsMarker(text))
        return;
    const Handling handling(*this, edit);
    // The text is cleaned here, under the rules of the change as it came:
    // setting it runs this filter again, on a change that is no longer
    // typed. A pasted block loses each rejected character with a beep.
    const bool typed = edit->Typed();
    const std::size_t exitAt = record->ExitChar ? text.find(record->ExitChar) : std::string::npos;
    if (exitAt != std::string::npos)
        text.erase(exitAt, 1);
    bool rejected = false;
    for (std::size_t at = FirstRejected(*record, text, typed); at != std::string::npos;
         at = FirstRejected(*record, text, typed)) {
        text.erase(at, 1);
        Beep();
        rejected = true;
    }
    if (exitAt != std::string::npos || rejected) {
        edit->SetText(text);
        if (exitAt != std::string::npos && typed)
            AdvanceFocus();
        return;
    }
    if (record->SavedOnChange) {
        const TNotifyEvent own = record->SavedOnChange;
        own(edit);
        record = FindConstraint(this, sender);
        if (!record || edit->Tag == -1)
            return;
    }
    // Only the user's typing moves on: a value the program shows (a read
    // filling the edit) would take the focus from wherever the user is.
    if ((record->LengthFlags & LF_ADVANCE) && record->MaxLength > 0 && edit->Typed() &&
        CharacterCount(edit->Text()) == record->MaxLength)
        AdvanceFocus();
}

namespace {
bool IsNumberType(char type) { return type == 'i' || type == 'u' || type == 'f'; }

std::string RecordRangeMessage(const _EditConstraint_s& record) { return NumberRangeMessage(record.Min, record.Max); }
} // namespace

namespace {
struct AddressCheck {
    bool (*First)(TEdit*);
    bool (*Second)(TEdit*);
    int Message; // 0: the check shows its own
};

// By address kind.
constexpr AddressCheck AddressChecks[] = {
    {nullptr, nullptr, 0},
    {IsValidIPAddressEdit, nullptr, 0},
    {IsValidMulticastIPEdit, nullptr, CM_MULTICAST_IP},
    {IsValidIPv6AddressEdit, nullptr, CM_IPV6},
    {IsValidMulticastIPv6Edit, nullptr, CM_MULTICAST_IPV6},
    {IsValidMacAddressEdit, nullptr, CM_MAC},
    {IsValidMacAddressEdit, IsValidMulticastMacEdit, CM_MULTICAST_MAC},
    {IsValidMacAddressEdit, IsValidUnicastMacEdit, CM_UNICAST_MAC},
};

// The message of a text of the wrong length, by the edit's type and length flags.
std::string LengthMessage(const _EditConstraint_s& record) {
    const bool hex = record.Type == 'h';
    if (record.LengthFlags & LF_FIXED)
        return Message(hex ? CM_HEX_LENGTH : CM_LENGTH, {{"[LEN]", std::to_string(record.MaxLength)}});
    return Message(hex ? CM_HEX_MAX_LENGTH : CM_MAX_LENGTH, {{"[MAXLEN]", std::to_string(record.MaxLength)}});
}

// The message of a shared check that shows none itself, so that no text is
// refused without a word; empty for a check that speaks for itself.
std::string SilentCheckMessage(const MxEditCheck& check) {
    const auto* function = check.target<bool (*)(TEdit*)>();
    if (!function)
        return {};
    struct SilentCheck {
        bool (*Check)(TEdit*);
        int Message;
    };
    static constexpr SilentCheck Addresses[] = {
        {IsValidMulticastIPEdit, CM_MULTICAST_IP},     {IsValidIPv6AddressEdit, CM_IPV6},
        {IsValidMulticastIPv6Edit, CM_MULTICAST_IPV6}, {IsValidMacAddressEdit, CM_MAC},
        {IsValidMulticastMacEdit, CM_MULTICAST_MAC},   {IsValidUnicastMacEdit, CM_UNICAST_MAC},
    };
    for (const SilentCheck& silent : Addresses)
        if (*function == silent.Check)
            return CommonMessages[static_cast<std::size_t>(silent.Message)];
    if (*function == NormalizeHex4Edit)
        return Message(CM_HEX_MAX_LENGTH, {{"[MAXLEN]", "4"}});
    if (*function == IsValidNetMaskEdit)
        return "Please enter a valid Mask address";
    return {};
}
} // namespace

std::string MxEditConstraint::RefusalMessage(const TEdit* edit) const {
    const _EditConstraint_s* record = FindConstraint(this, edit);
    if (!record)
        return {};
    if (record->HasCheck && record->Check) {
        const auto* function = record->Check.target<bool (*)(TEdit*)>();
        return function && *function == IsValidIPAddressEdit ? InvalidIPMessage : SilentCheckMessage(record->Check);
    }
    if (IsNumberType(record->Type))
        return RecordRangeMessage(*record);
    if (record->AddressKind != AK_NONE && record->AddressKind < std::size(AddressChecks)) {
        const int message = AddressChecks[record->AddressKind].Message;
        return message ? CommonMessages[static_cast<std::size_t>(message)] : InvalidIPMessage;
    }
    // A fixed length says what the text must be; a longest length says nothing of a wrong character.
    const bool fixed = record->MaxLength > 0 && (record->LengthFlags & LF_FIXED) && record->Type != 'n';
    return fixed ? LengthMessage(*record) : std::string();
}

std::string NumberRangeMessage(double low, double high) {
    return Message(CM_NUMBER_RANGE, {{"[MIN]", FormatGeneral(low)}, {"[MAX]", FormatGeneral(high)}});
}

std::string MxEditConstraint::RefusalMessage(const TEdit* edit, double low, double high) const {
    const _EditConstraint_s* record = FindConstraint(this, edit);
    if (record && !record->HasCheck && IsNumberType(record->Type) && record->Min <= high && record->Max >= low)
        return NumberRangeMessage(std::max(low, record->Min), std::min(high, record->Max));
    return RefusalMessage(edit);
}

bool MxEditConstraint::CheckText(_EditConstraint_s& record, std::string& message) {
    TEdit* edit = record.Edit;
    const std::string text = edit->Text();
    message.clear();
    switch (record.Type) {
    case 'i':
    case 'u':
    case 'f': {
        // A minus or a point alone is no number, not 0.
        const bool number = std::any_of(text.begin(), text.end(), [](char c) { return IsDigit(c); });
        const double value = LeadingDouble(text);
        if (number && value >= record.Min && value <= record.Max)
            return true;
        message = RecordRangeMessage(record);
        return false;
    }
    case 'n': {
        const std::string delimiter(1, record.Delimiter);
        const std::vector<uint64_t> numbers = DelimitedNumbers(text, record.Delimiter);
        const int count = static_cast<int>(numbers.size());
        if (record.MaxLength > 0 && (record.LengthFlags & LF_FIXED) && count != record.MaxLength) {
            message =
                Message(CM_LIST_COUNT, {{"[DELIMITER]", delimiter}, {"[COUNT]", std::to_string(record.MaxLength)}});
            return false;
        }
        if (record.MaxLength > 0 && !(record.LengthFlags & LF_FIXED) && count > record.MaxLength) {
            message = Message(CM_LIST_MAX_COUNT,
                              {{"[DELIMITER]", delimiter}, {"[MAXCOUNT]", std::to_string(record.MaxLength)}});
            return false;
        }
        const uint64_t low = UnsignedBound(record.Min), high = UnsignedBound(record.Max);
        if (std::all_of(numbers.begin(), numbers.end(), [&](uint64_t n) { return n >= low && n <= high; }))
            return true;
        message =
            Message(CM_LIST_RANGE,
                    {{"[DELIMITER]", delimiter}, {"[MIN]", std::to_string(low)}, {"[MAX]", std::to_string(high)}});
        return false;
    }
    default:
        break;
    }
    if (record.AddressKind != AK_NONE && record.AddressKind < std::size(AddressChecks)) {
        const AddressCheck& check = AddressChecks[record.AddressKind];
        if (check.First(edit) && (!check.Second || check.Second(edit)))
            return true;
        if (check.Message)
            message = CommonMessages[static_cast<std::size_t>(check.Message)];
        return false;
    }
    if (record.MaxLength <= 0)
        return true;
    const int length = CharacterCount(text);
    if ((record.LengthFlags & LF_FIXED) ? length == record.MaxLength : length <= record.MaxLength)
        return true;
    message = LengthMessage(record);
    return false;
}

void MxEditConstraint::Reject(_EditConstraint_s& record, const std::string& message) {
    TEdit* edit = record.Edit;
    const std::string saved = record.SavedText;
    if (!message.empty())
        Application->MessageBox(message, Application->Title(), MB_OK);
    edit->SetText(saved);
    edit->SetFocus();
}

void MxEditConstraint::OnEditExit(TObject* sender) {
    if (auto* edit = dynamic_cast<TEdit*>(sender))
        Validate(edit);
}

bool MxEditConstraint::CheckNewText(TEdit* edit, _EditConstraint_s& record) {
    if (record.HasCheck && record.Check) {
        if (record.Check(edit))
            return true;
        if (_EditConstraint_s* found = FindConstraint(this, edit))
            Reject(*found, SilentCheckMessage(found->Check));
        return false;
    }
    std::string message;
    if (CheckText(record, message))
        return true;
    Reject(record, message);
    return false;
}

bool MxEditConstraint::Validate(TEdit* edit) {
    _EditConstraint_s* record = FindConstraint(this, edit);
    if (!record)
        return true;
    const std::string text = edit->Text();
    if (IsMarker(text))
        return true;
    const Handling handling(*this, edit);
    if (text.empty()) {
        if (!(record->LengthFlags & LF_NOT_EMPTY)) {
            // Kept as the last text left, so that a refused text later gives way to the emptied edit, not to a
            // value the user erased since (which a write would then send).
            if (SaveOnExit)
                record->SavedText = text;
            return true;
        }
        Reject(*record, CommonMessages[CM_EMPTY]);
        return false;
    }
    // The text the edit held when it was shown (a value the switch holds)
    // or when the user last left it is no new input: refusing it would hold
    // a user who only passes through in the edit for a value never typed.
    if (text != record->SavedText) {
        if (!CheckNewText(edit, *record))
            return false;
        record = FindConstraint(this, edit);
        if (!record)
            return true;
    }
    if (record->SavedOnExit) {
        const TNotifyEvent own = record->SavedOnExit;
        own(edit);
        record = FindConstraint(this, edit);
        if (!record)
            return true;
        if (edit->Tag == -1) {
            edit->SetText(record->SavedText);
            return false;
        }
    }
    if (SaveOnExit)
        record->SavedText = edit->Text();
    return true;
}
