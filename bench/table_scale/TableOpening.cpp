#include "bench/table_scale/TableOpening.h"

#include <algorithm>
#include <chrono>
#include <functional>
#include <utility>

#include "bench/table_scale/ProcessUse.h"
#include "framework/MxSNMPRequest2Edits.h"
#include "gui/GUIConfigForm.h"
#include "gui/PortListTableForm.h"
#include "vcl/ComCtrls.h"
#include "vcl/ExtCtrls.h"
#include "vcl/Forms.h"
#include "vcl/Menus.h"
#include "vcl/Testing.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int TickMs = 5;
constexpr int TicksPerHeapLook = 20;

double MsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The request that reads a window's rows and the list they go into: a
// generic page's first panel, or a dedicated window's list.
struct ShownTable {
    MxSNMPRequest2Controls* binder;
    TListView* view;
};

ShownTable ShownTableOf(TForm& form) {
    if (auto* window = dynamic_cast<TPortListTableForm*>(&form))
        return {window->Binder, window->ListView1};
    MxSNMPRequest2Edits* binder = static_cast<TConfigForm&>(form).Requests.at(0);
    return {binder, binder->ListView};
}

TTimer* NewTimer(TForm& form, int intervalMs, std::function<void()> tick) {
    auto* timer = new TTimer(&form);
    timer->SetInterval(intervalMs);
    timer->OnTimer = [tick = std::move(tick)](TObject*) { tick(); };
    timer->SetEnabled(true);
    return timer;
}

// Watches the shown window through its read, from its modal loop.
class Watch {
public:
    Watch(Opening& result, bool scrollToEnd, SystemCalls* calls)
        : result_(result), scrollToEnd_(scrollToEnd), calls_(calls) {}

    // Before the command.
    void Start() {
        heapBefore_ = processuse::HeapInUseKb();
        cpuBefore_ = processuse::CpuSeconds();
        start_ = Clock::now();
        if (calls_)
            calls_->Start();
    }

    // In the window's modal loop.
    void Begin(TForm& form, int limitMs) {
        form_ = &form;
        table_ = ShownTableOf(form);
        lastTick_ = Clock::now();
        ticks_ = NewTimer(form, TickMs, [this] {
            const auto now = Clock::now();
            result_.longestPauseMs =
                std::max(result_.longestPauseMs, std::chrono::duration<double, std::milli>(now - lastTick_).count());
            lastTick_ = now;
            if (++ticksCount_ % TicksPerHeapLook == 0)
                LookAtHeap();
        });
        looker_ = NewTimer(form, 1, [this] {
            if (vcl::testing::paintCount(table_.view) == paintsBefore_)
                return;
            looker_->SetEnabled(false);
            std::exchange(afterPaint_, nullptr)();
        });
        looker_->SetEnabled(false);
        limit_ = NewTimer(form, limitMs, [this] {
            if (result_.ms < 0)
                Measure(-1);
            End();
        });
        const TLVChangeEvent changing = table_.view->OnChange;
        table_.view->OnChange = [this, changing](TObject* sender, TListItem* item, TItemChange change) {
            if (changing)
                changing(sender, item, change);
            paintsAtChange_ = vcl::testing::paintCount(table_.view);
        };
        const MxRequestDoneEvent own = table_.binder->OnGetComplete;
        table_.binder->OnGetComplete = [this, own](MxSNMPRequest2Controls* sender, const MxSNMPError& error) {
            if (own)
                own(sender, error);
            else if (error.Code != 0)
                sender->OnGetError(error);
            if (!readEnded_)
                ReadEnded(error);
        };
        // A window that reads its rows as it is built may have them all
        // before it shows.
        if (!table_.binder->Busy && table_.view->Items()->Count() > 0)
            ReadEnded(MxSNMPError{});
    }

private:
    // The read's end paints the rows added since the list's last paint at
    // once; without any, the last paint showed them all.
    void ReadEnded(const MxSNMPError& error) {
        readEnded_ = true;
        if (error.Code != 0)
            result_.failure = error.Message;
        const auto painted = [this] {
            Measure(MsSince(start_));
            if (scrollToEnd_)
                ScrollToEnd();
            else
                End();
        };
        if (vcl::testing::paintCount(table_.view) > paintsAtChange_)
            painted();
        else
            WhenPainted(painted);
    }

    void ScrollToEnd() {
        const auto pressed = Clock::now();
        WhenPainted([this, pressed] {
            result_.scrollMs = MsSince(pressed);
            if (table_.view->ItemIndex() != table_.view->Items()->Count() - 1)
                result_.failure = "End did not reach the last row";
            End();
        });
        vcl::testing::pressKey(table_.view, VK_END);
    }

    // Runs `then` once the list has been painted again.
    void WhenPainted(std::function<void()> then) {
        paintsBefore_ = vcl::testing::paintCount(table_.view);
        afterPaint_ = std::move(then);
        looker_->SetEnabled(true);
    }

    void LookAtHeap() { result_.peakKb = std::max(result_.peakKb, processuse::HeapInUseKb() - heapBefore_); }

    void Measure(double ms) {
        if (calls_)
            result_.calls = calls_->Stop();
        result_.ms = ms;
        result_.rows = table_.view->Items()->Count();
        result_.cpuSeconds = processuse::CpuSeconds() - cpuBefore_;
        LookAtHeap();
        ticks_->SetEnabled(false);
    }

    void End() {
        for (TTimer* timer : {ticks_, looker_, limit_})
            timer->SetEnabled(false);
        form_->Close();
    }

    Opening& result_;
    bool scrollToEnd_;
    SystemCalls* calls_;
    double heapBefore_ = 0;
    double cpuBefore_ = 0;
    Clock::time_point start_;
    TForm* form_ = nullptr;
    ShownTable table_{};
    TTimer* ticks_ = nullptr;
    TTimer* looker_ = nullptr;
    TTimer* limit_ = nullptr;
    Clock::time_point lastTick_;
    int ticksCount_ = 0;
    bool readEnded_ = false;
    // The list's paints when a row was last added or changed.
    int paintsAtChange_ = 0;
    int paintsBefore_ = 0;
    std::function<void()> afterPaint_;
};

} // namespace

Opening OpenTable(TMenuItem* item, int limitMs, bool scrollToEnd, SystemCalls* calls) {
    Opening result;
    Watch watch(result, scrollToEnd, calls);
    vcl::testing::whenModal([&watch, limitMs](TForm& form) { watch.Begin(form, limitMs); });
    watch.Start();
    vcl::testing::click(item);
    vcl::testing::clearModalActions();
    return result;
}
