#pragma once
#include <string>

#include "vcl/ComCtrls.h"
#include "vcl/ExtCtrls.h"

class MxSNMPRequest2Edits;
class TCtrlBtnPanel;

// The holder of a table page's list view, one column per variable, filled
// by the binder's walk; it knows which row-status values Add and Delete
// write.
class TListViewPanel : public TPanel {
public:
    TListViewPanel(TComponent* owner, MxSNMPRequest2Edits* binder);

    virtual void ArrangeCtrlBtn(TCtrlBtnPanel* column);

    bool HasAddStatus() const { return AddStatusIndex >= 0; }
    bool HasDeleteStatus() const { return DeleteStatusIndex >= 0; }

    static constexpr int PixelsPerCaptionChar = 8;
    static constexpr int MaxWidth = 450;
    static constexpr int DefaultHeight = 350;

    TListView* ListView;
    int DeleteStatusIndex = -1;
    int AddStatusIndex = -1;
    std::string AddStatusValue;
    std::string DeleteStatusValue;
};
