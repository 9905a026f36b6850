#include "gui/MainServices.h"

namespace {
MainServices* Installed = nullptr;
}

MainServices* GetMainServices() { return Installed; }

void SetMainServices(MainServices* services) { Installed = services; }
