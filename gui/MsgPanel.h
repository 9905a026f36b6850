#pragma once
#include "vcl/ComCtrls.h"
#include "vcl/ExtCtrls.h"

// The one-line status area at the bottom of a generated panel.
class TMsgPanel : public TPanel {
public:
    explicit TMsgPanel(TComponent* owner);

    static constexpr int BarHeight = 20;

    TStatusBar* StatusBar;
};
