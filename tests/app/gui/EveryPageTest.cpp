// Every page of the registered page groups, opened one after another from
// its menu item against one kswsim serving the shipped single switch (and,
// in each table keyed by an address, rows whose address holds five,
// sixteen or twenty octets, as a switch may hold them): one
// test per top-level menu for the generic pages, one for the dedicated
// windows. A generic page ends its read without an error; a table shows
// as many rows as the agent holds for its columns, and each cell of a
// column the agent serves shows the agent's value at the column's OID and
// the row's instance, rendered by the framework's value text rules and
// changed as the page's binder changes the rows it lists; a scalar panel
// shows the agent's value in every readable row. No two columns of a
// panel read the same object, and the object each reads is of the
// column's type and, where the column has integer options, one of them.
// Every binder a dedicated window owns passes the same checks, each row of
// its list matching a row the agent holds; a binder that reads nothing on
// opening is named with its window. Every window opens, closes and
// leaves no window, binder or request behind, and no message box comes up
// on the way (the window tests' main fails a test for any box it does not
// answer). Pages that the data files declare without agent data are
// opened and closed without the data checks, and counted.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "AgentColumnReads.h"
#include "AgentObjects.h"
#include "BinderDataCheck.h"
#include "EveryWindowRun.h"
#include "PageColumnReadings.h"
#include "PagesWithoutData.h"
#include "RowVariants.h"
#include "TabVisits.h"
#include "app/PageGroups.h"
#include "framework/MxMessages.h"
#include "framework/MxOptionList.h"
#include "framework/MxSNMPRequest2Edits.h"
#include "gui/GUIConfigForm.h"
#include "gui/PageCells.h"
#include "gui/SNMPListViewPanel.h"
#include "netlyx/eventlist.h"
#include "netlyx/msgqueue.h"
#include "vcl/Testing.h"

namespace every_page_test {

using namespace std::chrono_literals;
using namespace vcl::testing;

namespace {

constexpr int ReadLimitMs = vcl::testing::ReplyLimitMs;

// The start of the status line of a read that ended well.
std::string ReadOkText() {
    const std::string line = StatusLineTemplates[0];
    return line.substr(0, line.find("[ERROR]")) + FrameworkMessages[0];
}

bool IsMarker(const std::string& text) { return text == "(NOTDONE)" || text == "(NULL)"; }

// Columns whose values come from the agent.
std::vector<std::string> AgentColumns(MxSNMPVarTable columns) {
    std::vector<std::string> oids;
    for (MxSNMPVarTable column = columns; column->Oid; ++column)
        if (*column->Oid != ' ' && (column->Access & ACC_READONLY) && !(column->Access & ACC_DERIVED))
            oids.push_back(column->Oid);
    return oids;
}

using apptest::CommandsOf;
using apptest::DedicatedOf;
using apptest::GenericOf;

// What the generic pages of one menu showed.
struct Tally {
    int pages = 0;
    int tables = 0;
    int rows = 0;
    int scalarPanels = 0;
    int values = 0;
    int comparedCells = 0;
    std::vector<std::string> withoutData;
};

class GenericPageCheck {
public:
    GenericPageCheck(const apptest::AgentObjects& agent, Tally& tally)
        : agent_(agent), objects_(agent), tally_(tally) {}

    void Panel(TConfigForm& page, size_t index, const PanelEntry& entry, bool checkData) {
        TSNMPEditorPanel* panel = PanelOfRequest(page, index);
        ASSERT_TRUE(panel);
        SCOPED_TRACE(std::string("panel ") + std::to_string(index) + " \"" + entry.caption + "\"");
        ASSERT_TRUE(waitUntil([&] { return !panel->EditCtrl->Busy && !StatusText(*panel).empty(); }, ReadLimitMs))
            << "the read did not end";
        if (!checkData)
            return;
        const std::string ok = ReadOkText();
        EXPECT_EQ(StatusText(*panel).substr(0, ok.size()), ok) << StatusText(*panel);
        const MxSNMPVarList& vars = panel->EditCtrl->Request.VarList;
        ASSERT_EQ(vars.GetCount(), MxSNMPVarList::CountRows(entry.columns));
        objects_.ExpectDistinctObjects(vars);
        if (entry.kind == PanelKind::Table) {
            apptest::BinderDataCheck::ExpectOneTableEntry(vars);
            Table(*panel, entry);
        } else {
            Scalars(*panel);
        }
    }

private:
    void Table(TSNMPEditorPanel& panel, const PanelEntry& entry) {
        const MxSNMPVarList& vars = panel.EditCtrl->Request.VarList;
        const std::vector<int> agentVars = apptest::AgentVariables(vars);
        const std::vector<std::string> instances = agent_.InstancesUnder(AgentColumns(entry.columns));
        const CellLines cells = PanelCells(panel);
        EXPECT_GT(instances.size(), 0U) << "the agent holds no row for the table";
        EXPECT_EQ(cells.size() - 1, instances.size()) << "rows shown against rows the agent holds";
        for (size_t column = 0; column < cells[0].size(); ++column) {
            const auto unread = std::count_if(cells.begin() + 1, cells.end(), [&](const std::vector<std::string>& row) {
                return column < row.size() && IsMarker(row[column]);
            });
            EXPECT_EQ(unread, 0) << "column \"" << cells[0][column] << "\" shows no value in " << unread << " of "
                                 << cells.size() - 1 << " rows";
        }
        ++tally_.tables;
        tally_.rows += static_cast<int>(cells.size() - 1);

        // Row by row in the agent's order, every agent column's cell shows
        // what the agent holds at the column's OID and the row's instance,
        // changed as the page's binder changes the rows it lists.
        const std::vector<int> order = panel.EditCtrl->ColumnOrder();
        std::vector<const MxSNMPVarDef*> columns;
        for (int position : agentVars)
            columns.push_back(vars.GetVar(position));
        TListItems& items = *panel.EditCtrl->ListView->Items();
        const size_t rows = std::min<size_t>(instances.size(), items.Count());
        for (size_t row = 0; row < rows; ++row) {
            apptest::BinderDataCheck::ExpectKeysNameTheRow(vars, instances[row]);
            const std::vector<std::string> held =
                apptest::ReadColumnsAt(panel.EditCtrl->Request, columns, instances[row]);
            ASSERT_EQ(held.size(), columns.size()) << "the agent's row " << instances[row] << " could not be read";
            MxSNMPVarList texts = vars;
            for (size_t c = 0; c < columns.size(); ++c)
                *texts.GetVar(agentVars[c])->Value = held[c];
            panel.EditCtrl->ListTexts(texts);
            for (size_t c = 0; c < columns.size(); ++c) {
                const std::string oid = std::string(columns[c]->Oid) + "." + instances[row];
                if (!agent_.Find(oid))
                    continue;
                objects_.ExpectObjectFits(*columns[c], oid);
                const size_t position = std::find(order.begin(), order.end(), agentVars[c]) - order.begin();
                const std::string shown = apptest::ListCell(*items.Item(static_cast<int>(row)), position);
                const std::string expected = apptest::ListCellText(*columns[c], *texts.GetVar(agentVars[c])->Value);
                EXPECT_EQ(shown, expected) << "column \"" << columns[c]->Name << "\" (" << columns[c]->Oid
                                           << ") in the row of instance " << instances[row];
                ++tally_.comparedCells;
            }
        }
    }

    void Scalars(TSNMPEditorPanel& panel) {
        const MxSNMPVarList& vars = panel.EditCtrl->Request.VarList;
        const std::vector<UISnmpVar>& rows = panel.EditsPanel->UIVars;
        const std::string instance =
            vars.ItemType == SVT_SV ? (vars.Instance.empty() ? "" : vars.Instance + ".") + "0" : vars.Instance;
        for (size_t row = 0; row < rows.size(); ++row) {
            const MxSNMPVarDef& var = *vars.GetVar(static_cast<int>(row));
            if (!(var.Access & ACC_READONLY) || (var.Access & ACC_HIDDEN) || !rows[row].Control->Visible())
                continue;
            const std::string text = rows[row].Control->Text();
            EXPECT_TRUE(!text.empty() && !IsMarker(text)) << "row \"" << var.Name << "\" shows \"" << text << "\"";
            ++tally_.values;
            if (*var.Oid == ' ' || (var.Access & ACC_DERIVED))
                continue;
            const std::string oid = instance.empty() ? var.Oid : std::string(var.Oid) + "." + instance;
            if (!agent_.Find(oid))
                continue;
            objects_.ExpectObjectFits(var, oid);
            const std::vector<std::string> held = apptest::ReadColumnsAt(panel.EditCtrl->Request, {&var}, instance);
            ASSERT_EQ(held.size(), 1U) << "the agent's " << oid << " could not be read";
            EXPECT_EQ(text, held[0]) << "row \"" << var.Name << "\" (" << oid << ")";
            ++tally_.comparedCells;
        }
        ++tally_.scalarPanels;
    }

    const apptest::AgentObjects& agent_;
    const apptest::BinderDataCheck objects_;
    Tally& tally_;
};

// The agent serves the shipped switch and its address keys of every length.
void StartWithKeysOfEveryLength(apptest::EveryWindowRun& test) {
    const std::string rows = test.dir.file("address-keys.data");
    testsupport::writeFile(rows, apptest::AddressKeysOfEveryLength(apptest::AgentData().file));
    test.StartAgent({"--data", rows});
}

using EveryGenericPage = apptest::EveryWindowRun;
using EveryDedicatedWindow = apptest::EveryWindowRun;

TEST_P(EveryGenericPage, ShowsTheAgentsData) {
    const auto commands = CommandsOf<GenericPageEntry>(GetParam(), &GenericOf);
    StartWithKeysOfEveryLength(*this);
    const apptest::AgentObjects agentObjects(port, "quiver");
    ASSERT_TRUE(agentObjects.Walked()) << "snmpbulkwalk found nothing";
    const auto withoutData = apptest::PagesWithoutData();

    Tally tally;
    GenericPageCheck check(agentObjects, tally);
    for (const auto& [entry, item] : commands) {
        const auto declared = withoutData.find(entry->handler);
        const bool checkData = declared == withoutData.end();
        if (!checkData) {
            EXPECT_FALSE(declared->second.empty()) << entry->handler << " is declared without data but not why";
            tally.withoutData.push_back(std::string(entry->handler) + " (" + declared->second + ")");
        }
        SCOPED_TRACE(std::string(entry->title) + " (" + entry->handler + ")");
        Open(item, [&, entry = entry](TForm& window) {
            auto& page = static_cast<TConfigForm&>(window);
            if (entry->tabs.empty()) {
                check.Panel(page, 0, entry->panel, checkData);
                return;
            }
            for (size_t tab = 0; tab < entry->tabs.size(); ++tab) {
                if (tab != 0)
                    selectTab(page.Pages, static_cast<int>(tab));
                check.Panel(page, tab, entry->tabs[tab], checkData);
            }
        });
        ++tally.pages;
    }
    std::printf("%s: %d generic pages opened; %d tables showed %d rows, %d scalar panels %d values; "
                "%d cells compared with the agent (agent: %zu objects)\n",
                GetParam().c_str(), tally.pages, tally.tables, tally.rows, tally.scalarPanels, tally.values,
                tally.comparedCells, agentObjects.Count());
    for (const std::string& page : tally.withoutData)
        std::printf("  without agent data, data not checked: %s\n", page.c_str());
}

// Every binder the window owns.
std::vector<const MxSNMPRequest2Edits*> BindersOf(const TForm& window) {
    std::vector<const MxSNMPRequest2Edits*> binders;
    for (const MxSNMPRequest2Controls* driver : MxSNMPRequest2Controls::OwnedBy(&window))
        if (const auto* binder = dynamic_cast<const MxSNMPRequest2Edits*>(driver))
            binders.push_back(binder);
    return binders;
}

// Each object that the binder reads and a generic page reads too, it
// reads with the page's syntax and options.
void ExpectReadAsThePagesDo(const MxSNMPRequest2Edits& binder) {
    const MxSNMPVarList& vars = binder.Request.VarList;
    for (int position : apptest::AgentVariables(vars)) {
        const MxSNMPVarDef& var = *vars.GetVar(position);
        const std::string pages = apptest::PagesReading(var.Oid);
        EXPECT_TRUE(pages.empty() || apptest::ColumnReading(var) == pages)
            << "\"" << var.Name << "\" reads " << var.Oid << " with " << apptest::ColumnReading(var)
            << ", the generic pages with " << pages;
    }
}

// Windows with a binder that reads nothing until the user acts, so that
// the test, which only opens the window, compares none of its values:
// the window's own test reads them.
const std::map<std::string, std::string> WindowsReadingOnAChoice = {
    {"dot3ControlTable1Click", "the chosen port's counters, read once a row is chosen "
                               "(Dot3ControlFormTest.ShowsTheFunctionsAndTheUnknownOpcodesOfTheSelectedInterface)"},
    {"dot3PauseTable1Click",
     "the chosen port's counters, read once a row is chosen (Dot3PauseFormTest.ReReadsTheCountersOnTheChosenInterval)"},
    {"PortCounters1Click", "the chosen port's counters, read once a row is chosen "
                           "(TpBridgePortInfoTableTest.PollsTheSelectedPortsOwnCounters)"},
    {"GlobalSettings3Click", "the voice VLAN's ID and state as the switch holds them, read as Set is pressed "
                             "(DisabledVoiceVlanTest.SetGoesByTheStateTheSwitchHoldsAtThePress)"},
    {"ControlTable2Click", "the guest VLAN's name as the switch holds it, read as Set is pressed "
                           "(MbaControlTest.AnotherManagersGuestVlanSinceTheReadKeepsItsName)"},
    {"Test1Click", "the stacking mode as the switch holds it, read as Set is pressed "
                   "(EquipmentWindowTest.AModeAnotherManagerSetSinceTheReadIsNoChange)"},
};

TEST_P(EveryDedicatedWindow, ShowsTheAgentsData) {
    const auto commands = CommandsOf<DedicatedPageEntry>(GetParam(), &DedicatedOf);
    StartWithKeysOfEveryLength(*this);
    const apptest::AgentObjects agentObjects(port, "quiver");
    ASSERT_TRUE(agentObjects.Walked()) << "snmpbulkwalk found nothing";
    const apptest::BinderDataCheck check(agentObjects);
    int binders = 0, cells = 0;
    std::vector<std::string> unread;
    for (const auto& [entry, item] : commands) {
        SCOPED_TRACE(entry->handler);
        Open(item, [&, entry = entry](TForm& window) {
            const std::vector<const MxSNMPRequest2Edits*> found = BindersOf(window);
            EXPECT_FALSE(found.empty()) << "the window holds no binder";
            EXPECT_TRUE(waitUntil(
                [&] {
                    return snmpMessageQueue().GetCount() == 0 &&
                           std::none_of(found.begin(), found.end(),
                                        [](const auto* binder) { return binder->Busy != 0; });
                },
                ReadLimitMs))
                << "the window's requests did not end";
            bool readsOnAChoice = false;
            for (const MxSNMPRequest2Edits* binder : found) {
                ExpectReadAsThePagesDo(*binder);
                const int compared = check.ExpectShowsAgentData(*binder);
                readsOnAChoice = readsOnAChoice || compared == 0;
                cells += compared;
            }
            const auto named = WindowsReadingOnAChoice.find(entry->handler);
            EXPECT_EQ(readsOnAChoice, named != WindowsReadingOnAChoice.end())
                << (readsOnAChoice ? "a binder of the window compared no value with the agent"
                                   : "the window is named as reading on a choice, yet every binder compared values");
            if (readsOnAChoice && named != WindowsReadingOnAChoice.end())
                unread.push_back(named->first + ": " + named->second);
            binders += static_cast<int>(found.size());
        });
    }
    std::printf("%s: %zu dedicated windows opened and closed; %d binders, %d cells compared with the agent\n",
                GetParam().c_str(), commands.size(), binders, cells);
    for (const std::string& window : unread)
        std::printf("  a binder reads nothing on opening, its values not compared: %s\n", window.c_str());
}

// From the focus the window gives itself on opening, Tab pressed where the
// focus is visits every control a user acts on (a group of radio buttons as
// one stop, its buttons reached by the arrow keys; a page control's tab
// strip as one stop, its tabs reached by the arrow keys, and on each tab the
// arrow keys switch to, Tab from the strip visits every control of the
// tab), fields in reading order, then the buttons, each on the screen;
// Shift+Tab goes the same way back.
void ExpectKeyboardReachesEveryControl(TForm& window) {
    EXPECT_TRUE(waitUntil([] { return snmpMessageQueue().GetCount() == 0; }, ReadLimitMs));
    EXPECT_TRUE(waitActive(&window));
    const std::vector<apptest::TabVisit> visits = apptest::TabVisits(window);
    EXPECT_FALSE(visits.empty()) << "no control of the window has the focus";
    EXPECT_EQ(apptest::OpensElsewhere(visits), "") << "the window opens with the focus here, not on its first field";
    EXPECT_EQ(apptest::ButtonsBeforeFields(visits), "") << "Tab reaches these buttons before the fields";
    EXPECT_EQ(apptest::FieldsOutOfReadingOrder(visits), "") << "Tab visits these fields out of reading order";
    EXPECT_EQ(apptest::HiddenVisits(visits), "") << "Tab visits these controls that are not on the screen";
    EXPECT_EQ(apptest::BackwardDiffers(visits, apptest::TabVisits(window, true)), "")
        << "Shift+Tab does not go back the way Tab came";
    EXPECT_EQ(apptest::ControlsNotReached(window, visits), "") << "Tab never reaches these controls";
    EXPECT_EQ(apptest::ControlsNotReachedOnOtherTabs(window, visits), "")
        << "on another tab, Tab never reaches these controls";
}

template <class Entry> void ExpectKeyboardReachesEveryControlOf(apptest::EveryWindowRun& test,
                                                                std::span<const Entry> (*entries)(const PageGroup&)) {
    const auto commands = apptest::CommandsOf<Entry>(test.GetParam(), entries);
    test.StartAgent();
    for (const auto& [entry, item] : commands) {
        SCOPED_TRACE(entry->handler);
        test.Open(item, &ExpectKeyboardReachesEveryControl);
    }
}

TEST_P(EveryGenericPage, TabFromTheOpeningFocusReachesEveryControl) {
    ExpectKeyboardReachesEveryControlOf<GenericPageEntry>(*this, &apptest::GenericOf);
}

TEST_P(EveryDedicatedWindow, TabFromTheOpeningFocusReachesEveryControl) {
    ExpectKeyboardReachesEveryControlOf<DedicatedPageEntry>(*this, &apptest::DedicatedOf);
}

INSTANTIATE_TEST_SUITE_P(Menu, EveryGenericPage, ::testing::ValuesIn(apptest::MenusWith(&apptest::HasGenericPages)),
                         &apptest::MenuName);
INSTANTIATE_TEST_SUITE_P(Menu, EveryDedicatedWindow,
                         ::testing::ValuesIn(apptest::MenusWith(&apptest::HasDedicatedWindows)), &apptest::MenuName);
// Until a group registers its first dedicated window.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(EveryDedicatedWindow);

} // namespace

} // namespace every_page_test
