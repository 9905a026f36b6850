#include "pages/layer3/PIMmgmtInform.h"

#include <exception>
#include <optional>
#include <string>
#include <vector>

#include "framework/MxSNMPRequest2Edits.h"
#include "framework/MxSNMPVarDef.h"
#include "framework/MxText.h"
#include "gui/PageReadiness.h"
#include "gui/TextNumbers.h"
#include "vcl/Dialogs.h"

namespace pim_mgmt_inform {
namespace {

const MxSNMPVarDef Columns[] = {
    {"1.3.6.1.4.1.64223.12.52.2.1", "Probe Time", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.52.2.2", "Suppression Time", SYN_INTEGER, ACC_READWRITE},
    {nullptr},
};

enum Column { ProbeTime, SuppressionTime };

const SettingRow Rows[] = {
    {"Register Probe Time", SettingKind::Edit, ProbeTime, "%i{n1x127l3}"},
    {"Register Suppression Time", SettingKind::Edit, SuppressionTime, "%i{n3x255l3}"},
};

const ScalarSettingsDescriptor Window{
    .Columns = Columns,
    .Rows = Rows,
    .Caption = "PIM Information Settings",
    .SetCaption = "Set",
    .ClearButton = false,
    .ReadAfterSet = true,
    .Timeout = 0,
    // A little taller than designed, so that the third button clears the
    // status line.
    .Width = 418,
    .Height = 160,
    .Scaled = true,
    .LabelWidth = 170,
    .ControlWidth = 100,
};

} // namespace
} // namespace pim_mgmt_inform

TPIMmgmtInform* PIMmgmtInform = nullptr;

TPIMmgmtInform::TPIMmgmtInform(TComponent* owner)
    : TScalarSettingsForm(owner, pim_mgmt_inform::Window), ProtimeEdit(Edit(pim_mgmt_inform::ProbeTime)),
      SuptimeEdit(Edit(pim_mgmt_inform::SuppressionTime)) {
    SetName("PIMmgmtInform");
}

void TPIMmgmtInform::WriteSettings() { SetTimers(); }

void TPIMmgmtInform::SetTimers() {
    using namespace pim_mgmt_inform;

    int64_t probe = 0;
    int64_t suppression = 0;
    try {
        probe = StrToInt(ProtimeEdit->Text());
        suppression = StrToInt(SuptimeEdit->Text());
    } catch (const std::exception& e) {
        ShowMessage(e.what());
        return;
    }
    if (suppression <= 2 * probe) {
        ShowMessage(ProbeTooLong);
        return;
    }
    // The order depends on the suppression time the switch holds now. The
    // plan may run as the window closes: it keeps to the controls and the
    // binder, which outlive the readiness.
    Readiness->ReadThenWrite(
        "Timers",
        [probeEdit = ProtimeEdit, suppressionEdit = SuptimeEdit, binder = Binder, probe,
         suppression](bool succeeded) -> std::vector<WriteStage> {
            probeEdit->SetText(std::to_string(probe));
            suppressionEdit->SetText(std::to_string(suppression));
            const std::optional<int64_t> current = ParseInt64(*binder->Request.VarList.GetVar(SuppressionTime)->Value);
            if (!succeeded || !current) {
                binder->Operation = 1; // the status line of a write
                binder->ShowStatus(CurrentUnread);
                return {};
            }
            const WriteStage probeStage{"Probe time", {ProbeTime}, nullptr};
            const WriteStage suppressionStage{"Suppression time", {SuppressionTime}, nullptr};
            // The new probe time suits the current suppression time: it goes
            // first; otherwise the suppression time makes room for it.
            if (*current > 2 * probe)
                return {probeStage, suppressionStage};
            return {suppressionStage, probeStage};
        },
        true, true);
}
