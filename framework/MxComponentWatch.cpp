#include "framework/MxComponentWatch.h"

#include "vcl/Classes.h"

class MxComponentWatch::Sentinel : public TComponent {
public:
    Sentinel(TComponent* target, MxComponentWatch* watch) : TComponent(target), Watch(watch) {}
    ~Sentinel() override {
        if (Watch) {
            Watch->Target = nullptr;
            Watch->Watcher = nullptr;
        }
    }
    MxComponentWatch* Watch;
};

MxComponentWatch::MxComponentWatch(TComponent* target)
    : Target(target), Watcher(target ? new Sentinel(target, this) : nullptr) {}

MxComponentWatch::~MxComponentWatch() {
    if (Watcher) {
        Watcher->Watch = nullptr;
        delete Watcher;
    }
}
