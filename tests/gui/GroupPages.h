#pragma once
// The page commands of a menu's groups looked up by handler.
#include <span>
#include <stdexcept>
#include <string>

#include "gui/PageGroup.h"

namespace guitest {

template <class Entry, class Member> const Entry& FindPage(std::span<const PageGroup> groups, const std::string& menu,
                                                           const std::string& handler, Member member) {
    for (const PageGroup& group : groups)
        for (const Entry& entry : group.*member)
            if (handler == entry.handler)
                return entry;
    throw std::runtime_error("no " + menu + " command " + handler);
}

} // namespace guitest
