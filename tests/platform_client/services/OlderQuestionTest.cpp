// The older question selection: a cursor over the cached set's entries, built from its first template.
#include "platform_client/requests/QuestionManager.h"

#include "engine/core/Debug.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// Builds a set with one template and entries numbered from 100. Only the second entry has options,
// and the template's number can be replaced by an empty value to make the template unusable.
Question40 Set(int entries, JsonAny vhNum = 3) {
    Question40 set;
    Template40 t;
    t.vhNum = std::move(vhNum);
    t.text = "How many?";
    set.templates.push_back(t);
    for (int i = 0; i < entries; ++i) {
        QList q;
        q.id = 100 + i;
        q.topic = "Addition";
        q.subtopicId = "st-1";
        if (i == 1) q.options = {"1", "2"};
        set.qList.push_back(q);
    }
    return set;
}

class OlderQuestions : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Debug::SetStderrMuted(true);
        // The manager is one shared object, so its cursor is reset by assigning a new one, both
        // before and after a test.
        QuestionManager::Instance() = QuestionManager{};
    }
    void TearDown() override { QuestionManager::Instance() = QuestionManager{}; }
    QuestionManager& M() { return QuestionManager::Instance(); }
};

TEST_F(OlderQuestions, ACursorOverTheEntriesThatGoesOnAcrossSets) {
    const Question40 three = Set(3);
    std::vector<std::string> ids;
    for (int i = 0; i < 3; ++i) {
        auto q = M().GetNextQuestion(three);
        ASSERT_TRUE(q);
        ids.push_back(q->id);
        // Joined from the entry's topic in lower case and the template's number: "Addition" and 3.
        EXPECT_EQ(q->VHName, "addition3");
        EXPECT_EQ(q->text, "How many?");
    }
    EXPECT_EQ(ids, (std::vector<std::string>{"100", "101", "102"}));
    // Reading past the end throws and leaves the cursor at 3, which is why the larger set below
    // continues at its fourth entry.
    EXPECT_THROW(M().GetNextQuestion(three), std::out_of_range);
    EXPECT_EQ(M().questionIndex, 3);

    // A larger set given next, without a reset, is read from where the first stopped.
    auto fourth = M().GetNextQuestion(Set(5));
    ASSERT_TRUE(fourth);
    EXPECT_EQ(fourth->id, "103");
    M().ResetQuestionIndex();
    EXPECT_EQ(M().GetNextQuestion(three)->id, "100");
    // The second read after the reset reaches index 1, the entry that has options.
    EXPECT_EQ(M().GetNextQuestion(three)->options, (std::vector<std::string>{"1", "2"}));
}

TEST_F(OlderQuestions, NoTemplatesNoQuestionAndABadTemplateChangesNothing) {
    Question40 none = Set(2);
    none.templates.clear();
    // Without a template the answer is empty, not an exception, and the cursor does not move.
    EXPECT_FALSE(M().GetNextQuestion(none));
    EXPECT_EQ(M().questionIndex, 0);
    // The empty template number is found before the cursor advances, so a failed call skips no
    // entry.
    EXPECT_THROW(M().GetNextQuestion(Set(2, JsonAny())), std::runtime_error);
    EXPECT_EQ(M().questionIndex, 0);
}

}  // namespace
