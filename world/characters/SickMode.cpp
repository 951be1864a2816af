/*
 * Switches a character between its sick and healthy look by driving animators and showing or
 * hiding child nodes found by path. Init must come first, since ApplyCondition does nothing until
 * m_Initialized is set and the references are fetched there. Heal starts a timed sequence that
 * resets the state before its first wait and plays the sparkles, sound and smile afterwards. The
 * numeric value of ConditionType serves both as index into the path lists and as source of the
 * animator's "SickIndex", so the enum order, the lists and the animator have to agree.
 */
#include "world/characters/SickMode.h"

#include "engine/animation/Animator.h"
#include "engine/core/Color.h"
#include "engine/core/Transform.h"
#include "world/characters/Character.h"
#include "world/core/App.h"
#include "world/core/SoundManager.h"
#include "world/effects/BubblesController.h"
#include "world/effects/Particles.h"

using namespace engine;

namespace {
constexpr const char* kHead = "Body1/Spine1/Spine2/Spine3/Head 1";
constexpr const char* kLeftArm = "Body1/Spine1/Spine2/Spine3/LeftArm1 1/LeftArm2 1";
constexpr const char* kRightArm = "Body1/Spine1/Spine2/Spine3/RightArm1 1/RightArm2 1";
constexpr const char* kLeftLeg = "Body1/LeftLeg1 1/LeftLeg2 1";
constexpr const char* kRightLeg = "Body1/RightLeg1 1/RightLeg2 1";

// Guards the step from condition to list index: None (0) would give -1, which turns into a huge
// size_t.
bool IsCondition(ConditionType t) { return int(t) >= 1 && int(t) <= 7; }

App* Root() { return App::_Instance.Get(); }
}  // namespace

// Entries follow the enum order from Flu to BrokenLegRight. Each condition has a path in exactly
// one list: the limbs have an indicator, while Flu, BrokenHead and TeethAche have an effect node.
SickMode::SickMode()
    : m_IndicatorsPath{"",
                       "Body1/Spine1/Spine2/Spine3/LeftArm1 1/LeftArm2 1/IndicatorLeftArm",
                       "Body1/LeftLeg1 1/LeftLeg2 1/IndicatorLeftLeg",
                       "",
                       "",
                       "Body1/Spine1/Spine2/Spine3/RightArm1 1/RightArm2 1/IndicatorRightArm",
                       "Body1/RightLeg1 1/RightLeg2 1/IndicatorRightLeg"},
      m_EffectsPath{"Body1/Spine1/Spine2/Spine3/Head 1/SnotPivot",
                    "",
                    "",
                    "Body1/Spine1/Spine2/Spine3/Head 1/HeadEffect",
                    "Body1/Spine1/Spine2/Spine3/Head 1/IndicatorTeeth",
                    "",
                    ""} {}

void SickMode::Reflect(Reflector<SickMode>& r) {
    r.Base<MonoBehaviour>();
    r.Field("m_SickType", &SickMode::m_SickType);
    r.Field("m_IndicatorsPath", &SickMode::m_IndicatorsPath);
    r.Field("m_EffectsPath", &SickMode::m_EffectsPath);
    // The lists can be replaced by loaded data, so their length is checked here; ShowNode silently
    // skips an index past the end.
    r.Check([](const SickMode& s) -> std::string {
        if (s.m_IndicatorsPath.size() != 7 || s.m_EffectsPath.size() != 7)
            return "m_IndicatorsPath and m_EffectsPath need one entry per condition (7)";
        return "";
    });
}

Vector3 SickMode::m_EffectOffset() const {
    switch (m_SickType) {
        case ConditionType::Flu:
        case ConditionType::BrokenHead:
        case ConditionType::TeethAche: return {0, 0.154f, 0.5f};
        case ConditionType::BrokenArm:
        case ConditionType::BrokenLeg:
        case ConditionType::BrokenArmRight:
        case ConditionType::BrokenLegRight: return {0, 0, -0.5f};
        default: return {};
    }
}

// Chooses the limb or head that the sparkles hang on. Before Init there is no m_Character, so the
// search starts at this object's own transform.
Transform* SickMode::m_EffectParent() const {
    const char* path = nullptr;
    switch (m_SickType) {
        case ConditionType::Flu:
        case ConditionType::BrokenHead:
        case ConditionType::TeethAche: path = kHead; break;
        case ConditionType::BrokenArm: path = kLeftArm; break;
        case ConditionType::BrokenLeg: path = kLeftLeg; break;
        case ConditionType::BrokenArmRight: path = kRightArm; break;
        case ConditionType::BrokenLegRight: path = kRightLeg; break;
        default: return nullptr;
    }
    Character* c = m_Character.Get();
    Transform* root = c ? c->GetTransform() : GetTransform();
    return root->Find(path);
}

void SickMode::Init() {
    m_Initialized = true;
    m_Character = GetComponent<Character>();
    m_Animator = GetComponent<Animator>();
    ApplyCondition(m_SickType, true);
}

void SickMode::ApplyCondition(ConditionType type, bool value) {
    if (type == ConditionType::None || !m_Initialized) return;
    Character* c = m_Character.Get();
    if (value && c)
        if (App* app = Root())
            if (BubblesController* b = app->m_BubblesController.Get()) b->RegisterSickCharacter(c, type);
    if (Animator* a = m_Animator.Get()) {
        // The animator counts from 0: Flu (1) gives 0 and BrokenLegRight (7) gives 6. This is
        // written when clearing as well, so HealSequence has to set -1 afterwards.
        a->SetInteger("SickIndex", int(type) - 1);
        a->SetInteger("IdleIndex", -1);
    }
    ActivateIndicator(type, value);
    ApplyEmotion(value);
    ActivateEffect(type, true);
    m_IsSick = value;
    if (c) c->m_ClosedEyes(value);
}

// m_SickType survives healing, so the m_IsSick test is what keeps a second treatment from starting
// the sequence again.
void SickMode::Heal(ConditionType type) {
    if (type == ConditionType::None || type != m_SickType || !m_IsSick) return;
    StartCoroutine(HealSequence(type));
}

Sequence SickMode::HealSequence(ConditionType) {
    if (App* app = Root())
        if (BubblesController* b = app->m_BubblesController.Get()) b->UnregisterCharacter(m_Character.Get());
    ApplyCondition(m_SickType, false);
    // Must follow ApplyCondition, which has just written the sick index and an idle index of -1.
    // Here the pose is ended with -1 and the character's own idle returns.
    if (Animator* a = m_Animator.Get()) {
        a->SetInteger("SickIndex", -1);
        Character* c = m_Character.Get();
        a->SetInteger("IdleIndex", c ? c->m_IdleIndex : -1);
    }
    ActivateEffect(m_SickType, false);
    ActivateIndicator(m_SickType, false);
    m_IsSick = false;
    if (Character* c = m_Character.Get())
        if (Animator* eyes = c->m_EyeAnimator()) eyes->SetBool("InverseBlinking", false);
    if (App* app = Root())
        if (SoundManager* s = app->m_Sounds.Get()) s->PlayOneShot(CustomSoundType::SnapSound);
    // The app and the character are fetched again after each wait, as they may have gone
    // meanwhile. The sparkles come 0.3 s after the snap sound and the smile at 0.8 s.
    co_await WaitForSeconds{0.3f};
    if (App* app = Root())
        if (Particles* p = app->m_Particles.Get())
            p->CreateParticle(ParticleType::MagicDustRed, m_EffectOffset(), Vector3{0.25f, 0.25f, 0.25f},
                              m_EffectParent(), 2.0f);
    if (App* app = Root())
        if (SoundManager* s = app->m_Sounds.Get()) s->PlayOneShot(CustomSoundType::Bling);
    co_await WaitForSeconds{0.5f};
    if (Character* c = m_Character.Get()) c->PlayFacialExpression(ExpressionType::Smile, Color{0, 0, 0, 0}, false);
}

// Shared by indicators and effects. BrokenArm (2) reads entry 1, which is a path in the indicator
// list and empty in the effect list, so only its indicator changes.
void SickMode::ShowNode(const std::vector<std::string>& paths, ConditionType type, bool value) {
    if (!IsCondition(type)) return;
    size_t i = size_t(int(type) - 1);
    if (i >= paths.size() || paths[i].empty()) return;
    Character* c = m_Character.Get();
    Transform* root = c ? c->GetTransform() : GetTransform();
    if (Transform* node = root->Find(paths[i])) node->GetGameObject()->SetActive(value);
}

void SickMode::ActivateIndicator(ConditionType type, bool value) { ShowNode(m_IndicatorsPath, type, value); }

void SickMode::ActivateEffect(ConditionType type, bool value) { ShowNode(m_EffectsPath, type, value); }

void SickMode::ApplyEmotion(bool isSick) {
    if (Character* c = m_Character.Get())
        if (Animator* mouth = c->m_EmotionsPlayer()) mouth->SetFloat("Sickness", isSick ? 1.0f : 0.0f);
}
