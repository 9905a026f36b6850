#include "pages/security/SecurityMenuProbe.h"

#include <algorithm>

#include "framework/MxException.h"
#include "framework/MxSNMPRequest2Edits.h"
#include "gui/MainServices.h"
#include "pages/security/Dot1xRadiusPages.h"
#include "vcl/Menus.h"
#include "vcl/StdCtrls.h"

void ProbeAuthenticationControl(MainServices& main) {
    TStaticText* holder = main.Dot1xStatusHolder();
    MxSNMPRequest2Edits binder(main.MainWindow());
    binder.Request.VarList = MxSNMPVarList(Dot1xControlSettingsColumns, SVT_SV, 0);
    binder.Request.Timeout = std::min(binder.Request.Timeout, ProbeTimeout);
    binder.Request.Retries = 0;
    binder.Asynchronous = 0;
    binder.BindStaticText(0, holder);
    try {
        binder.GetValues();
        const std::string state = holder->Caption();
        if (TMenuItem* item = main.FindMenuItem("Auth1"); item && (state == "enabled" || state == "disabled"))
            item->SetEnabled(state == "enabled");
    } catch (const MxException& error) {
        main.ShowMainStatus(error.what());
    }
}
