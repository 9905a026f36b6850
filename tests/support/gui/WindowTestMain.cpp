// The main of every GUI test program. It closes two ways a test of windows
// could pass without having looked at anything:
// - a message box that the test does not answer fails the test that raised
//   it, with its text (the test's own responder, when it has one, answers
//   first);
// - an action queued for a modal window that never opened fails the test
//   that queued it, and does not carry over into the next test.
#include <gtest/gtest.h>

#include <memory>

#include "vcl/Testing.h"

namespace {

class WindowChecks : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override {
        unanswered_ = std::make_unique<vcl::testing::MessageBoxResponder>();
    }
    void OnTestEnd(const ::testing::TestInfo&) override {
        unanswered_.reset();
        const size_t pending = vcl::testing::pendingModalActions();
        vcl::testing::clearModalActions();
        EXPECT_EQ(pending, 0u) << "the test queued actions for a modal window that never opened";
    }

    std::unique_ptr<vcl::testing::MessageBoxResponder> unanswered_;
};

} // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new WindowChecks);
    return RUN_ALL_TESTS();
}
