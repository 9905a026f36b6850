#pragma once

class TComponent;

// Knows whether a component still exists: a small sentinel component owned
// by the watched one dies with it and clears the watch. Destroying the watch
// first frees the sentinel.
class MxComponentWatch {
public:
    explicit MxComponentWatch(TComponent* target);
    ~MxComponentWatch();
    MxComponentWatch(const MxComponentWatch&) = delete;
    MxComponentWatch& operator=(const MxComponentWatch&) = delete;

    bool Alive() const { return Target != nullptr; }
    template <class T> T* As() const { return static_cast<T*>(Target); }

private:
    class Sentinel;
    friend class Sentinel;
    TComponent* Target;
    Sentinel* Watcher;
};
