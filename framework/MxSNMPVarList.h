#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/MxOptionList.h"
#include "framework/MxSNMPVarDef.h"

// The text of a cell whose variable was not read.
inline constexpr const char* NotDone = "(NOTDONE)";

// The working copy of a static column table: deep copies of its rows with
// run-time value texts, the mode of access (item type), the number of
// leading index columns, an instance suffix and the description shown in
// status lines. Variables are referred to by their row position.
class MxSNMPVarList {
public:
    MxSNMPVarList();
    MxSNMPVarList(const MxSNMPVarDef* table, uint8_t itemType, int32_t keyCount);
    MxSNMPVarList(const MxSNMPVarList& other);
    ~MxSNMPVarList();

    // Replaces every row by a deep copy of the other list's rows and takes
    // its instance, key count, item type and description; owned option
    // lists stay with their owner.
    MxSNMPVarList& operator=(const MxSNMPVarList& other);

    void AddRows(const MxSNMPVarDef* table);
    void Clear();
    static int CountRows(const MxSNMPVarDef* table);

    int GetCount() const { return static_cast<int>(Rows.size()); }
    // The row copy at 0 to GetCount() - 1; any other index raises the
    // common "out of range" error.
    MxSNMPVarDef* GetVar(int index) const;

    // Appends "." and the suffix to every variable's OID, for good.
    void AppendInstance(const std::string& suffix);

    bool IsImplied(int index) const;
    bool IsReadable(int index) const;
    bool IsSettable(int index) const;
    // Settable and holding a value to send: not the text of a value that
    // was never read or chosen.
    bool IsWritten(int index) const;
    bool IsShownColumn(int index) const;
    bool IsHiddenColumn(int index) const;
    int CountShownColumns() const;
    int CountHiddenColumns() const;

    bool IsTable() const { return ItemType == MVT_FMV || ItemType == MVT_UMV; }

    std::string Instance;
    int32_t KeyCount = 0;
    uint8_t ItemType = SVT_SV;
    std::string Description;
    // Option lists owned by this list, deleted with it.
    std::vector<std::unique_ptr<MxOptionList>> OwnedOptions;

private:
    struct Row;
    int Access(int index) const;

    std::vector<std::unique_ptr<Row>> Rows;
};
