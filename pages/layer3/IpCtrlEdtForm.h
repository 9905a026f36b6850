#pragma once
#include <span>
#include <string>
#include <vector>

#include "gui/BasicForm.h"

class TIpCtrlForm;

// One row of the dialog, top to bottom.
struct IpCtrlRow {
    int Column;
    const char* Label;
    // The edit's format; nullptr makes the row a drop-down list.
    const char* Format;
    // The row has a check box the user ticks.
    bool Box;
    // Shown only: a read-only column.
    bool Disabled;
};
std::span<const IpCtrlRow> IpCtrlRows();

// The interface's columns.
enum IpCtrlColumn {
    IfName,
    IfIndex,
    IpAddress,
    SubnetMask,
    VlanName,
    Secondary,
    IfMode,
    AdminState,
    Ipv4Admin,
    IpMtu,
    Broadcast,
    ProxyArp,
    Ipv6Admin,
    Ipv6AutoState,
    LinkLocalAddress,
    LinkLocalPrefix,
    LocalProxyArp,
    Dhcpv6Client,
    IfStatus,
    IpCtrlColumnCount
};

// The add and edit dialog of the IP interface page: per column a row check
// box (whether the column is written), a label and the control bound to the
// page's binder.
class TIPCtrlEdtForm : public TBasicForm {
public:
    enum TMode { Add = 0, Edit = 1 };

    explicit TIPCtrlEdtForm(TIpCtrlForm* page);

    // Prepares the rows for the mode and shows the dialog modally.
    void Open(TMode mode, const std::string& caption);
    void btnSetClick(TObject* sender);
    void btnCloseClick(TObject* sender);

    // Whether the column's row takes part in the write: its box ticked and
    // enabled (a shown value that cannot be changed, such as "Secondary" of
    // an interface edited, is written as shown).
    bool Written(int column) const;

    // Indexed by column; nullptr where a column has no such control.
    std::vector<TCheckBox*> RowBoxes;
    std::vector<TWinControl*> Controls;
    TButton* btnSet = nullptr;
    TButton* btnClose = nullptr;
    TMode Mode = Add;

private:
    bool CheckAdd();
    bool CheckAddress();
    // The address or its mask differs from the selected interface's.
    bool AddressChanged() const;
    bool CheckInterfaceName();
    bool CheckVlanName();
    void SetList(int column, const char* item);

    TIpCtrlForm* Page;
};
