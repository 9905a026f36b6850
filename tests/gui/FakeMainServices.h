#pragma once
#include <functional>
#include <string>
#include <vector>

#include "gui/MainServices.h"
#include "vcl/ComCtrls.h"

// A main window stand-in: a unit table the test fills, a stacking mode, the
// port counts of the models and a record of what the rebuild steps did.
class FakeMainServices : public MainServices {
public:
    FakeMainServices() : Units(new TListView(nullptr)) {}
    ~FakeMainServices() override { delete Units; }

    // One unit row: identifier, start port, role, model name.
    void AddUnit(const std::string& id, const std::string& startPort, const std::string& role,
                 const std::string& model) {
        TListItem* item = Units->Items()->Add();
        item->SetCaption(id);
        for (const std::string& text : {std::string("00-00-00-00-00-0") + id, startPort, std::string("26"),
                                        std::string(""), role, std::string("1.0"), model, std::string("exist")})
            item->SubItems()->Add(text);
    }

    std::string DeviceAddress() const override { return "127.0.0.1"; }
    float PageScale() const override { return Scale; }
    TForm* MainWindow() override { return nullptr; }
    TMenuItem* FindMenuItem(const std::string&) const override { return nullptr; }
    std::string StackMode() const override { return Mode; }
    TListView* UnitTable() const override { return Units; }
    int UnitCount() const override { return Units->Items()->Count(); }
    int PortsPerUnit(const std::string& model) const override {
        const bool stacking = Mode == "enabled";
        if (model.rfind("KSW-7430-28", 0) == 0)
            return stacking ? 26 : 28;
        if (model.rfind("KSW-7430-52", 0) == 0)
            return stacking ? 50 : 52;
        return 0;
    }
    std::string DefaultModelName() const override { return "KSW-7430-28DU"; }
    std::string ReadStpVersion() override { return StpVersion; }
    int McastProxyGroupKind() const override { return ProxyKind; }
    void SetMcastProxyGroupKind(int kind) override { ProxyKind = kind; }
    TStaticText* Dot1xStatusHolder() override { return nullptr; }
    void ShowMainStatus(const std::string& text) override { Status.push_back(text); }
    bool IsFirstInit() const override { return First; }
    bool InitUnitInformation() override {
        Steps.push_back("InitUnitInformation");
        if (InitWork)
            InitWork();
        return InitResult;
    }
    void ClosePanelForms() override { Steps.push_back("ClosePanelForms"); }
    void HostPanelForms() override { Steps.push_back("HostPanelForms"); }
    void UpdateStackMenuItems() override { Steps.push_back("UpdateStackMenuItems"); }

    std::string Mode = "enabled";
    float Scale = 1.0f;
    std::string StpVersion = "stp";
    int ProxyKind = 0;
    TListView* Units;
    std::vector<std::string> Status;
    std::vector<std::string> Steps;
    bool First = true;
    bool InitResult = true;
    std::function<void()> InitWork;
};
