// The stand-in template's answers: right and wrong taps, repeated taps, and a question it cannot ask.
#include "questions/standins/StandInTemplate.h"

#include "engine/testing/TestRuntime.h"

#include <gtest/gtest.h>

namespace {

struct Case {
    const char* name;
    std::vector<bool> options;  // IsTrue per option
    std::vector<int> taps;
    int wrong, right;           // events raised
    int completeAfter;          // taps until onTemplateComplete, 0: never
};

class StandInAnswers : public ::testing::TestWithParam<Case> {};

TEST_P(StandInAnswers, RaiseTheTemplateEvents) {
    const Case& c = GetParam();
    engine::testing::TestRuntime rt;
    auto* t = rt.Scene().Add<StandInTemplate>("Template");
    // The total starts at -1 so that an event never raised differs from a count of 0. completedAt
    // stays 0 without a completion, which matches a completeAfter of 0.
    int wrong = 0, right = 0, complete = 0, total = -1, completedAt = 0, taps = 0;
    t->onWrongAnswer.AddListener([&](int) { ++wrong; });
    t->onCorrectAnswer.AddListener([&] { ++right; });
    t->onTemplateComplete.AddListener([&] {
        ++complete;
        completedAt = taps;
    });
    t->totalCorrectOptions.AddListener([&](int n) { total = n; });
    QuestionDataJson q;
    for (bool isTrue : c.options) {
        OptionJsonData o;
        o.IsTrue = isTrue;
        q.OptionData.push_back(o);
    }
    // The listeners are in place first, because the number of right options is announced without
    // waiting for a tap.
    t->SetupQuestion(q);
    for (int i : c.taps) {
        // Counted before the tap, so a completion raised inside Choose records the number of its
        // own tap.
        ++taps;
        t->Choose(i);
    }
    EXPECT_EQ(total, int(std::count(c.options.begin(), c.options.end(), true)));
    EXPECT_EQ(wrong, c.wrong);
    EXPECT_EQ(right, c.right);
    EXPECT_EQ(complete, c.completeAfter ? 1 : 0);
    EXPECT_EQ(completedAt, c.completeAfter);
}

// In the first case tap 1 is wrong, tap 0 is right and completes at the second tap, and the third
// raises nothing. In the second the repeated 0 counts once, so completion waits for the third tap.
INSTANTIATE_TEST_SUITE_P(
    Cases, StandInAnswers,
    ::testing::Values(Case{"WrongThenRight", {true, false, false}, {1, 0, 2}, 1, 1, 2},
                      Case{"EveryRightOptionIsNeeded", {true, false, true}, {0, 0, 2}, 0, 2, 3},
                      Case{"NoRightOptionEndsAtTheFirstTap", {false, false}, {1, 0}, 1, 0, 1},
                      Case{"OutOfRangeTapIsIgnored", {true}, {5, -1}, 0, 0, 0}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
