#pragma once
// The window classes of the seven switch models, and the choice of class
// by the model text the unit table reports.

#include <string>

#include "panels/FrontPanelForm.h"

#define KSW_PANEL_FORM(Class, ModelText)                                                                               \
    class Class : public TFrontPanelForm {                                                                             \
    public:                                                                                                            \
        Class(TComponent* owner, panels::PanelHost& host) : TFrontPanelForm(owner, ModelText, host) {}                 \
    };

KSW_PANEL_FORM(TPanelKSW7430TCForm, "KSW-7430-28DE")
KSW_PANEL_FORM(TPanelKSW7430SCForm, "KSW-7430-28RU")
KSW_PANEL_FORM(TPanelKSW7430PCForm, "KSW-7430-28DU")
KSW_PANEL_FORM(TPanelKSW743052TForm, "KSW-7430-52Z")
KSW_PANEL_FORM(TPanelKSW743052PForm, "KSW-7430-52R")
KSW_PANEL_FORM(TPanelKSW7430TCDCForm, "KSW-7430-28DE-DC")
KSW_PANEL_FORM(TPanelKSW7430SCDCForm, "KSW-7430-28RU-DC")

#undef KSW_PANEL_FORM

namespace panels {

// A window of the model's class, owned by `owner`; null for a model text
// that matches none of the seven (compared case-sensitively).
TFrontPanelForm* CreatePanelForm(const std::string& modelText, TComponent* owner, PanelHost& host);

} // namespace panels
