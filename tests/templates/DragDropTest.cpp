#include "TemplateRig.h"

#include "templates/dragdrop/TovanaDragDropObject.h"
#include "templates/dragdrop/TovanaDragHandler.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

struct Entry {
    std::string picture, value;
    int index;
    bool right;
};

QuestionDataJson DragQuestion(int kind, std::vector<Entry> slots, std::vector<Entry> tiles, const std::string& sub = "Type1") {
    QuestionDataJson q;
    q.QuestionID = "dd-test";
    q.SdkTemplateIndentifier = "DragDrop_" + std::to_string(kind);
    q.SdkSubTemplateIndentifier = sub;
    for (const Entry& e : slots) q.OptionData.push_back({e.picture, e.value, "", e.right, e.index});
    for (const Entry& e : tiles) q.MatchingData.push_back({e.picture, e.value, "", e.right, e.index});
    return q;
}

// Two slots to fill in every type: pictures and indexes agree, values too.
QuestionDataJson TwoSlots(int kind, const std::string& sub = "Type1") {
    return DragQuestion(kind, {{"<sprite name=a>", "3", 3, true}, {"<sprite name=b>", "5", 5, true}},
                        {{"<sprite name=b>", "5", 5, true}, {"<sprite name=a>", "3", 3, true}, {"<sprite name=c>", "4", 4, false}},
                        sub);
}

std::string Slot(int i) { return "LowerPanel/TopPanel/Slot" + std::to_string(i); }
std::string Tile(int i) { return "LowerPanel/BottomPanel/Tile" + std::to_string(i); }

TovanaDragDropObject* ObjectAt(TemplateRig& rig, const std::string& path) {
    return rig.Find(path)->GetComponent<TovanaDragDropObject>();
}

// Set-up until every tile is in place and answering is on.
void Ready(TemplateRig& rig, const QuestionDataJson& q) {
    ASSERT_TRUE(rig.Ask(q)) << rig.rt.LogText();
    rig.rt.Step(float(q.OptionData.size()) * 0.5f + 3.0f);
}

bool AtHome(TemplateRig& rig, int tile) {
    Vector2 t = TemplateRig::Screen(rig.Find(Tile(tile)));
    Vector2 d = TemplateRig::Screen(rig.Find("LowerPanel/DummyPanel/Dummy" + std::to_string(tile)));
    return std::abs(t.x - d.x) < 1.0f && std::abs(t.y - d.y) < 1.0f;
}

TEST(DragDrop, SlotsComeFromOptionDataAndTilesFromMatchingData) {
    TemplateRig rig;
    QuestionDataJson q = DragQuestion(2, {{"<sprite name=a>", "3", 3, true}, {"<sprite name=b>", "5", 5, false}, {"<sprite name=c>", "7", 7, true}},
                                      {{"<sprite name=c>", "", 7, true}, {"<sprite name=a>", "", 3, true}});
    ASSERT_TRUE(rig.Ask(q));
    rig.rt.Step(2.4f);
    EXPECT_TRUE(rig.Find(Slot(0))->IsActiveSelf());
    EXPECT_FALSE(rig.Find(Slot(3))->IsActiveSelf()) << "a slot without an entry stays hidden";
    EXPECT_FALSE(rig.Find(Tile(0))->IsActiveInHierarchy()) << "tiles come after the slots";
    rig.rt.Step(1.0f);  // 3 x 0.5 + 1 s
    EXPECT_TRUE(rig.Find(Tile(1))->IsActiveInHierarchy());
    EXPECT_FALSE(rig.Find(Tile(2))->IsActiveSelf());
    ASSERT_EQ(rig.Count("total"), 1);
    EXPECT_EQ(rig.First("total").arg, 2);
    EXPECT_EQ(ObjectAt(rig, Slot(2))->indexData, "7");
    EXPECT_EQ(ObjectAt(rig, Tile(1))->textMeshData, "<sprite name=a>");
}

TEST(DragDrop, TilesLetGoAnywhereButATakingSlotGoHomeUnjudged) {
    TemplateRig rig;
    QuestionDataJson q = DragQuestion(2, {{"<sprite name=a>", "3", 3, true}, {"<sprite name=b>", "5", 5, false}, {"<sprite name=c>", "7", 7, true}},
                                      {{"<sprite name=a>", "", 3, true}, {"<sprite name=c>", "", 7, true}});
    Ready(rig, q);
    ASSERT_TRUE(AtHome(rig, 0));
    rig.DragTo(Tile(0), {200, 900});  // empty space
    rig.rt.Step(0.6f);
    EXPECT_TRUE(AtHome(rig, 0));
    rig.Drag(Tile(0), Slot(1));  // a slot that takes no tile
    rig.rt.Step(0.6f);
    EXPECT_TRUE(AtHome(rig, 0));
    EXPECT_TRUE(rig.events.size() == 1) << rig.Timeline();
    // A right drop fills slot 0; a second tile on it is refused.
    rig.Drag(Tile(0), Slot(0));
    rig.rt.Step(1.0f);
    EXPECT_EQ(rig.Count("right"), 1) << rig.Timeline();
    EXPECT_EQ(ObjectAt(rig, Slot(0))->droppedObject.Get(), rig.Find(Tile(0)));
    rig.Drag(Tile(1), Slot(0));
    rig.rt.Step(0.6f);
    EXPECT_TRUE(AtHome(rig, 1));
    EXPECT_EQ(rig.Count("wrong"), 0) << rig.Timeline();
    // A drop while a second finger is down is ignored.
    engine::testing::TouchScript two;
    const Vector2 from = TemplateRig::Screen(rig.Find(Tile(1)));
    const Vector2 to = TemplateRig::Screen(rig.Find(Slot(2)));
    two.Frame().Down(0, from).Frame().Down(1, {100, 100});
    for (int i = 1; i <= 8; ++i) two.Frame().Move(0, from + (to - from) * (float(i) / 8.0f));
    two.Frame().Up(0).Frame().Up(1);
    two.Run([&] { rig.rt.Frame(); });
    rig.rt.Step(0.6f);
    EXPECT_TRUE(AtHome(rig, 1));
    EXPECT_EQ(rig.Count("right"), 1) << rig.Timeline();
    EXPECT_EQ(rig.Count("wrong"), 0) << rig.Timeline();
    // The tile still plays after all that.
    rig.Drag(Tile(1), Slot(2));
    rig.rt.Step(6.0f);
    EXPECT_EQ(rig.Count("right"), 2) << rig.Timeline();
    EXPECT_EQ(rig.Count("complete"), 1) << rig.Timeline();
}

TEST(DragDrop, ResumingTheAppSendsAHeldTileHome) {
    TemplateRig rig;
    Ready(rig, TwoSlots(2));
    engine::testing::TouchScript s;
    s.Frame().Down(0, TemplateRig::Screen(rig.Find(Tile(0)))).Frame().Move(0, {600, 800}).Wait(3);
    s.Run([&] { rig.rt.Frame(); });
    EXPECT_FALSE(AtHome(rig, 0));
    rig.rt.GetRuntime().SetApplicationPaused(true);
    rig.rt.GetRuntime().SetApplicationPaused(false);
    rig.rt.Step(0.5f);
    EXPECT_TRUE(AtHome(rig, 0));
}

struct TypeCase {
    const char* name;
    int kind;
    const char* sub;
    int hints;           // onHintShow at the second wrong drop
    float hintAlpha;     // slot 0's base alpha after the second wrong drop
    float closingWait;   // after the last right drop
};

class DragDropTypes : public ::testing::TestWithParam<TypeCase> {};

// Three wrong drops: 1, 2, 3 on onWrongAnswer, the hint at the second, the template places the tiles at the
// third and completes with no onCorrectAnswer.
TEST_P(DragDropTypes, WrongDropsHintThenSolve) {
    const TypeCase& c = GetParam();
    TemplateRig rig;
    Ready(rig, TwoSlots(c.kind, c.sub));
    for (int n = 1; n <= 3; ++n) {
        rig.Drag(Tile(2), Slot(0));  // the tile that fits nowhere
        rig.rt.Step(1.6f);
        if (n < 3) {
            EXPECT_TRUE(AtHome(rig, 2)) << n;
        }
        if (n == 2) {
            EXPECT_EQ(rig.Count("hint"), c.hints) << rig.Timeline();
            EXPECT_FLOAT_EQ(ObjectAt(rig, Slot(0))->GetBaseDropSlotCanvasGroupValue(), c.hintAlpha);
        }
    }
    rig.rt.Step(12.0f);
    std::vector<int> counts;
    for (const TemplateEvent& e : rig.events)
        if (e.name == "wrong") counts.push_back(e.arg);
    EXPECT_EQ(counts, (std::vector<int>{1, 2, 3})) << rig.Timeline();
    EXPECT_EQ(rig.Count("right"), 0) << rig.Timeline();
    EXPECT_EQ(rig.Count("complete"), 1) << rig.Timeline();
    EXPECT_EQ(ObjectAt(rig, Slot(0))->droppedObject.Get(), rig.Find(Tile(1)));
    EXPECT_EQ(ObjectAt(rig, Slot(1))->droppedObject.Get(), rig.Find(Tile(0)));
}

// Both right: one onCorrectAnswer a drop, completion the type's wait + 2 x 0.5 + 1.3 s after the last.
TEST_P(DragDropTypes, RightDropsCloseAfterTheTypesWait) {
    const TypeCase& c = GetParam();
    TemplateRig rig;
    Ready(rig, TwoSlots(c.kind, c.sub));
    rig.Drag(Tile(1), Slot(0));
    rig.rt.Step(1.0f);
    rig.Drag(Tile(0), Slot(1));
    const float last = Time::GetTime() - rig.setupAt;
    rig.rt.Step(6.0f);
    EXPECT_EQ(rig.Count("right"), 2) << rig.Timeline();
    ASSERT_EQ(rig.Count("complete"), 1) << rig.Timeline();
    EXPECT_NEAR(rig.First("complete").at - last, c.closingWait + 2.3f, 0.06f) << rig.Timeline();
    // Nothing reacts afterwards.
    const size_t seen = rig.events.size();
    rig.Drag(Tile(2), Slot(0));
    rig.rt.Step(3.0f);
    EXPECT_EQ(rig.events.size(), seen) << rig.Timeline();
    rig.templ->ResetTemplate();
    EXPECT_EQ(tween::Tween::Count(), 0);
}

INSTANTIATE_TEST_SUITE_P(Templates, DragDropTypes,
                         ::testing::Values(TypeCase{"Type1Plain", 1, "Type1", 1, 1.0f, 0.0f},
                                           TypeCase{"Type1Increase", 1, "increase", 1, 0.0625f, 0.0f},
                                           TypeCase{"Type2", 2, "Type1", 1, 0.0625f, 0.5f},
                                           TypeCase{"Type3", 3, "Type1", 0, 1.0f, 0.5f},
                                           TypeCase{"Type4", 4, "Type1", 1, 0.125f, 1.0f},
                                           TypeCase{"Type5", 5, "Type1", 1, 0.0f, 1.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

class SingleSlot : public ::testing::TestWithParam<int> {};

QuestionDataJson OneBlank(int kind) {
    return DragQuestion(kind, {{"<sprite name=a>", "1", 1, false}, {"<sprite name=b>", "2", 2, true}, {"<sprite name=c>", "3", 3, false}},
                        {{"<sprite name=d>", "4", 4, false}, {"<sprite name=b>", "2", 2, true}, {"<sprite name=e>", "5", 5, false}});
}

// One blank: a wrong tile closes and the row closes up; from the second wrong drop the right tile sparkles
// and one closing starts 3 s later, whatever follows. Every type takes this road.
TEST_P(SingleSlot, SecondWrongClosesOnceAfterThreeSeconds) {
    TemplateRig rig;
    Ready(rig, OneBlank(GetParam()));
    EXPECT_TRUE(ObjectAt(rig, Slot(1))->baseQuestionMarkImage.Get()->IsActiveSelf() || GetParam() != 1);
    rig.Drag(Tile(0), Slot(1));
    rig.rt.Step(1.6f);
    EXPECT_FLOAT_EQ(rig.Find(Tile(0))->GetTransform()->GetLocalScale().x, 0.0f) << "the wrong tile closed";
    EXPECT_FALSE(rig.Find(Tile(0))->GetComponent<CanvasGroup>()->GetBlocksRaycasts());
    EXPECT_FALSE(rig.Find("LowerPanel/TouchBlocker")->IsActiveSelf()) << "still answerable";
    rig.Drag(Tile(2), Slot(1));
    const float second = Time::GetTime() - rig.setupAt;
    rig.rt.Step(1.6f);
    EXPECT_TRUE(ObjectAt(rig, Tile(1))->ParticleEffectObject.Get()->IsActiveSelf()) << "the right tile sparkles";
    rig.rt.Step(10.0f);
    EXPECT_EQ(rig.Count("complete"), 1) << rig.Timeline();
    EXPECT_EQ(rig.Count("right"), 0);
    EXPECT_EQ(rig.Count("hint"), 0);
    // Closing 1 s after the drop (the tile's close) + 3 s wait + 3 x 0.5 + 1.3 s.
    EXPECT_NEAR(rig.First("complete").at - second, 1.3f + 3.0f + 2.8f, 0.1f) << rig.Timeline();
}

TEST_P(SingleSlot, RightDropInTheWaitWinsWithOneCompletion) {
    TemplateRig rig;
    Ready(rig, OneBlank(GetParam()));
    rig.Drag(Tile(0), Slot(1));
    rig.rt.Step(1.6f);
    rig.Drag(Tile(2), Slot(1));
    rig.rt.Step(2.0f);
    rig.Drag(Tile(1), Slot(1));
    rig.rt.Step(12.0f);
    EXPECT_EQ(rig.Count("right"), 1) << rig.Timeline();
    EXPECT_EQ(rig.Count("complete"), 1) << rig.Timeline();
}

INSTANTIATE_TEST_SUITE_P(Templates, SingleSlot, ::testing::Values(1, 2, 3, 4, 5),
                         [](const auto& info) { return "Type" + std::to_string(info.param); });

// Question-mark slots: any right tile fits any slot that takes one, whatever its index; the second wrong drop
// makes the right tiles still in the row sparkle; the question text goes on reset.
TEST(DragDrop, TypeFiveTakesAnyRightTileOnAnySlot) {
    TemplateRig rig;
    Ready(rig, TwoSlots(5));
    EXPECT_TRUE(ObjectAt(rig, Slot(0))->baseQuestionMarkImage.Get()->IsActiveSelf());
    rig.Drag(Tile(2), Slot(0));
    rig.rt.Step(1.6f);
    rig.Drag(Tile(2), Slot(0));
    rig.rt.Step(1.6f);
    EXPECT_TRUE(ObjectAt(rig, Tile(0))->ParticleEffectObject.Get()->IsActiveSelf());
    EXPECT_TRUE(ObjectAt(rig, Tile(1))->ParticleEffectObject.Get()->IsActiveSelf());
    EXPECT_FALSE(ObjectAt(rig, Tile(2))->ParticleEffectObject.Get()->IsActiveSelf());
    rig.Drag(Tile(0), Slot(0));  // index 5 on the slot of index 3
    rig.rt.Step(1.0f);
    EXPECT_FALSE(ObjectAt(rig, Slot(0))->baseQuestionMarkImage.Get()->IsActiveSelf());
    rig.Drag(Tile(1), Slot(1));
    rig.rt.Step(6.0f);
    EXPECT_EQ(rig.Count("right"), 2) << rig.Timeline();
    EXPECT_EQ(rig.Count("complete"), 1) << rig.Timeline();

    auto* text = rig.Find("LowerPanel/QuestionText")->GetComponent<Text>();
    text->SetText("left over");
    text->GetGameObject()->SetActive(true);
    rig.templ->ResetTemplate();
    EXPECT_EQ(text->GetText(), "");
    EXPECT_FALSE(text->GetGameObject()->IsActiveSelf());
}

// A question on the same object after a reset is cached afresh: a slot that took no tile now takes one.
TEST(DragDrop, SecondQuestionIsCachedAfresh) {
    TemplateRig rig;
    Ready(rig, DragQuestion(2, {{"<sprite name=a>", "3", 3, true}, {"<sprite name=b>", "5", 5, false}},
                            {{"<sprite name=a>", "", 3, true}, {"<sprite name=b>", "", 5, false}}));
    rig.Drag(Tile(0), Slot(0));
    rig.rt.Step(6.0f);
    ASSERT_EQ(rig.Count("complete"), 1) << rig.Timeline();
    GameObject* first = rig.object.Get();
    Ready(rig, DragQuestion(2, {{"<sprite name=a>", "3", 3, false}, {"<sprite name=b>", "5", 5, true}},
                            {{"<sprite name=b>", "", 5, true}}));
    EXPECT_EQ(rig.object.Get(), first);
    EXPECT_EQ(rig.First("total").arg, 1);
    // Dragging brought a tile to the front, so the entries now fill the tiles in their new child order.
    std::vector<std::string> shown;
    for (int i = 0; i < 5; ++i)
        if (rig.Find(Tile(i))->IsActiveSelf()) shown.push_back(Tile(i));
    ASSERT_EQ(shown.size(), 1u);
    rig.Drag(shown.front(), Slot(1));
    rig.rt.Step(6.0f);
    EXPECT_EQ(rig.Count("right"), 1) << rig.Timeline();
    EXPECT_EQ(rig.Count("complete"), 1) << rig.Timeline();
}

}  // namespace
