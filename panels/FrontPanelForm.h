#pragma once
// The front-panel window of one stack unit: the model's panel picture with
// LED shapes in its placeholders, port link pictures shown or hidden from
// the unit's LED status octets, and on the PoE models a button that switches
// the port LEDs between link and PoE display. Every model builds it from its
// layout; the model classes only choose the layout.

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>

#include "gui/CaseInsensitiveNames.h"
#include "panels/PanelHost.h"
#include "panels/PanelLayout.h"
#include "panels/PanelRules.h"
#include "vcl/ExtCtrls.h"
#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"

class TFrontPanelForm : public TForm {
public:
    // Background of every panel window: RGB (193, 201, 202).
    static constexpr TColor PanelColor = 0xCAC9C1;

    TFrontPanelForm(TComponent* owner, const std::string& modelText, panels::PanelHost& host);
    ~TFrontPanelForm() override;

    // The unit shown; set by the hosting before SetupPanel.
    int UnitNumber = 0;

    // Reads the unit's LED mode and status, places the LED shapes and runs
    // the first picture pass. False when it failed; the window then has no
    // poller and says why when the poll is started.
    bool SetupPanel();
    // Starts the LED poll (period in units of 10 ms), or reports in the
    // status line that the panel has no poller.
    void StartLedPoll(int period);
    // The picture pass over a fresh reading of the LED status.
    void UpdatePortPictures();
    // Runs the picture pass now and then on every tick of Timer1 (1 s), as
    // the panel of a unit whose PoE button was clicked does.
    void StartPictureTimer();

    void Timer1Timer(TObject* sender);
    void PoEButtonImageClick(TObject* sender);
    void FormDestroy(TObject* sender);

    const panels::ModelLayout& Layout() const { return layout_; }
    panels::PanelMode Mode() const;
    bool HasPoller() const { return poller_ != nullptr; }
    panels::PanelLedPoller* Poller() const { return poller_.get(); }

    TImage* Image1 = nullptr;
    TImage* Image2 = nullptr;
    TLabel* portspeedled = nullptr;
    TTimer* Timer1 = nullptr;
    TImage* PoEButtonImage = nullptr;
    TComboBox* cmbxPOE = nullptr;

    // Components by name, without regard to letter case; null when absent.
    TPanel* Placeholder(const std::string& name) const;
    TImage* PictureNamed(const std::string& name) const;

private:
    void buildComponents();
    TControl* named(const std::string& name) const;
    TPanel* addPlaceholder(const std::string& name, const panels::Box& box);
    TImage* addImage(const std::string& name, const panels::Box& box, const std::string& file, bool visible);
    void readLedMode();
    void placeShape(const panels::LedBinding& binding);
    void applyPass(const panels::PicturePass& pass);

    const panels::ModelLayout& layout_;
    panels::PanelHost& host_;
    // The named pictures and placeholders by their own names, letter case
    // ignored: a set-up looks them up some 130 times, among some 170
    // components.
    std::unordered_map<std::string_view, TControl*, CaseInsensitiveHash, CaseInsensitiveEqual> named_;
    std::unique_ptr<panels::PanelDevice> device_;
    std::unique_ptr<panels::PanelLedPoller> poller_;
    std::set<TPanel*> shaped_;
    std::string setupError_;
    bool passRunning_ = false;
    bool destroyed_ = false;
};
