#include "framework/MxSNMPRequest2Edits.h"

#include <algorithm>

#include "framework/MxException.h"
#include "framework/MxNumList.h"
#include "framework/MxOptionList.h"
#include "vcl/ExtCtrls.h"
#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"

namespace {

std::vector<int32_t> ParseBitNumbers(const std::string& bits) {
    MxNumList<int32_t> list;
    list.Delimiter = ',';
    list.Parse(bits);
    return list.Items;
}

std::vector<TEdit*> JoinEdits(TEdit* first, const std::vector<TEdit*>& further) {
    std::vector<TEdit*> edits{first};
    edits.insert(edits.end(), further.begin(), further.end());
    return edits;
}

} // namespace

int CountFormatEdits(const std::string& format) {
    int count = 0;
    for (std::size_t i = 0; i + 1 < format.size(); ++i)
        if (format[i] == '%' && std::string_view("shiufn").find(format[i + 1]) != std::string_view::npos)
            ++count;
    return count;
}

MxSNMPRequest2Edits::MxSNMPRequest2Edits(TForm* owner)
    : MxSNMPRequest2Controls(owner), Constraints(std::make_unique<MxEditConstraint>(owner, true)) {}

MxSNMPRequest2Edits::~MxSNMPRequest2Edits() = default;

void MxSNMPRequest2Edits::SetConstraintOwner(TForm* window) { Constraints->SetOwner(window); }

// ---- binding ----

int MxSNMPRequest2Edits::NewBinding(int var, int offset, int32_t partSyntax, const MxOptionList* list,
                                    const std::vector<TControl*>& controls, std::vector<int32_t> bits) {
    auto binding = std::make_unique<MxControlBinding>();
    binding->VarIndex = var;
    binding->ByteOffset = offset;
    binding->PartSyntax = partSyntax;
    binding->OptionList = list;
    binding->ControlCount = static_cast<int32_t>(controls.size());
    binding->BitNumbers = std::move(bits);
    binding->Controls = controls;
    binding->SavedHandlers.resize(controls.size());
    for (int i = 0; i < binding->ControlCount; ++i)
        HookControl(*binding, i);
    Bindings.push_back(std::move(binding));
    return static_cast<int>(Bindings.size()) - 1;
}

int MxSNMPRequest2Edits::AddBinding(int var, int offset, int32_t partSyntax, const MxOptionList* list,
                                    TControl* control, TControl* second) {
    const MxSNMPVarDef* def = Request.VarList.GetVar(var);
    const bool whole = offset == 0 && partSyntax == def->Syntax;
    const MxOptionList* effective = list ? list : whole ? def->Options : nullptr;
    auto* combo = dynamic_cast<TComboBox*>(control);
    auto* group = dynamic_cast<TRadioGroup*>(control);
    if ((combo || group) && !effective)
        ThrowFrameworkError(MXE_NO_OPTION_LIST);
    if (combo) {
        if (effective->Kind == MxOptionList::PrefixValues && !second)
            ThrowFrameworkError(MXE_TOO_FEW_CONTROLS);
        effective->FillComboBox(combo);
    }
    if (group)
        effective->FillRadioGroup(group);
    std::vector<TControl*> controls{control};
    if (second)
        controls.push_back(second);
    return NewBinding(var, offset, partSyntax, list, controls);
}

int MxSNMPRequest2Edits::AddControlsBinding(int var, int offset, int32_t partSyntax, const MxOptionList* list,
                                            const std::vector<TControl*>& controls) {
    return NewBinding(var, offset, partSyntax, list, controls);
}

int MxSNMPRequest2Edits::AddBitBinding(int var, int offset, int32_t partSyntax, const MxOptionList* list,
                                       const std::string& bits, const std::vector<TControl*>& controls) {
    std::vector<int32_t> numbers = ParseBitNumbers(bits);
    if (controls.size() < numbers.size())
        ThrowFrameworkError(MXE_TOO_FEW_CONTROLS);
    const std::vector<TControl*> used(controls.begin(), controls.begin() + static_cast<std::ptrdiff_t>(numbers.size()));
    return NewBinding(var, offset, partSyntax, list, used, std::move(numbers));
}

void MxSNMPRequest2Edits::BindControl(int var, TControl* control) {
    AddBinding(var, 0, Request.VarList.GetVar(var)->Syntax, nullptr, control);
}

void MxSNMPRequest2Edits::BindStaticText(int var, TStaticText* text) { BindControl(var, text); }

void MxSNMPRequest2Edits::BindComboBox(int var, TComboBox* combo) {
    combo->SetStyle(csDropDownList);
    BindControl(var, combo);
}

void MxSNMPRequest2Edits::BindEdits(int var, const std::string& format, TEdit* first,
                                    const std::vector<TEdit*>& further) {
    BindEditsPart(var, 0, Request.VarList.GetVar(var)->Syntax, nullptr, format, first, further);
}

void MxSNMPRequest2Edits::BindEditValidated(int var, const std::string& format, TEdit* edit, MxEditCheck check) {
    Constraints->AddFormatValidated(format, {edit}, std::move(check));
    AddControlsBinding(var, 0, Request.VarList.GetVar(var)->Syntax, nullptr, {edit});
}

void MxSNMPRequest2Edits::BindCheckBoxes(int var, const std::string& bits, const std::vector<TCheckBox*>& boxes) {
    const std::size_t count = std::min<std::size_t>({ParseBitNumbers(bits).size(), 8, boxes.size()});
    AddBitBinding(var, 0, Request.VarList.GetVar(var)->Syntax, nullptr, bits,
                  std::vector<TControl*>(boxes.begin(), boxes.begin() + static_cast<std::ptrdiff_t>(count)));
}

void MxSNMPRequest2Edits::BindBitControls(int var, const std::string& bits, const std::vector<TControl*>& controls) {
    AddBitBinding(var, 0, Request.VarList.GetVar(var)->Syntax, nullptr, bits, controls);
}

void MxSNMPRequest2Edits::BindComboBoxPart(int var, int offset, int32_t partSyntax, const MxOptionList* list,
                                           TComboBox* combo) {
    combo->SetStyle(csDropDownList);
    AddBinding(var, offset, partSyntax, list, combo);
}

void MxSNMPRequest2Edits::BindEditsPart(int var, int offset, int32_t partSyntax, const MxOptionList* list,
                                        const std::string& format, TEdit* first, const std::vector<TEdit*>& further) {
    const std::vector<TEdit*> edits = JoinEdits(first, further);
    Constraints->AddFormat(format, edits);
    const std::size_t count = std::min(edits.size(), static_cast<std::size_t>(std::max(1, CountFormatEdits(format))));
    AddControlsBinding(var, offset, partSyntax, list, std::vector<TControl*>(edits.begin(), edits.begin() + count));
}

void MxSNMPRequest2Edits::HookControl(MxControlBinding& binding, int control) {
    TControl* c = binding.Controls[static_cast<std::size_t>(control)];
    TNotifyEvent& saved = binding.SavedHandlers[static_cast<std::size_t>(control)];
    if (dynamic_cast<TCheckBox*>(c) || dynamic_cast<TRadioGroup*>(c)) {
        saved = c->OnClick;
        c->OnClick = ControlChangeHook;
    } else if (auto* combo = dynamic_cast<TComboBox*>(c)) {
        saved = combo->OnChange;
        combo->OnChange = ControlChangeHook;
    }
}

void MxSNMPRequest2Edits::UnhookControl(MxControlBinding& binding, int control) {
    TControl* c = binding.Controls[static_cast<std::size_t>(control)];
    const TNotifyEvent& saved = binding.SavedHandlers[static_cast<std::size_t>(control)];
    if (dynamic_cast<TCheckBox*>(c) || dynamic_cast<TRadioGroup*>(c))
        c->OnClick = saved;
    else if (auto* combo = dynamic_cast<TComboBox*>(c))
        combo->OnChange = saved;
}

void MxSNMPRequest2Edits::Unbind(int var) {
    for (auto it = Bindings.begin(); it != Bindings.end();) {
        MxControlBinding& binding = **it;
        if (binding.VarIndex != var) {
            ++it;
            continue;
        }
        for (int i = 0; i < binding.ControlCount; ++i) {
            if (auto* edit = dynamic_cast<TEdit*>(binding.Controls[static_cast<std::size_t>(i)]))
                Constraints->Remove(edit);
            UnhookControl(binding, i);
        }
        it = Bindings.erase(it);
    }
}

void MxSNMPRequest2Edits::EnableControls(bool enable) {
    for (const auto& binding : Bindings)
        for (TControl* control : binding->Controls)
            control->SetEnabled(enable);
}

void MxSNMPRequest2Edits::OnControlChange(TObject* sender) {
    // Copies: a handler may unbind and so free the binding it was found in.
    std::vector<TNotifyEvent> handlers;
    for (const auto& binding : Bindings)
        for (int i = 0; i < binding->ControlCount; ++i)
            if (binding->Controls[static_cast<std::size_t>(i)] == sender &&
                binding->SavedHandlers[static_cast<std::size_t>(i)])
                handlers.push_back(binding->SavedHandlers[static_cast<std::size_t>(i)]);
    for (const TNotifyEvent& handler : handlers) {
        handler(sender);
        Modified = 1;
    }
}

bool MxSNMPRequest2Edits::CoversWholeValue(const MxControlBinding& binding) const {
    return binding.ByteOffset == 0 && binding.PartSyntax == Request.VarList.GetVar(binding.VarIndex)->Syntax;
}
