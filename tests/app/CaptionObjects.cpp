#include "CaptionObjects.h"

#include <set>

#include "PageColumnReadings.h"
#include "catalogue/mibs/MibAreas.h"

namespace apptest {

namespace {

std::string Trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(' ');
    return first == std::string::npos ? "" : text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::pair<std::string, std::string> KeyOf(const std::string& oid, const std::string& caption) {
    return {oid.substr(0, oid.rfind('.')), Trimmed(caption)};
}

class CaptionCollector {
public:
    void Add(const std::string& oid, const std::string& caption, const std::string& source) {
        const auto key = KeyOf(oid, caption);
        CaptionUses& uses = captions_[key];
        uses.objects.emplace(oid, source);
        if (!namedBy_[{key, source}].insert(oid).second)
            return;
        uses.ambiguous = uses.ambiguous || namedBy_[{key, source}].size() > 1;
    }

    std::map<std::pair<std::string, std::string>, CaptionUses> Result() && { return std::move(captions_); }

private:
    std::map<std::pair<std::string, std::string>, CaptionUses> captions_;
    std::map<std::pair<std::pair<std::string, std::string>, std::string>, std::set<std::string>> namedBy_;
};

std::map<std::pair<std::string, std::string>, CaptionUses> CollectCaptions() {
    CaptionCollector collector;
    for (const auto& [oid, uses] : GenericPageColumns())
        for (const PageColumn& use : uses)
            if (use.inTable && !ReadsUnderItsOwnName(use))
                collector.Add(oid, use.column->Name, use.handler);
    for (const catalogue::EnumArea* area : catalogue::AllMibAreas())
        for (const catalogue::EnumListTable& list : area->Lists)
            for (const catalogue::EnumColumn& column : list.Columns)
                collector.Add(column.Oid, column.Name, "the catalogue");
    return std::move(collector).Result();
}

} // namespace

const std::map<std::pair<std::string, std::string>, CaptionUses>& TableCaptionObjects() {
    static const auto captions = CollectCaptions();
    return captions;
}

std::string CaptionMismatch(const MxSNMPVarDef& column) {
    const auto found = TableCaptionObjects().find(KeyOf(column.Oid, column.Name));
    if (found == TableCaptionObjects().end() || found->second.ambiguous || found->second.objects.contains(column.Oid))
        return "";
    std::string named;
    for (const auto& [oid, source] : found->second.objects)
        named += (named.empty() ? "" : ", ") + oid + " (" + source + ")";
    return "\"" + std::string(column.Name) + "\" reads " + column.Oid + ", where the caption names " + named;
}

} // namespace apptest
