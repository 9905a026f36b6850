#pragma once
#include <utility>

// Runs an action when the scope ends, on every path (also after an
// exception): restores a flag, removes marks, puts a control back.
template <class F> class ScopeExit {
public:
    explicit ScopeExit(F action) : Action(std::move(action)) {}
    ~ScopeExit() { Action(); }
    ScopeExit(const ScopeExit&) = delete;
    ScopeExit& operator=(const ScopeExit&) = delete;

private:
    F Action;
};
