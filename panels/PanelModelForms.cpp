#include "panels/PanelModelForms.h"

#include <utility>

namespace panels {
namespace {

template <class Form> TFrontPanelForm* make(TComponent* owner, PanelHost& host) { return new Form(owner, host); }

using Factory = TFrontPanelForm* (*)(TComponent*, PanelHost&);

// In the order in which a unit's model text is matched.
const std::pair<const char*, Factory> Factories[] = {
    {"KSW-7430-28DE", make<TPanelKSW7430TCForm>},      {"KSW-7430-28RU", make<TPanelKSW7430SCForm>},
    {"KSW-7430-28DU", make<TPanelKSW7430PCForm>},      {"KSW-7430-52Z", make<TPanelKSW743052TForm>},
    {"KSW-7430-52R", make<TPanelKSW743052PForm>},      {"KSW-7430-28DE-DC", make<TPanelKSW7430TCDCForm>},
    {"KSW-7430-28RU-DC", make<TPanelKSW7430SCDCForm>},
};

} // namespace

TFrontPanelForm* CreatePanelForm(const std::string& modelText, TComponent* owner, PanelHost& host) {
    for (const auto& [text, factory] : Factories)
        if (modelText == text)
            return factory(owner, host);
    return nullptr;
}

} // namespace panels
