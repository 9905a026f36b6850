#pragma once
// Building generic pages over the page agent in tests.
#include <gtest/gtest.h>

#include <string>

#include "PageAgent.h"
#include "framework/MxSNMPRequest2Edits.h"
#include "gui/GUIConfigForm.h"
#include "gui/SNMPListViewPanel.h"
#include "vcl/Testing.h"

namespace guitest {

// A binder of the page over a column table, owned by the page once it is
// handed to a builder.
template <class Binder = MxSNMPRequest2Edits> Binder*
NewBinder(TForm* page, const MxSNMPVarDef* table, uint8_t itemType, int keys, const std::string& description = "") {
    auto* binder = new Binder(page);
    binder->Request.VarList = MxSNMPVarList(table, itemType, keys);
    binder->Request.VarList.Description = description;
    return binder;
}

// Runs the event loop until the binder is idle and its status line says
// something.
inline bool WaitForRead(MxSNMPRequest2Edits* binder, TSNMPPanel* panel) {
    TStatusBar* bar = panel->MsgPanel->StatusBar;
    return vcl::testing::waitUntil([&] { return !binder->Busy && !bar->SimpleText().empty(); },
                                   vcl::testing::ReplyLimitMs);
}

inline std::string ShotPath(const std::string& name) { return ::testing::TempDir() + name + ".png"; }

} // namespace guitest
