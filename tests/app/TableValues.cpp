#include "TableValues.h"

#include <algorithm>
#include <cctype>

#include "TypedFields.h"

namespace apptest {

namespace {

bool AllDigits(const std::string& text) {
    return !text.empty() && std::all_of(text.begin(), text.end(),
                                        [](char c) { return std::isdigit(static_cast<unsigned char>(c)) || c == '-'; });
}

std::string UpperHex(const std::string& text) {
    std::string hex;
    for (char c : text) {
        if (std::isxdigit(static_cast<unsigned char>(c)))
            hex += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        else if (std::string_view("-:. ").find(c) == std::string_view::npos)
            return {};
    }
    return hex;
}

// The octets of a dotted quad ("10.90.90.1") in hex; empty for any other text.
std::string QuadHex(const std::string& text) {
    std::string hex;
    size_t start = 0;
    for (int part = 0; part < 4; ++part) {
        const size_t end = part < 3 ? text.find('.', start) : text.size();
        const std::string number = end == std::string::npos ? "" : text.substr(start, end - start);
        if (number.empty() || number.size() > 3 ||
            !std::all_of(number.begin(), number.end(),
                         [](char c) { return std::isdigit(static_cast<unsigned char>(c)); }) ||
            std::stoi(number) > 255)
            return {};
        static const char Digits[] = "0123456789ABCDEF";
        const int value = std::stoi(number);
        hex += Digits[value >> 4];
        hex += Digits[value & 15];
        start = end + 1;
    }
    return hex;
}

} // namespace

std::string PortListHex(const std::vector<bool>& bits) {
    static const char Digits[] = "0123456789ABCDEF";
    std::string hex = "0x";
    for (size_t octet = 0; octet < 96; ++octet) {
        unsigned value = 0;
        for (size_t bit = 0; bit < 8; ++bit)
            if (const size_t index = octet * 8 + bit; index < bits.size() && bits[index])
                value |= 0x80U >> bit;
        hex += Digits[value >> 4];
        hex += Digits[value & 15];
    }
    return hex;
}

std::string ValueOfConstant(const std::string& constant) {
    if (constant.rfind("ports:", 0) != 0)
        return constant;
    std::vector<bool> bits(96 * 8);
    const std::string list = constant.substr(6);
    for (size_t start = 0; start < list.size();) {
        const size_t comma = std::min(list.find(',', start), list.size());
        const std::string part = list.substr(start, comma - start);
        const size_t dash = part.find('-');
        const int first = std::stoi(part.substr(0, dash));
        const int last = dash == std::string::npos ? first : std::stoi(part.substr(dash + 1));
        for (int port = std::max(first, 1); port <= last && port <= 96 * 8; ++port)
            bits[static_cast<size_t>(port - 1)] = true;
        start = comma + 1;
    }
    return PortListHex(bits);
}

std::string ValueOfText(const TableObject* object, const std::string& text) {
    if (object)
        for (const auto& [value, valueText] : object->values)
            if (valueText == text)
                return value;
    return text;
}

bool CarriesExpected(const guitest::LoggedBinding& binding, const std::string& expected) {
    if (binding.Value == expected)
        return true;
    if (expected.rfind("0x", 0) == 0)
        return !binding.Hex.empty() && binding.Hex == UpperHex(expected.substr(2));
    if (AllDigits(expected) && AllDigits(binding.Value))
        try {
            return std::stoll(expected) == std::stoll(binding.Value);
        } catch (const std::exception&) {
            return false;
        }
    if (const std::string quad = QuadHex(expected); !quad.empty() && quad == binding.Hex)
        return true;
    // Octets shown as hex digits, with or without separators (a MAC address);
    // an odd count of digits fills its first octet from the left ("FFF").
    std::string hex = UpperHex(expected);
    if (hex.size() % 2 != 0)
        hex.insert(hex.begin(), '0');
    return !hex.empty() && hex == binding.Hex;
}

bool HoldsExpected(const HeldValue& held, const std::string& expected) {
    const std::string value = ValueOfConstant(expected);
    guitest::LoggedBinding binding;
    if (!held.Octets()) {
        binding.Value = held.value;
        return CarriesExpected(binding, value);
    }
    // A text held as its octets; a port list of 96 octets naming what a
    // shorter one names.
    if (!value.starts_with("0x")) {
        if (HexOf(value) == held.value)
            return true;
        binding.Hex = held.value;
        return CarriesExpected(binding, value);
    }
    binding.Hex = UpperHex(value.substr(2));
    return Carries(binding, held);
}

AgentChange ChangeTo(const std::string& oid, const HeldValue* held, const std::string& value) {
    const std::string constant = ValueOfConstant(value);
    AgentChange change = ChangeBack(oid, held ? *held : HeldValue{"INTEGER", ""});
    change.value = constant;
    if (change.type == 'x')
        change.value = constant.starts_with("0x") ? constant.substr(2) : HexOf(constant);
    return change;
}

std::string ValueLine(const AgentChange& change) {
    static const std::pair<char, const char*> Types[] = {{'x', "OctetString"}, {'a', "IpAddress"}, {'u', "Gauge32"},
                                                         {'t', "TimeTicks"},   {'o', "ObjectId"},  {'i', "Integer"}};
    const auto type =
        std::find_if(std::begin(Types), std::end(Types), [&](const auto& known) { return known.first == change.type; });
    const char* word = type == std::end(Types) ? "Integer" : type->second;
    return "value " + change.oid + " " + word + " " + (change.type == 'x' ? "0x" : "") + change.value;
}

std::vector<std::string> OtherSpellings(const std::string& text) {
    const auto digits = [](const std::string& part) {
        return !part.empty() && std::all_of(part.begin(), part.end(),
                                            [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
    };
    // A leading zero before a number other than 0 ("00" is no number).
    if (digits(text))
        return text == "0" ? std::vector<std::string>{} : std::vector<std::string>{"0" + text};
    if (!QuadHex(text).empty()) {
        std::vector<std::string> spellings;
        std::vector<size_t> starts{0};
        for (size_t dot = text.find('.'); dot != std::string::npos; dot = text.find('.', dot + 1))
            starts.push_back(dot + 1);
        // The first part within three digits, the last part however long.
        const size_t firstDigits = starts[1] - 1;
        if (text[0] != '0' && firstDigits < 3)
            spellings.push_back("0" + text);
        if (text[starts.back()] != '0')
            spellings.push_back(text.substr(0, starts.back()) + "0" + text.substr(starts.back()));
        return spellings;
    }
    std::vector<std::string> spellings;
    const bool hex = !UpperHex(text).empty();
    if (hex &&
        std::any_of(text.begin(), text.end(), [](char c) { return std::isalpha(static_cast<unsigned char>(c)); })) {
        std::string other = text;
        const bool upper =
            std::any_of(text.begin(), text.end(), [](char c) { return std::isupper(static_cast<unsigned char>(c)); });
        for (char& c : other)
            c = static_cast<char>(upper ? std::tolower(static_cast<unsigned char>(c))
                                        : std::toupper(static_cast<unsigned char>(c)));
        spellings.push_back(other);
    }
    // A MAC address with the other separator.
    if (hex && text.size() == 17 && (text[2] == '-' || text[2] == ':')) {
        std::string other = text;
        std::replace(other.begin(), other.end(), text[2], text[2] == '-' ? ':' : '-');
        spellings.push_back(other);
    }
    return spellings;
}

} // namespace apptest
