#pragma once
#include <memory>
#include <string>
#include <vector>

#include "vcl/ComCtrls.h"
#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"

// The unit and port picker: a borderless window placed inside a page, one
// tab per stack unit ("Unit1" to "Unit12"), each with a grid of numbered
// port check boxes. Box k of PortBoxes stands for port k + 1 of the stack
// when the units are added with 64 boxes each in unit order.
class TStackingPortUitForm : public TForm {
public:
    explicit TStackingPortUitForm(TComponent* owner);
    ~TStackingPortUitForm() override;

    static constexpr int PortsPerUnitSlot = 64;
    static constexpr int MaxPorts = 768;

    void FormCreate(TObject* sender);
    void FormDestroy(TObject* sender);

    // One hidden unit tab with count hidden boxes. The first port number is
    // accepted and not used: box captions count from 1.
    void AddUnit(const std::string& caption, int firstPort, int count, int perRow, bool flat);
    // Shows the unit's tab, captioned with the model, when the stack is
    // stacking, otherwise its sheet without a tab; then its usable ports. A
    // unit text that is not a unit number leaves everything as it was.
    void EnableUnit(const std::string& unitText, const std::string& model, int startPort, int usablePorts, int perRow,
                    bool stacking);
    void CreatePortBoxes(TWinControl* parent, int count, int firstPort, int perRow);

    void UncheckAllPorts();
    void CheckAllPorts();
    void EnableAllPorts();
    void DisableAllPorts();
    // The ticked ports among the usable ports of the present units (the boxes shown).
    int CountCheckedPorts() const;

    TPageControl* UnitPageControl;
    TScrollBox* ScrollBox = nullptr;
    // Pages may empty and reset these before deleting the picker.
    std::unique_ptr<std::vector<TCheckBox*>> PortBoxes;
    std::unique_ptr<std::vector<TTabSheet*>> UnitSheets;
};
