#pragma once
// Rebuilding the hosted panel windows on behalf of one of them (the PoE
// button): the rebuild runs after the event that asked for it, closes the
// old set before hosting the new one, never runs while a panel handler is
// still inside a read, and only one is pending or running at a time. The
// new window of the unit that asked refreshes its link pictures every
// second from then on.

#include <functional>
#include <memory>
#include <vector>

class TFrontPanelForm;
class TTimer;

namespace panels {

class PanelRebuilder {
public:
    // `hostPanels` hosts the new set and gives its windows.
    PanelRebuilder(std::function<void()> closePanels, std::function<std::vector<TFrontPanelForm*>()> hostPanels);
    ~PanelRebuilder();
    PanelRebuilder(const PanelRebuilder&) = delete;
    PanelRebuilder& operator=(const PanelRebuilder&) = delete;

    // Asks for a rebuild on behalf of the panel of `unit`; false when one is
    // already pending or running.
    bool Request(int unit);
    bool Busy() const { return pending_ || running_; }

private:
    void run();

    std::function<void()> closePanels_;
    std::function<std::vector<TFrontPanelForm*>()> hostPanels_;
    std::unique_ptr<TTimer> timer_;
    int unit_ = 0;
    bool pending_ = false;
    bool running_ = false;
};

// Marks a panel handler that may process window messages while it waits
// for the device; a pending rebuild waits until no such handler runs, so
// that it never deletes a window whose handler is still on the stack.
class PanelHandlerScope {
public:
    PanelHandlerScope();
    ~PanelHandlerScope();
    PanelHandlerScope(const PanelHandlerScope&) = delete;
    PanelHandlerScope& operator=(const PanelHandlerScope&) = delete;
    static bool Active();
};

} // namespace panels
