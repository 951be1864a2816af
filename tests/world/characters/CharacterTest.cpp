/*
 * Drives Character objects through a simulated scene and checks their idle index, drag-speed
 * window, facial expressions, sounds, layers and rig lookup. A test adds characters through the
 * fixture, then advances time with rt.Frame() or rt.Step(), because the first frame is what sets
 * up the idle index and the rig references. Results are read from the character's fields, its
 * animators, the log and AudioRecorder, which gathers Play events until it is cleared.
 */
#include "CharacterFixture.h"

#include "engine/core/Time.h"
#include "world/core/AudioController.h"

using namespace engine;
using engine::testing::AudioRecorder;

namespace {

class CharacterBehaviour : public CharacterTest {};

TEST_F(CharacterBehaviour, IdleIndexPresetMinusOneStaysElseBecomesRandom) {
    Character* a = AddCharacter("A", {0, 0, 0});
    Character* b = AddCharacter("B", {3, 0, 0});
    // Both presets have to be written before rt.Frame(), since the first frame is what keeps or
    // replaces them. 17 lies outside the 0 to 3 range, so a preset that was wrongly kept cannot
    // pass for a random draw.
    b->m_IdleIndex = -1;  // before its first frame
    a->m_IdleIndex = 17;
    rt.Frame();
    EXPECT_EQ(b->m_IdleIndex, -1);
    EXPECT_EQ(b->m_Animator->GetInteger("IdleIndex"), -1);
    EXPECT_GE(a->m_IdleIndex, 0);
    EXPECT_LE(a->m_IdleIndex, 3);
    EXPECT_EQ(a->m_Animator->GetInteger("IdleIndex"), a->m_IdleIndex);
}

TEST_F(CharacterBehaviour, DragSpeedWindowKeepsTenValues) {
    Character* c = AddCharacter("A", {0, 0, 0});
    std::vector<float> w;
    // An empty window averages to 0 instead of dividing by a count of zero.
    EXPECT_EQ(c->GetAvarageDragPower(w), 0.0f);
    for (float v : {1.0f, 1.0f, 0.0f, 0.0f}) c->AddDragSpeed(v, w);
    EXPECT_FLOAT_EQ(c->GetAvarageDragPower(w), 0.5f);
    // Four values plus these six zeros fill the window to exactly ten, so nothing has been pushed
    // out yet.
    for (int i = 0; i < 6; ++i) c->AddDragSpeed(0, w);
    c->AddDragSpeed(5, w);  // the eleventh pushes the oldest out
    ASSERT_EQ(w.size(), 10u);
    // This is the second of the two leading ones; if two values had been dropped, the front would
    // be 0.
    EXPECT_EQ(w.front(), 1.0f);
    EXPECT_EQ(w.back(), 5.0f);
    // The window still averages (1 + 5) / 10 = 0.6 here, so the 0 below shows that the old values
    // were overwritten.
    c->FillDragSpeed(0, w);
    EXPECT_EQ(c->GetAvarageDragPower(w), 0.0f);
}

TEST_F(CharacterBehaviour, ExpressionsLoopOrResetByKind) {
    struct Case {
        const char* name;
        ExpressionType type;
        bool loops;
    };
    const Case cases[] = {{"TalkAlwaysLoops", ExpressionType::Talk, true},
                          {"SmileResetsAfterItsClip", ExpressionType::Smile, false}};
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Character* ch = AddCharacter("A" + std::to_string(n), {float(n) * 3, 0, 0});
        ++n;
        rt.Frame();
        ch->PlayFacialExpression(c.type, Color{0, 0, 0, 0}, false);
        // The expression starts after a short delay, so its emotion and sound are checked 0.35 s
        // after the call.
        rt.Step(0.35f);
        EXPECT_EQ(ch->m_CurrentEmotion, c.type);
        ASSERT_TRUE(ch->IsPlayingSound());
        // The sound plays on an object of its own, parented to the character so that it moves
        // along with it.
        EXPECT_EQ(ch->m_AudioSource->GetTransform()->GetParent(), ch->GetTransform());
        EXPECT_EQ(ch->m_AudioSource->GetComponent<AudioSource>()->GetLoop(), c.loops);
        rt.Step(1.2f);  // past the 1 s clip
        EXPECT_EQ(ch->m_CurrentEmotion, c.loops ? c.type : ExpressionType::Neutral);
        EXPECT_EQ(ch->IsPlayingSound(), c.loops);
        // Talk is still looping at this point and would sound on into the next case.
        ch->StopSound();
    }
}

TEST_F(CharacterBehaviour, FastNeutralStopsTheSoundAndNeverCallsBack) {
    Character* ch = AddCharacter("A", {0, 0, 0});
    rt.Frame();
    ch->PlayFacialExpression(ExpressionType::Laugh, Color{0, 0, 0, 0}, true);
    rt.Step(0.4f);
    ASSERT_TRUE(ch->IsPlayingSound());
    int calls = 0;
    ch->PlayFacialExpressionFast(ExpressionType::Neutral, Color{0, 0, 0, 0}, [&] { ++calls; });
    // No frame runs between the call and this check, so a fast Neutral has to silence the laugh
    // within the call itself.
    EXPECT_FALSE(ch->IsPlayingSound());
    EXPECT_TRUE(ch->m_EmotionsPlayer()->GetCurrentAnimatorStateInfo(0).IsName("Neutral"));
    // Three seconds leave room for a late callback to show up before the count is read.
    rt.Step(3);
    EXPECT_EQ(calls, 0);
    ch->PlayFacialExpressionFast(ExpressionType::Wow, Color{0, 0, 0, 0}, [&] { ++calls; });
    rt.Step(1.1f);
    // The counter is shared by both lambdas, so 1 means that Wow called back once and Neutral
    // still has not.
    EXPECT_EQ(calls, 1);
}

TEST_F(CharacterBehaviour, QuietExpressionsSoundSofter) {
    Character* ch = AddCharacter("A", {0, 0, 0});
    rt.Frame();
    struct Case {
        const char* name;
        bool fast;
        ExpressionType type;
        float volume, fadeMax;
    };
    // The volume passed to Play and the controller's m_MaxVolume are separate values: Open played
    // fast starts at 0.6 but carries 0.45, while Eat has 0.45 for both and Mad 0.8 for both.
    const Case cases[] = {{"QuietFast", true, ExpressionType::Open, 0.6f, 0.45f},
                          {"QuietDelayed", false, ExpressionType::Eat, 0.45f, 0.45f},
                          {"LoudFast", true, ExpressionType::Mad, 0.8f, 0.8f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.fast) ch->PlayFacialExpressionFast(c.type, Color{0, 0, 0, 0}, nullptr);
        else ch->PlayFacialExpression(c.type, Color{0, 0, 0, 0}, false);
        rt.Step(0.35f);
        GameObject* shot = ch->m_AudioSource.Get();
        ASSERT_NE(shot, nullptr);
        EXPECT_FLOAT_EQ(shot->GetComponent<AudioController>()->m_MaxVolume, c.fadeMax);
        // Without this flag the case would pass even if no Play event with the expression's clip
        // had been recorded.
        bool found = false;
        for (const AudioEvent& e : AudioRecorder::Events())
            if (e.kind == AudioEventKind::Play && e.clip == ExpressionName(c.type)) {
                EXPECT_FLOAT_EQ(e.volume, c.volume);
                found = true;
            }
        EXPECT_TRUE(found);
        AudioRecorder::Clear();
    }
}

TEST_F(CharacterBehaviour, MissingClipLogsAndPlaysTheMouthState) {
    Character* ch = AddCharacter("A", {0, 0, 0});
    rt.Frame();
    // The sound table is indexed by the expression's enum value, so emptying this entry leaves the
    // other expressions their clips.
    ch->m_EmotionSound[size_t(ExpressionType::Drink)].m_Sounds.clear();
    ch->PlayFacialExpression(ExpressionType::Drink, Color{0, 0, 0, 0}, false);
    rt.Step(0.35f);
    EXPECT_TRUE(rt.HasLog("no sound on A type Drink")) << rt.LogText();
    EXPECT_FALSE(ch->IsPlayingSound());
    EXPECT_TRUE(ch->m_EmotionsPlayer()->GetCurrentAnimatorStateInfo(0).IsName("Drink"));
}

TEST_F(CharacterBehaviour, DragRelayersTheCharacterAndItsMountedProps) {
    Character* ch = AddCharacter("A", {0, 0, 0});
    rt.Frame();
    GameObject* prop = Obj("World/Floor0/A/" + std::string(Character::kRightHandPath) + "/Prop");
    // 22 differs from the character's resting layer 14, so the last check can tell the prop's own
    // layer from its owner's.
    prop->SetLayer(22);
    GameObject* foreign = Obj("World/Floor0/A/Body0/Lamp");
    // A child outside the hand has to keep its layer during the drag; relayering the whole subtree
    // would turn this 5 into 21.
    foreign->SetLayer(5);
    Press(ch->GetGameObject());
    EXPECT_EQ(ch->GetGameObject()->GetLayer(), 21);
    EXPECT_EQ(prop->GetLayer(), 21);
    EXPECT_EQ(foreign->GetLayer(), 5);
    Release(ch->GetGameObject());
    EXPECT_EQ(ch->GetGameObject()->GetLayer(), 14);
    EXPECT_EQ(prop->GetLayer(), 22);
}

TEST_F(CharacterBehaviour, FirstFrameFindsTheRigAndListsTheAudioSources) {
    Character* ch = AddCharacter("A", {0, 0, 0});
    rt.Frame();
    EXPECT_TRUE(ch->m_RightTrigger && ch->m_LeftTrigger && ch->m_BodyTrigger && ch->m_Spine2 && ch->m_MouthParticle);
    EXPECT_EQ(ch->m_RightTrigger->m_Parent.Get(), ch);
    EXPECT_EQ(ch->m_RightTrigger->m_HandLayer, 2);
    EXPECT_EQ(ch->m_LeftTrigger->m_HandLayer, 3);
    EXPECT_FALSE(Character::allAudioSources.empty());  // the sound manager's source at least
    ASSERT_EQ(reposition->m_Characters.size(), 1u);
}

}  // namespace
