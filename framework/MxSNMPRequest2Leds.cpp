#include "framework/MxSNMPRequest2Leds.h"

#include <algorithm>
#include <utility>

#include "framework/MxException.h"
#include "framework/MxNumList.h"
#include "netlyx/octet.h"
#include "vcl/Forms.h"

MxSNMPRequest2Leds::MxSNMPRequest2Leds(TForm* owner)
    : MxSNMPRequest2Controls(owner), OwnerWatch(owner), Blinks(MxTimerClock::Of(BlinkInterval, false)) {
    Blinks->Join(this, [this] { OnBlinkTimer(nullptr); });
}

MxSNMPRequest2Leds::~MxSNMPRequest2Leds() { Stop(); }

bool MxSNMPRequest2Leds::Polling() const { return Polls && Polls->Joined(this) && OwnerWatch.Alive(); }

bool MxSNMPRequest2Leds::Blinking() const { return Blinks->Joined(this); }

void MxSNMPRequest2Leds::LeaveClocks() {
    if (Polls)
        Polls->Leave(this);
    Blinks->Leave(this);
}

// Once the window is gone there is nothing to poll for or blink.
bool MxSNMPRequest2Leds::KeepsClocks() {
    if (OwnerWatch.Alive())
        return true;
    LeaveClocks();
    return false;
}

void MxSNMPRequest2Leds::PaintLed(MxSNMPLedItem& led, int32_t color) {
    if (!led.ShapeWatch->Alive())
        return;
    // A shape is drawn again only when its colour changes: the blink clock
    // paints every LED at each tick, and most of them keep their colour.
    TShape* shape = led.Shape;
    if (shape->Brush()->Color() != color)
        shape->Brush()->SetColor(color);
    if (shape->Pen()->Color() != color)
        shape->Pen()->SetColor(color);
    shape->Show();
}

void MxSNMPRequest2Leds::AddLed(int var, int byteIndex, const MxSNMPLedColorMapList* map, TShape* shape) {
    auto led = std::make_unique<MxSNMPLedItem>();
    led->VarIndex = var;
    led->ByteIndex = byteIndex;
    led->Map = map;
    led->Shape = shape;
    led->Color = map->DefaultColor;
    led->ShapeWatch = std::make_unique<MxComponentWatch>(shape);
    PaintLed(*led, led->Color);
    Leds.push_back(std::move(led));
}

void MxSNMPRequest2Leds::AddLedShapes(int var, const std::string& byteIndexes, const MxSNMPLedColorMapList* map,
                                      TPanel* panel, int left, int gap, TShapeType kind, int width, int height) {
    MxNumList<int32_t> indexes;
    indexes.Delimiter = ',';
    indexes.Parse(byteIndexes);
    for (int k = 0; k < indexes.GetCount(); ++k) {
        auto* shape = new TShape(Owner);
        shape->SetParent(panel);
        shape->SetShape(kind);
        shape->SetBounds(left + k * (gap + width), 0, width, height);
        shape->Show();
        AddLed(var, indexes[k], map, shape);
    }
    panel->SetBevelInner(bvNone);
    panel->SetBevelOuter(bvNone);
}

// A driver started later than others of its period polls at their
// ticks from the next one on.
void MxSNMPRequest2Leds::Start(int period) {
    if (Polls)
        Polls->Leave(this);
    Polls = MxTimerClock::Of(static_cast<unsigned>(period) * 10u, true);
    if (KeepsClocks())
        Polls->Join(this, [this] { OnPollTimer(nullptr); });
    Poll();
}

void MxSNMPRequest2Leds::Stop() {
    LeaveClocks();
    ResetColors();
}

void MxSNMPRequest2Leds::Poll() {
    try {
        GetValues();
    } catch (...) {
        ResetColors();
        throw;
    }
}

// Where a control lies in its window: the top, then the left of its place.
std::pair<int, int> MxSNMPRequest2Leds::PlaceInWindow(const TControl* control) const {
    int top = 0;
    int left = 0;
    for (const TControl* inner = control; inner && static_cast<const TComponent*>(inner) != Owner;
         inner = inner->Parent()) {
        top += inner->Top();
        left += inner->Left();
    }
    return {top, left};
}

// The toolkit gathers the areas of the shapes it draws into one region,
// which grows at a constant cost when each area lies after the previous
// one (below it, or to its right in the same row) and otherwise at the
// cost of the whole region: shapes are drawn in reading order.
const std::vector<MxSNMPLedItem*>& MxSNMPRequest2Leds::InReadingOrder() {
    if (ReadingOrder.size() == Leds.size())
        return ReadingOrder;
    std::vector<std::pair<std::pair<int, int>, MxSNMPLedItem*>> placed;
    for (auto& led : Leds)
        placed.emplace_back(led->ShapeWatch->Alive() ? PlaceInWindow(led->Shape) : std::pair<int, int>{}, led.get());
    std::stable_sort(placed.begin(), placed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    ReadingOrder.clear();
    for (const auto& [place, led] : placed)
        ReadingOrder.push_back(led);
    return ReadingOrder;
}

void MxSNMPRequest2Leds::ResetColors() {
    for (MxSNMPLedItem* led : InReadingOrder()) {
        led->Blink = 0;
        led->Color = led->Map->DefaultColor;
        PaintLed(*led, led->Color);
    }
}

void MxSNMPRequest2Leds::DecodeAll() {
    for (auto& led : Leds)
        DecodeLed(*led);
}

void MxSNMPRequest2Leds::Paint() {
    // From here on blinking LEDs show their colour: this paint is the last
    // one that changes anything before the next read.
    const bool settled = BlinkCounter > BlinkPhase;
    // A steady LED got its colour at the read; the blink ticks after it
    // leave it alone.
    const bool blinkTick = BlinkCounter > 0;
    bool blinking = false;
    for (MxSNMPLedItem* led : InReadingOrder()) {
        if (blinkTick && !led->Blink)
            continue;
        int32_t color = led->Color;
        if (led->Blink) {
            blinking = true;
            const bool showsDefault =
                led->ShapeWatch->Alive() && led->Shape->Brush()->Color() == led->Map->DefaultColor;
            if (!showsDefault && BlinkCounter <= BlinkPhase)
                color = led->Map->DefaultColor;
        }
        PaintLed(*led, color);
    }
    if (blinking)
        ++BlinkCounter;
    // Nothing changes at the blink ticks until the next read.
    if (!blinking || settled)
        Blinks->Leave(this);
}

void MxSNMPRequest2Leds::OnPollTimer(TObject*) {
    if (!KeepsClocks())
        return;
    // A read still outstanding answers for this tick too.
    if (Busy)
        return;
    try {
        GetValues();
    } catch (const MxException& e) {
        ResetColors();
        ShowStatus(e.Message());
    } catch (const std::exception& e) {
        ResetColors();
        ShowStatus(e.what());
    }
}

void MxSNMPRequest2Leds::OnBlinkTimer(TObject*) { Paint(); }

void MxSNMPRequest2Leds::OnRow() {
    BlinkCounter = 0;
    DecodeAll();
    // The first answer of a poll starts the blink clock; the others join
    // its ticks, so that all panels blink in step.
    if (KeepsClocks())
        Blinks->Join(this, [this] { OnBlinkTimer(nullptr); });
    Paint();
}

void MxSNMPRequest2Leds::OnGetError(const MxSNMPError& error) {
    ResetColors();
    ShowStatus(error.Message);
}

void MxSNMPRequest2Leds::SetAbsent(MxSNMPLedItem& led) {
    if (led.Map->AbsentColor == -1)
        ThrowFrameworkError(MXE_PART_OUT_OF_RANGE);
    led.Color = led.Map->AbsentColor;
    led.Blink = 0;
}

// The LEDs of a panel share one value: it is turned into octets once for
// all of them, and again only when it has changed.
const OctetStr& MxSNMPRequest2Leds::OctetsOf(int varIndex) {
    const MxSNMPVarDef* var = Request.VarList.GetVar(varIndex);
    std::string text = var->Options ? var->Options->TextToValue(*var->Value) : *var->Value;
    DecodedValue& decoded = Decoded[varIndex];
    if (!decoded.Valid || decoded.Text != text) {
        decoded.Octets = TextToOctets(text, var->Syntax);
        decoded.Text = std::move(text);
        decoded.Valid = true;
    }
    return decoded.Octets;
}

void MxSNMPRequest2Leds::DecodeLed(MxSNMPLedItem& led) {
    const OctetStr& octets = OctetsOf(led.VarIndex);
    const int count = static_cast<int>(octets.len());
    if (led.ByteIndex < 0 || led.ByteIndex >= count) {
        SetAbsent(led);
        return;
    }
    const uint8_t byte = octets[led.ByteIndex];
    if (DecodeMode != 2 || led.ByteIndex < PlainCodeLimit) {
        led.Color = led.Map->GetColor(static_cast<uint8_t>(byte & led.Map->CodeMask));
        led.Blink = (byte & led.Map->BlinkMask) != 0;
        return;
    }
    if (byte == 1) {
        led.Blink = 0;
        led.Color = led.Map->AbsentColor == -1 ? led.Map->DefaultColor : led.Map->AbsentColor;
        return;
    }
    if (led.ByteIndex + 1 >= count) {
        SetAbsent(led);
        return;
    }
    led.Blink = (byte & led.Map->BlinkMask) != 0;
    led.Color = led.Map->GetColor(static_cast<uint8_t>(octets[led.ByteIndex + 1] & led.Map->CodeMask));
}
