#include "framework/WalkOids.h"

#include <algorithm>

namespace {

// The text's numbers, the library's way.
void Read(const std::string& text, Oid& numbers) { numbers = text.c_str(); }

} // namespace

WalkOids::Column& WalkOids::At(int index) {
    if (static_cast<std::size_t>(index) >= columns_.size())
        columns_.resize(static_cast<std::size_t>(index) + 1);
    return columns_[static_cast<std::size_t>(index)];
}

const Oid& WalkOids::Base(const MxSNMPVarList& list, int index) {
    const char* oid = list.GetVar(index)->Oid;
    Column& column = At(index);
    if (column.baseKnown && column.oid == (oid ? oid : "") && column.instance == list.Instance)
        return column.base;
    column.oid = oid ? oid : "";
    column.instance = list.Instance;
    Read(list.Instance.empty() ? column.oid : column.oid + "." + list.Instance, column.base);
    column.baseKnown = true;
    return column.base;
}

const Oid& WalkOids::Last(const MxSNMPVarList& list, int index) {
    const std::string& last = *list.GetVar(index)->LastOid;
    Column& column = At(index);
    if (column.lastKnown && column.last == last)
        return column.lastNumbers;
    column.last = last;
    Read(last, column.lastNumbers);
    column.lastKnown = true;
    return column.lastNumbers;
}

void WalkOids::SetLast(const MxSNMPVarList& list, int index, const Oid& oid) {
    std::string& last = *list.GetVar(index)->LastOid;
    last = oid.get_printable();
    Column& column = At(index);
    column.last = last;
    column.lastNumbers = oid;
    column.lastKnown = true;
}

bool ColumnEnded(const Oid& column, const Oid& previous, const Oid& oid) {
    const bool inSubtree = column.valid() && oid.len() > column.len() &&
                           std::equal(column.data(), column.data() + column.len(), oid.data());
    return !inSubtree || (previous.valid() && !(previous < oid));
}

std::span<const uint32_t> InstanceOf(const Oid& base, const Oid& oid) {
    return oid.len() > base.len() ? std::span<const uint32_t>(oid.data() + base.len(), oid.len() - base.len())
                                  : std::span<const uint32_t>();
}
