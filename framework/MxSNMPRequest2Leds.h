#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/MxComponentWatch.h"
#include "framework/MxSNMPLedColorMapList.h"
#include "framework/MxSNMPRequest2Controls.h"
#include "framework/MxTimerClock.h"
#include "netlyx/octet.h"
#include "vcl/ExtCtrls.h"

class TPanel;

// One LED of a front panel: the byte of the LED status value that drives
// it, its colour map and the shape that shows it.
struct MxSNMPLedItem {
    int32_t VarIndex = 0;
    int32_t ByteIndex = 0;
    const MxSNMPLedColorMapList* Map = nullptr;
    TShape* Shape = nullptr;
    uint8_t Blink = 0;
    int32_t Color = 0;
    // Cleared when the shape is destroyed (with its window) before the driver.
    std::unique_ptr<MxComponentWatch> ShapeWatch;
};

// The driver that colours front-panel LEDs: reads the LED status octets
// periodically, decodes each LED's byte through its colour map into a
// colour and a blink flag, paints the shapes and flashes blinking LEDs with
// a fast blink clock. A shape is drawn only when its colour changes, and
// the driver keeps to the blink clock only from a read until its blinking
// has ended. All drivers of one poll period share one poll clock, and all
// drivers one blink clock: the reads of all units go out together and
// all panels blink in step, waking the program once for all of them.
// Shapes belong to the owner window; the driver never touches them once
// they are gone, and polls no more once the window is gone.
class MxSNMPRequest2Leds : public MxSNMPRequest2Controls {
public:
    explicit MxSNMPRequest2Leds(TForm* owner);
    ~MxSNMPRequest2Leds() override;

    static constexpr unsigned BlinkInterval = 60;

    void AddLed(int var, int byteIndex, const MxSNMPLedColorMapList* map, TShape* shape);
    // One new shape per byte index of the ','-list, placed on the panel from
    // `left` on, `gap` pixels apart, at the top; the panel loses its bevels.
    void AddLedShapes(int var, const std::string& byteIndexes, const MxSNMPLedColorMapList* map, TPanel* panel,
                      int left, int gap, TShapeType kind, int width, int height);

    // Polls every period x 10 ms, and once now (its failure reaches the caller).
    void Start(int period);
    // Leaves both clocks and paints every LED in its default colour.
    void Stop();
    void Poll();
    void ResetColors();
    void DecodeAll();
    void Paint();
    void OnPollTimer(TObject* sender);
    void OnBlinkTimer(TObject* sender);

    void OnRow() override;
    void OnGetError(const MxSNMPError& error) override;
    virtual void DecodeLed(MxSNMPLedItem& led);

    // The poll clock of the period started, or NULL before `Start`.
    MxTimerClock* PollClock() const { return Polls.get(); }
    MxTimerClock& BlinkClock() const { return *Blinks; }
    // Whether poll ticks read the LEDs: from `Start` until `Stop` or the
    // window's end.
    bool Polling() const;
    // Whether blink ticks paint this driver's LEDs.
    bool Blinking() const;

    std::vector<std::unique_ptr<MxSNMPLedItem>> Leds;
    int32_t BlinkPhase = 6;
    int32_t BlinkCounter = 0;
    int32_t DecodeMode = 1;
    int32_t PlainCodeLimit = 4;

private:
    // A value's text and its octets.
    struct DecodedValue {
        std::string Text;
        OctetStr Octets;
        bool Valid = false;
    };

    void LeaveClocks();
    bool KeepsClocks();
    const OctetStr& OctetsOf(int varIndex);
    std::pair<int, int> PlaceInWindow(const TControl* control) const;
    const std::vector<MxSNMPLedItem*>& InReadingOrder();
    void PaintLed(MxSNMPLedItem& led, int32_t color);
    void SetAbsent(MxSNMPLedItem& led);

    std::map<int, DecodedValue> Decoded;
    // The LEDs by the place of their shapes; LEDs are only ever added.
    std::vector<MxSNMPLedItem*> ReadingOrder;
    MxComponentWatch OwnerWatch;
    std::shared_ptr<MxTimerClock> Polls;
    std::shared_ptr<MxTimerClock> Blinks;
};
