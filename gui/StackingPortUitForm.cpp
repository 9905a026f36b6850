#include "gui/StackingPortUitForm.h"

#include <algorithm>

#include "framework/MxText.h"

TStackingPortUitForm::TStackingPortUitForm(TComponent* owner) : TForm(owner) {
    SetName("StackingPortUitForm");
    SetBorderStyle(bsNone);
    SetCaption("Form");
    SetClientWidth(543);
    SetClientHeight(252);
    Font()->SetName("MS Sans Serif");
    Font()->SetHeight(-11);
    UnitPageControl = new TPageControl(this);
    UnitPageControl->SetParent(this);
    UnitPageControl->SetAlign(alClient);
    OnCreate = BindMethod(this, &TStackingPortUitForm::FormCreate);
    OnDestroy = BindMethod(this, &TStackingPortUitForm::FormDestroy);
    DoCreate();
}

TStackingPortUitForm::~TStackingPortUitForm() = default;

void TStackingPortUitForm::FormCreate(TObject*) {
    PortBoxes = std::make_unique<std::vector<TCheckBox*>>();
    UnitSheets = std::make_unique<std::vector<TTabSheet*>>();
}

void TStackingPortUitForm::FormDestroy(TObject*) {
    if (PortBoxes) {
        for (TCheckBox* box : *PortBoxes)
            delete box;
        PortBoxes.reset();
    }
    if (UnitSheets) {
        for (TTabSheet* sheet : *UnitSheets)
            delete sheet;
        UnitSheets.reset();
    }
}

void TStackingPortUitForm::AddUnit(const std::string& caption, int firstPort, int count, int perRow, bool flat) {
    if (flat) {
        UnitPageControl->Hide();
        ScrollBox = new TScrollBox(this);
        ScrollBox->SetParent(this);
        ScrollBox->SetAlign(alClient);
        return;
    }
    auto* sheet = new TTabSheet(this);
    if (UnitSheets)
        UnitSheets->push_back(sheet);
    // A picker shows one unit at a time, most never: a unit's scrolling area
    // makes its widgets when its page is first shown.
    ScrollBox = new TScrollBox(this, wcWhenShown);
    // Captioned and without its tab before it joins the tabs, which are laid
    // out again at each change.
    sheet->SetCaption(caption);
    sheet->SetTabVisible(false);
    sheet->SetPageControl(UnitPageControl);
    ScrollBox->SetParent(sheet);
    ScrollBox->SetAlign(alClient);
    CreatePortBoxes(ScrollBox, count, firstPort, perRow);
}

void TStackingPortUitForm::CreatePortBoxes(TWinControl* parent, int count, int, int perRow) {
    if (perRow <= 0)
        perRow = 1;
    for (int i = 0; i < count; ++i) {
        // A box makes its widget when the user can first see it: most of a
        // picker's boxes lie on units that are absent or never opened.
        // Hidden and in place before it joins its parent, which then lays
        // out for it once instead of once per change.
        auto* box = new TCheckBox(parent, wcWhenShown);
        box->Hide();
        const std::string caption = std::to_string(i + 1);
        box->SetCaption(caption);
        const int size = box->Font()->Size();
        box->SetBounds((i % perRow) * size * 5 + 20, (i / perRow) * box->Height() + 4,
                       static_cast<int>(caption.size() + 3) * size, box->Height());
        box->SetParent(parent);
        if (PortBoxes)
            PortBoxes->push_back(box);
    }
}

void TStackingPortUitForm::EnableUnit(const std::string& unitText, const std::string& model, int, int usablePorts, int,
                                      bool stacking) {
    const int unit = ParseInt32(unitText).value_or(0);
    if (!UnitSheets || unit < 1 || unit > static_cast<int>(UnitSheets->size()))
        return;
    TTabSheet* sheet = (*UnitSheets)[unit - 1];
    if (stacking) {
        sheet->SetTabVisible(true);
        sheet->SetCaption(sheet->Caption() + " " + model);
    } else {
        sheet->Show();
        UnitPageControl->SetActivePage(sheet);
    }
    if (!PortBoxes)
        return;
    // A unit shows its own boxes only, whatever port count it is given.
    const int first = (unit - 1) * PortsPerUnitSlot;
    const int last = first + std::min(usablePorts, PortsPerUnitSlot);
    for (int k = first; k < last && k < static_cast<int>(PortBoxes->size()); ++k)
        (*PortBoxes)[k]->Show();
}

namespace {
template <class F> void ForEachBox(std::vector<TCheckBox*>* boxes, F f) {
    if (boxes)
        for (TCheckBox* box : *boxes)
            f(box);
}
} // namespace

void TStackingPortUitForm::UncheckAllPorts() {
    ForEachBox(PortBoxes.get(), [](TCheckBox* b) { b->SetChecked(false); });
}
void TStackingPortUitForm::CheckAllPorts() {
    ForEachBox(PortBoxes.get(), [](TCheckBox* b) { b->SetChecked(true); });
}
void TStackingPortUitForm::EnableAllPorts() {
    ForEachBox(PortBoxes.get(), [](TCheckBox* b) { b->SetEnabled(true); });
}
void TStackingPortUitForm::DisableAllPorts() {
    ForEachBox(PortBoxes.get(), [](TCheckBox* b) { b->SetEnabled(false); });
}

int TStackingPortUitForm::CountCheckedPorts() const {
    int count = 0;
    if (!PortBoxes)
        return 0;
    // A box is shown for each usable port of a present unit; a tick that a
    // port list left on any other box is no port the user can see or choose.
    for (size_t k = 0; k < PortBoxes->size() && k < MaxPorts; ++k)
        count += (*PortBoxes)[k]->Checked() && (*PortBoxes)[k]->Visible() ? 1 : 0;
    return count;
}
