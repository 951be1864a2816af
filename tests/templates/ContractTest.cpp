#include "TemplateRig.h"

#include "templates/contract/TemplateRegistry.h"

#include <functional>

using namespace engine;

namespace {

// How a player answers one template: every right answer, or wrong answers until the template solves it.
struct Player {
    std::function<void(TemplateRig&, const QuestionDataJson&)> right;
    std::function<void(TemplateRig&, const QuestionDataJson&)> wrong;  // null: the template has no hint road
};

void TapOptions(TemplateRig& rig, const QuestionDataJson& q, bool rightOnes) {
    for (size_t i = 0; i < q.OptionData.size(); ++i) {
        if (q.OptionData[i].IsTrue != rightOnes) continue;
        if (!rightOnes && rig.Count("hint") > 0) return;
        rig.Tap("LowerPanel/BottomPanel/Option" + std::to_string(i));
        rig.rt.Step(1.2f);
    }
}

Player PlayerFor(const std::string& id) {
    if (id == "ButtonTap")
        return {[](TemplateRig& rig, const QuestionDataJson& q) {
                    rig.rt.Step(3.0f);  // every option is shown
                    TapOptions(rig, q, true);
                },
                [](TemplateRig& rig, const QuestionDataJson& q) {
                    rig.rt.Step(3.0f);
                    TapOptions(rig, q, false);
                }};
    return {[](TemplateRig&, const QuestionDataJson&) {}, nullptr};
}

// The bank's questions of an id; an id the bank never names borrows a bank question under its own id.
std::vector<QuestionDataJson> QuestionsFor(const std::string& id) {
    std::vector<QuestionDataJson> qs = BankQuestions(id);
    if (qs.empty()) {
        qs = BankQuestions("ButtonTap");
        for (QuestionDataJson& q : qs) q.SdkTemplateIndentifier = id;
    }
    return qs;
}

class Contract : public ::testing::TestWithParam<TemplateRegistry::Entry> {};

TEST_P(Contract, EveryBankQuestionKeepsTheContract) {
    const TemplateRegistry::Entry& entry = GetParam();
    const Player player = PlayerFor(entry.id);
    for (bool hintRoad : {false, true}) {
        if (hintRoad && !player.wrong) continue;
        TemplateRig rig;
        IMathsTemplate* templ = rig.Load(entry.id);
        ASSERT_NE(templ, nullptr) << rig.rt.LogText();
        GameObject* first = rig.object.Get();
        // A fresh reset is harmless and raises nothing.
        rig.object->SetActive(true);
        templ->ResetTemplate();
        rig.rt.Step(1.0f);
        EXPECT_TRUE(rig.events.empty()) << rig.Timeline();
        for (const QuestionDataJson& q : QuestionsFor(entry.id)) {
            SCOPED_TRACE(entry.id + " " + q.QuestionID + (hintRoad ? " hint road" : " right road"));
            ASSERT_TRUE(rig.Ask(q));
            EXPECT_EQ(rig.object.Get(), first) << "one id keeps one template object";
            ASSERT_EQ(rig.Count("total"), 1) << rig.Timeline();
            EXPECT_EQ(rig.events.front().name, "total") << "the count comes before any answer";
            (hintRoad ? player.wrong : player.right)(rig, q);
            rig.rt.Step(15.0f);
            EXPECT_EQ(rig.Count("complete"), 1) << rig.Timeline();
            if (hintRoad) {
                EXPECT_EQ(rig.Count("right"), 0) << rig.Timeline();
                EXPECT_EQ(rig.Count("hint"), 1) << rig.Timeline();
                EXPECT_EQ(rig.Count("voiceover"), 1) << rig.Timeline();
            } else if (entry.id != TemplateRegistry::kUnsupported) {
                EXPECT_EQ(rig.Count("right"), rig.First("total").arg) << rig.Timeline();
                EXPECT_EQ(rig.Count("wrong"), 0) << rig.Timeline();
            }
            // After completion neither taps nor time raise anything.
            const size_t seen = rig.events.size();
            for (size_t i = 0; i < q.OptionData.size(); ++i)
                if (rig.Find("LowerPanel/BottomPanel/Option" + std::to_string(i)))
                    rig.Tap("LowerPanel/BottomPanel/Option" + std::to_string(i));
            rig.rt.Step(10.0f);
            EXPECT_EQ(rig.events.size(), seen) << rig.Timeline();
            // A reset leaves nothing pending.
            templ->ResetTemplate();
            EXPECT_EQ(tween::Tween::Count(), 0);
        }
        EXPECT_FALSE(rig.rt.HasLog("exception")) << rig.rt.LogText();
    }
}

INSTANTIATE_TEST_SUITE_P(Templates, Contract, ::testing::ValuesIn(TemplateRegistry::Entries()),
                         [](const auto& info) {
                             std::string n = info.param.id;
                             for (char& c : n)
                                 if (!isalnum(static_cast<unsigned char>(c))) c = '_';
                             return n;
                         });

// Every shipped id has both template files, with its class on the root, and they load cleanly.
TEST(TemplateRegistry, EveryIdShipsBothFilesWithItsClass) {
    TemplateRig rig;
    for (const TemplateRegistry::Entry& e : TemplateRegistry::Entries()) {
        EXPECT_EQ(MathsTemplateLookup::Find(e.id), e.id);
        for (bool portrait : {false, true}) {
            SCOPED_TRACE(e.id + (portrait ? " portrait" : " landscape"));
            GameObject* t = Resources::Load(TemplateRegistry::ResourcePath(e.id, portrait));
            ASSERT_NE(t, nullptr) << rig.rt.LogText();
            bool found = false;
            for (Component* c : t->GetAllComponents()) found |= c->GetTypeName() == e.className;
            EXPECT_TRUE(found) << "no " << e.className << " on the root";
            EXPECT_NE(t->GetComponent<IMathsTemplate>(), nullptr);
            EXPECT_NE(t->GetComponent<ICorrectAnswer>(), nullptr);
        }
    }
    EXPECT_FALSE(rig.rt.HasLog("", LogSeverity::Error)) << rig.rt.LogText();
}

// Ids are looked up, never turned into paths: anything unknown gets the Unsupported template.
TEST(TemplateRegistry, UnknownAndPathShapedIdsGetUnsupported) {
    TemplateRig rig;
    for (const char* id : {"NoSuchTemplate", "../Landscape/ButtonTap", "/etc/passwd", "", "buttontap"})
        EXPECT_EQ(MathsTemplateLookup::Find(id), std::string(TemplateRegistry::kUnsupported)) << id;
}

}  // namespace
