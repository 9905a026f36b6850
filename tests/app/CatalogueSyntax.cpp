#include "CatalogueSyntax.h"

#include <set>

#include "catalogue/Catalogue.h"
#include "framework/MxOptionList.h"
#include "simulator/DataFile.h"
#include "support/TestProcess.h"

namespace apptest {

namespace {

// "values=..." of the catalogue's list of the object; empty where it has
// none. A list of one item names a special value of a number (such as "-"
// for -1), whose other values are numbers as well.
std::string ValuesOf(const std::string& object) {
    const MxOptionList* options = catalogue::OptionListOf(object);
    if (!options || options->Kind != MxOptionList::IntegerValues || options->GetCount() < 2)
        return "";
    std::set<int32_t> values;
    for (int i = 0; i < options->GetCount(); ++i)
        values.insert(options->GetItem(i).Value);
    std::string text;
    for (int32_t value : values)
        text += (text.empty() ? "values=" : ",") + std::to_string(value);
    return text;
}

} // namespace

std::string CatalogueSyntax(const std::string& dataFile) {
    kswsim::MibData data;
    kswsim::loadDataFile(
        dataFile.starts_with("/") ? dataFile : testsupport::sourceDir() + "/simulator/data/" + dataFile, data);
    std::set<std::string> declared; // column and scalar OIDs, in the order of their text
    for (const kswsim::TableDecl& table : data.tables)
        for (const auto& [number, column] : table.columns)
            if (column.writable && column.type == kswsim::SmiType::Integer && number != table.rowStatusColumn)
                declared.insert(kswsim::oidText(table.entry) + "." + std::to_string(number));
    for (const kswsim::ObjectDecl& object : data.objects)
        if (object.writable && object.value.type == kswsim::SmiType::Integer && object.oid.back() == 0 &&
            !data.tableOf(object.oid))
            declared.insert(kswsim::oidText(object.oid));
    std::string lines;
    for (const std::string& oid : declared) {
        const bool scalar = oid.ends_with(".0");
        if (const std::string values = ValuesOf(scalar ? oid.substr(0, oid.size() - 2) : oid); !values.empty())
            lines += "syntax " + oid + " " + values + "\n";
    }
    return lines;
}

} // namespace apptest
