#pragma once
// Checks that what a binder read is what the agent holds, object by object:
// no two variables name the same object, the agent's object is of the
// variable's type and, with a list of integer options, one of them, and
// the values shown equal the agent's, rendered by the framework's value
// text rules; a list's column reads the object its caption names in its
// table entry on the generic pages' tables and in the catalogue.

#include <string>
#include <vector>

#include "AgentObjects.h"
#include "framework/MxSNMPVarList.h"

class MxSNMPRequest2Edits;
class TListItem;

namespace apptest {

// The variables of a list whose values come from the agent, by position.
std::vector<int> AgentVariables(const MxSNMPVarList& vars);

// The text of a list view's cell at a position of the binder's column order.
std::string ListCell(TListItem& item, size_t position);

class BinderDataCheck {
public:
    explicit BinderDataCheck(const AgentObjects& agent) : agent_(agent) {}

    void ExpectDistinctObjects(const MxSNMPVarList& vars) const;
    // The columns of a table that the agent serves are columns of one
    // table entry (their OIDs differ in the last number alone), or of two
    // entries that share their port index, the first read for that port
    // alone.
    static void ExpectOneTableEntry(const MxSNMPVarList& vars);
    void ExpectObjectFits(const MxSNMPVarDef& var, const std::string& oid) const;
    // An integer variable reading an object that the catalogue lists with
    // options offers that list's values.
    static void ExpectCatalogueOptions(const MxSNMPVarDef& var);
    // The keys that the list's index columns take from a row the agent
    // holds (every octet of an address key, however many) code that row's
    // instance again: the row shown is the row held, and a write to it
    // goes to its own instance.
    static void ExpectKeysNameTheRow(const MxSNMPVarList& vars, const std::string& instance);

    // A binder of a dedicated window once its reads have ended: every row
    // of its list view equals a row the agent holds, changed as the binder
    // changes the rows it lists (the window may filter rows); every scalar
    // it read the agent's value. Returns the cells compared.
    int ExpectShowsAgentData(const MxSNMPRequest2Edits& binder) const;

private:
    int ExpectRowsHeld(const MxSNMPRequest2Edits& binder, const std::vector<int>& agentVars) const;
    int ExpectScalarsHeld(const MxSNMPRequest2Edits& binder, const std::vector<int>& agentVars) const;

    const AgentObjects& agent_;
};

} // namespace apptest
