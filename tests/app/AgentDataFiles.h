#pragma once
// The objects that a shipped agent data file declares, read from the file
// itself (its includes are not followed).

#include <set>
#include <string>

namespace apptest {

class DeclaredObjects {
public:
    // A file below simulator/data of the source tree.
    explicit DeclaredObjects(const std::string& file);

    bool Empty() const { return oids_.empty(); }
    // The object is declared: itself, its column or one of its instances.
    bool Declares(const std::string& oid) const;

private:
    std::set<std::string> oids_;
};

} // namespace apptest
