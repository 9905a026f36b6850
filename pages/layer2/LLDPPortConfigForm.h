#pragma once
#include <cstddef>
#include <cstdint>

#include "gui/PortListTableForm.h"
#include "pages/layer2/LLDPPortConfigurationForm.h"

// What makes the LLDP port configuration window differ from its 802.3 twin.
struct LldpPortConfigDescriptor {
    PortListTableDescriptor Table;
    int TlvColumn;
    int TlvListWidth;
    // The TLV names edit among the table's fields.
    std::size_t TlvField;
    TlvChoice Tlvs;
};

// The LLDP port configuration of each port: the list of ports with the TLVs
// each transmits as names, and the selected port's settings written by Set.
// The TLV names edit is read-only: it changes through the check-box dialog
// that a click into it, or Enter or Space in it, opens, so that what is
// written is always a set of known TLVs.
class TLLDPPortConfigForm : public TPortListTableForm {
public:
    TLLDPPortConfigForm(TComponent* owner, MainServices& main, const LldpPortConfigDescriptor* descriptor);

    void TLVsEditClick(TObject* sender);
    void TLVsEditKeyDown(TObject* sender, uint16_t& key, TShiftState shift);

    TEdit* TLVsEdit = nullptr;
    TLLDPPortConfigurationForm* Dialog = nullptr;

protected:
    void WriteSelectedRow() override;

private:
    // Opens the dialog on the selected port's names; false without a port.
    bool ChooseTlvs();

    const LldpPortConfigDescriptor& Tlvs;
    MainServices& Main;
};

extern TLLDPPortConfigForm* LLDPPortConfigForm;
extern TLLDPPortConfigForm* LLDPDot3PortConfigForm;

// The basic TLVs of the LLDP port configuration table, and the 802.3 TLVs
// of its extension's.
extern const LldpPortConfigDescriptor LldpPortConfiguration;
extern const LldpPortConfigDescriptor LldpDot3PortConfiguration;
