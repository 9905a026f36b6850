#pragma once
#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <vector>

class MxSNMPRequest2Controls;
class MxSNMPRequest2Edits;
class MxSNMPVarList;

// The listed row of a table that a write addresses shows what the write
// sends from the moment it is sent: the row selected again while the reply
// is out, or before the read that follows the write, shows those values, so
// that a second write started from it never puts back older ones nobody
// typed. Cells the agent refused, or that were never sent, go back to what
// the switch holds. Nothing happens for a binder without a list, or a write
// of a row the list does not show.
class WrittenRowCells {
public:
    explicit WrittenRowCells(MxSNMPRequest2Controls* binder);
    ~WrittenRowCells();
    WrittenRowCells(const WrittenRowCells&) = delete;
    WrittenRowCells& operator=(const WrittenRowCells&) = delete;

    // The values of the binder's list that a stage of the write sends, by
    // variable: those the row lists once the write is sent.
    using StageValues = std::map<int, std::string>;
    // Lists every stage's values in the row the binder's keys name.
    void Show(std::vector<StageValues> stages);
    // The stage has ended: the switch may hold its values (taken, or its
    // reply lost), or surely does not (refused, never sent).
    void StageEnded(std::size_t stage, bool mayHold);
    // The write has ended: the cells of values the switch surely does not
    // hold go back to what they were.
    void End();

    // Whether the value is one a row never holds (a row status action):
    // the row lists its state, never the action written.
    static bool IsRowAction(const MxSNMPVarList& list, int var);

private:
    MxSNMPRequest2Edits* Binder;
    // The write's values, whose keys name the row.
    std::unique_ptr<MxSNMPVarList> Row;
    std::vector<StageValues> Stages;
    std::vector<bool> MayHold;
    // The cells the write's values replaced, by variable.
    std::map<int, std::string> Before;
};
