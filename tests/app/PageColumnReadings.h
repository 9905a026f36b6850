#pragma once
// How the generic pages read each object the agent serves: the columns of
// their entries by object, and the syntax and options each reads it with.

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "framework/MxSNMPVarDef.h"

namespace apptest {

struct PageColumn {
    const char* handler;
    const MxSNMPVarDef* column;
    bool inTable; // a column of a table panel, not a row of a scalar one
};

// Every column the agent serves of every generic page, by object OID, in
// menu order.
const std::map<std::string, std::vector<PageColumn>>& GenericPageColumns();

// The syntax and option values a column reads its object with, as one text.
std::string ColumnReading(const MxSNMPVarDef& column);

// The pages (handler, object OID) that read another table's object under a
// name and options of their own, as the device's pages do.
const std::set<std::pair<std::string, std::string>>& OwnNameReadings();
bool ReadsUnderItsOwnName(const PageColumn& use);

// The reading that the generic pages give the object (the first that
// does not read it under a name of its own); empty when none reads it.
std::string PagesReading(const std::string& oid);

} // namespace apptest
