#pragma once
#include <functional>
#include <memory>
#include <utility>

#include "vcl/Types.h"

// Events that an object installs on controls which may outlive it: each
// event made by Guard does nothing once the guard (a member of the object)
// has been destroyed.
class MxEventGuard {
public:
    template <class... A> std::function<void(A...)> Guard(TEvent<void(A...)> event) const {
        std::weak_ptr<const bool> alive = Alive;
        return [alive, event = std::move(event)](A... args) {
            if (alive.lock())
                event(std::forward<A>(args)...);
        };
    }

private:
    std::shared_ptr<const bool> Alive = std::make_shared<const bool>(true);
};
