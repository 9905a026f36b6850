#include "panels/FrontPanelForm.h"

#include <stdexcept>

#include "panels/PanelPictures.h"
#include "panels/PanelRebuilder.h"

using namespace panels;

namespace {

const ModelLayout& layoutOf(const std::string& modelText) {
    const ModelLayout* layout = FindModelLayout(modelText);
    if (!layout)
        throw std::invalid_argument("No front panel for model \"" + modelText + "\"");
    return *layout;
}

// The pictures and placeholders a panel of the layout finds by name: the
// panel picture, Image2 and the PoE button besides the ports' and LEDs' own.
size_t NamedPartCount(const ModelLayout& layout) {
    size_t count = 3 + layout.FixedLeds.size() + layout.StatusPictures.size();
    for (const auto& port : layout.Ports)
        count += port.Kind == PortKind::Combo ? 6 : 3;
    return count;
}

// Placeholders look like the dark LED holes of the picture until their
// shapes arrive.
constexpr TColor PlaceholderColor = 0x3C3934;

} // namespace

TFrontPanelForm::TFrontPanelForm(TComponent* owner, const std::string& modelText, PanelHost& host)
    // Always placed in the main window's scroll box, which scrolls it.
    : TForm(owner, fvFixed), layout_(layoutOf(modelText)), host_(host) {
    SetBorderStyle(bsNone);
    SetColor(PanelColor);
    SetClientWidth(PanelWidth);
    SetClientHeight(PanelHeight);
    OnDestroy = [this](TObject* sender) { FormDestroy(sender); };
    buildComponents();
}

TFrontPanelForm::~TFrontPanelForm() { FormDestroy(this); }

TImage* TFrontPanelForm::addImage(const std::string& name, const Box& box, const std::string& file, bool visible) {
    auto* image = new TImage(this);
    image->SetName(name);
    named_[image->Name()] = image;
    image->SetParent(this);
    image->SetBounds(box.Left, box.Top, box.Width, box.Height);
    if (!file.empty())
        LoadPanelPicture(image, file);
    image->SetVisible(visible);
    return image;
}

TPanel* TFrontPanelForm::addPlaceholder(const std::string& name, const Box& box) {
    // Drawn by the window with the LED shapes on it: some forty holders a
    // panel, none of which needs a widget of its own.
    auto* panel = new TPanel(this, wcWhenNeeded);
    panel->SetName(name);
    named_[panel->Name()] = panel;
    panel->SetParent(this);
    panel->SetCaption("");
    panel->SetColor(PlaceholderColor);
    panel->SetBounds(box.Left, box.Top, box.Width, box.Height);
    return panel;
}

void TFrontPanelForm::buildComponents() {
    named_.reserve(NamedPartCount(layout_));
    Image1 = addImage("Image1", {0, 0, PanelWidth, PanelHeight}, layout_.PanelPicture, true);
    for (const auto& port : layout_.Ports) {
        addPlaceholder(port.LedPanel, port.Led);
        addImage(port.GreenPicture, port.Picture, pictures::PortGreen, false);
        addImage(port.OrangePicture, port.Picture, pictures::PortOrange, false);
        if (port.Kind == PortKind::Combo) {
            addPlaceholder(port.TLedPanel, port.TLed);
            addImage(port.TGreenPicture, port.TPicture, pictures::PortGreen, false);
            addImage(port.TOrangePicture, port.TPicture, pictures::PortOrange, false);
        }
    }
    for (const auto& led : layout_.FixedLeds)
        addPlaceholder(led.Panel, led.Led);
    for (const auto& status : layout_.StatusPictures)
        addImage(status.Name, status.Picture, status.File, false);
    Image2 = addImage("Image2", layout_.Image2, "", true);

    portspeedled = new TLabel(this);
    portspeedled->SetName("portspeedled");
    portspeedled->SetParent(this);
    portspeedled->SetVisible(false);
    // Never shown, it only holds the LED status text: sizing it to that text
    // measured some 250 characters at every reading.
    portspeedled->SetAutoSize(false);

    // Created stopped: it runs only after a click on the PoE button, and a
    // tick must not start a pass while the set-up is still reading.
    Timer1 = new TTimer(this);
    Timer1->SetName("Timer1");
    Timer1->SetEnabled(false);
    Timer1->OnTimer = [this](TObject* sender) { Timer1Timer(sender); };

    if (layout_.HasPoE) {
        PoEButtonImage = addImage("PoEButtonImage", *layout_.PoEButton, pictures::PoEButton, true);
        PoEButtonImage->OnClick = [this](TObject* sender) { PoEButtonImageClick(sender); };
        // Never shown, it only holds the LED mode: a list without an edit
        // line, which an editable box makes at once (1.6 M instructions).
        cmbxPOE = new TComboBox(this, csDropDownList);
        cmbxPOE->SetName("cmbxPOE");
        cmbxPOE->SetParent(this);
        cmbxPOE->SetVisible(false);
        cmbxPOE->Items()->Add("normal");
        cmbxPOE->Items()->Add("poe");
    }
}

TControl* TFrontPanelForm::named(const std::string& name) const {
    const auto found = named_.find(name);
    return found == named_.end() ? nullptr : found->second;
}

TPanel* TFrontPanelForm::Placeholder(const std::string& name) const { return dynamic_cast<TPanel*>(named(name)); }

TImage* TFrontPanelForm::PictureNamed(const std::string& name) const { return dynamic_cast<TImage*>(named(name)); }

PanelMode TFrontPanelForm::Mode() const {
    // Any mode but "normal" shows the PoE display, as the unit reports it.
    return {host_.StackingEnabled(), layout_.HasPoE && cmbxPOE->ItemIndex() != 0};
}

void TFrontPanelForm::readLedMode() {
    if (const auto mode = device_->ReadLedMode())
        cmbxPOE->SetItemIndex(*mode == 1 ? 0 : *mode == 2 ? 1 : -1);
}

bool TFrontPanelForm::SetupPanel() {
    PanelHandlerScope scope;
    try {
        device_ = host_.CreateDevice(this, UnitNumber);
        if (layout_.HasPoE)
            readLedMode();
        poller_ = host_.CreateLedPoller(this, UnitNumber);
        UpdatePortPictures();
        for (const auto& binding : SetupLedBindings(layout_, Mode()))
            placeShape(binding);
        Timer1->SetEnabled(false);
        return true;
    } catch (const std::exception& e) {
        setupError_ = e.what();
        if (poller_)
            poller_->Stop();
        poller_.reset();
        return false;
    }
}

void TFrontPanelForm::StartLedPoll(int period) {
    if (!poller_) {
        host_.ShowStatus("Front panel of unit " + std::to_string(UnitNumber) +
                         " not polled: " + (setupError_.empty() ? std::string("it was not set up") : setupError_));
        return;
    }
    try {
        poller_->Start(period);
    } catch (const std::exception& e) {
        host_.ShowStatus(e.what());
    }
}

void TFrontPanelForm::placeShape(const LedBinding& binding) {
    TPanel* panel = Placeholder(binding.Panel);
    if (!panel)
        throw std::runtime_error("Missing LED placeholder " + binding.Panel);
    if (!poller_ || !shaped_.insert(panel).second)
        return;
    poller_->AddLedShapes(binding, panel);
}

void TFrontPanelForm::applyPass(const PicturePass& pass) {
    for (const auto& change : pass.Pictures)
        if (TImage* image = PictureNamed(change.Name))
            image->SetVisible(change.Visible);
    for (const auto& change : pass.Placeholders) {
        if (TPanel* panel = Placeholder(change.Panel))
            panel->SetVisible(change.Visible);
        if (change.Led)
            placeShape(*change.Led);
    }
}

void TFrontPanelForm::UpdatePortPictures() {
    // The read may process window messages; a timer tick meanwhile must not
    // start a second pass.
    if (passRunning_ || !device_)
        return;
    PanelHandlerScope scope;
    passRunning_ = true;
    struct Done {
        bool& Running;
        ~Done() { Running = false; }
    } done{passRunning_};
    // A failed read, or a value that is not hex, hides every link picture.
    std::optional<LedOctets> octets;
    try {
        if (const auto text = device_->ReadLedStatus()) {
            portspeedled->SetCaption(*text);
            octets = LedOctets::FromHex(portspeedled->Caption());
        }
    } catch (const std::exception&) {
    }
    applyPass(PortPicturePass(layout_, octets, Mode()));
}

void TFrontPanelForm::Timer1Timer(TObject*) { UpdatePortPictures(); }

void TFrontPanelForm::StartPictureTimer() {
    Timer1->SetEnabled(true);
    UpdatePortPictures();
}

// Toggles the unit's LED mode and has the panels rebuilt, which reads the
// new mode in their set-up. This window is one of those replaced; the new
// window of its unit takes over the picture timer.
void TFrontPanelForm::PoEButtonImageClick(TObject*) {
    if (!device_ || !cmbxPOE)
        return;
    PanelHandlerScope scope;
    Timer1->SetEnabled(false);
    try {
        readLedMode();
        cmbxPOE->SetItemIndex(cmbxPOE->ItemIndex() == 1 ? 0 : 1);
        device_->WriteLedMode(cmbxPOE->ItemIndex() + 1);
        host_.RebuildPanels(UnitNumber);
    } catch (const std::exception& e) {
        host_.ShowStatus(e.what());
    }
}

void TFrontPanelForm::FormDestroy(TObject*) {
    if (destroyed_)
        return;
    destroyed_ = true;
    if (poller_)
        poller_->Stop();
    poller_.reset();
    device_.reset();
    if (Timer1)
        Timer1->SetEnabled(false);
}
