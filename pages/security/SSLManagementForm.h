#pragma once
#include <array>
#include <optional>
#include <string>

#include "gui/ScalarSettingsForm.h"

// The switch's SSL state, session cache timeout and the four cipher suites
// it offers. The agent keeps the suites as one BITS octet, its high four
// bits the suites in list order; each suite is shown as its own choice.
class TSSLManagementForm : public TScalarSettingsForm {
public:
    explicit TSSLManagementForm(TComponent* owner);

    static constexpr std::size_t SuiteCount = 4;
    using Suites = std::array<bool, SuiteCount>;
    // The suites of a value text of two hex digits; nothing for another text.
    static std::optional<Suites> SuitesOfText(const std::string& text);
    // The value text of the suites: the digit of their bits and "0".
    static std::string TextOfSuites(const Suites& suites);

    static constexpr const char* ItemsEmpty = "Some items are empty.";

    TComboBox* cbxSSLVersion;
    TEdit* edtCacheTimeOut;
    TEdit* edtciphersuites;
    std::array<TComboBox*, SuiteCount> cbxciphersuites{};

protected:
    // The suites' value into the hidden edit, then state, suites and
    // timeout in one SET, once every choice is made.
    void WriteSettings() override;
    void ReadDone(bool succeeded) override;
    // The suites stay out while nobody chose one since the read.
    void MarkLeftOut(MxSNMPVarList& list) const override;

private:
    // The settings and the suites each in a frame with its caption.
    void FrameGroups();
    // The suites' choices (item indexes) as shown now.
    std::array<int, SuiteCount> ShownChoices() const;

    // The choices as the last read left them.
    std::array<int, SuiteCount> ReadChoices{-1, -1, -1, -1};
};
