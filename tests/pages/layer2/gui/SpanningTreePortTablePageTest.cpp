// The Spanning Tree Port Table command reads the spanning-tree version again
// before its page exists; a read that fails is reported on the main
// window's status bar and the page opens all the same.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "framework/MxException.h"
#include "gui/GUIConfigForm.h"
#include "gui/PageRunners.h"
#include "pages/layer2/SpanningTreeFdbPages.h"
#include "tests/gui/FakeMainServices.h"
#include "tests/gui/PageAgent.h"
#include "vcl/Testing.h"

namespace spanning_tree_port_table_page_test {

using namespace vcl::testing;

namespace {

// A main window whose spanning-tree read is counted and may fail.
class StpReadingMain : public FakeMainServices {
public:
    std::string ReadStpVersion() override {
        ++reads;
        if (!failure.empty())
            throw MxException(failure, 0);
        return FakeMainServices::ReadStpVersion();
    }
    int reads = 0;
    std::string failure;
};

const GenericPageEntry& PortTablePage() {
    for (const GenericPageEntry& entry : SpanningTreeFdbPages().genericPages)
        if (std::string(entry.handler) == "PortTableClick")
            return entry;
    throw std::logic_error("no Spanning Tree Port Table page");
}

struct Case {
    const char* name;
    std::string failure;
    std::vector<std::string> status;
};

class SpanningTreePortTablePage : public ::testing::TestWithParam<Case> {};

TEST_P(SpanningTreePortTablePage, ReadsTheVersionFirstAndOpensEitherWay) {
    // The page reads from an agent of its own: against whatever an earlier
    // test left the session pointed at, closing it waited out that agent's
    // silence.
    const guitest::PageAgent agent(guitest::SwitchData());
    ASSERT_TRUE(agent.Running());
    StpReadingMain main;
    main.failure = GetParam().failure;
    int readsWhenShown = -1;
    std::string caption;
    EXPECT_TRUE(whileModal([&] { RunGenericPage(PortTablePage(), main); },
                           [&](TForm& page) {
                               readsWhenShown = main.reads;
                               caption = page.Caption();
                               page.Close();
                           }));
    EXPECT_EQ(readsWhenShown, 1);
    EXPECT_EQ(caption, "Spanning Tree Port Table: 127.0.0.1");
    EXPECT_EQ(main.Status, GetParam().status);
}

INSTANTIATE_TEST_SUITE_P(Reads, SpanningTreePortTablePage,
                         ::testing::Values(Case{"Answered", "", {}}, Case{"Failed",
                                                                          "No response from 127.0.0.1",
                                                                          {"No response from 127.0.0.1"}}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace

} // namespace spanning_tree_port_table_page_test
