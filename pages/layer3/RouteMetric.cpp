#include "pages/layer3/RouteMetric.h"

#include "pages/layer3/EntryListForm.h"
#include "vcl/Dialogs.h"
#include "vcl/StdCtrls.h"

bool IsRouteMetricEdit(TEdit* edit) {
    if (IsWholeNumberIn(edit->Text(), 1, 65535))
        return true;
    ShowMessage("Metric should between 1-65535");
    return false;
}
