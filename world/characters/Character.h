#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Assets.h"
#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/core/Sequence.h"
#include "engine/core/Vector2.h"
#include "world/core/GravityObject.h"
#include "world/core/SoundList.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Animator;
class Camera;
class ParticleSystem;
class Transform;
}  // namespace engine
class CharacterTrigger;
class ClothesSnapper;
struct ClothesParameter;
class SickMode;

// Facial expressions; the names are also the mouth animator's state names.
enum class ExpressionType { Neutral = 0, Smile, Open, Eat, Laugh, Wow, Mad, Drink, Talk, Breath, Shut };

// The value's name ("Smile"); "" for a value outside the enumeration.
const char* ExpressionName(ExpressionType type);

// A patient or visitor: a rigged figure that is picked up, dragged between the shelf and the floors and
// dropped like every falling prop. It finds its rig by fixed child paths on its first frame, drives a body,
// an eyes and a mouth animator, makes faces with emotion sounds and sways while dragged.
class Character : public GravityObject {
public:
    // Every active audio source of the scene when the last character started; entries may be destroyed.
    static inline std::vector<engine::Ref<engine::AudioSource>> allAudioSources;

    float m_Volume = 0.8f;
    bool m_InGUI = false;
    bool m_MovedToGame = false;
    std::vector<float> m_HorizontalValues;
    std::vector<float> m_VertivalValues;
    engine::Ref<engine::GameObject> m_LowerPart;
    engine::Ref<engine::GameObject> m_UpperPart;
    float m_DragLayerWeight = 0;
    engine::Vector2 m_AnimationDragPower{};
    std::string m_AnimationStateName;
    bool m_AnimationStateValue = false;
    engine::Ref<engine::Animator> m_Animator;
    engine::Ref<engine::Animator> m_PrivateEyeAnimator;
    bool m_PrivateClosedEyes = false;
    engine::Ref<engine::Transform> m_Spine1;
    engine::Ref<engine::Transform> m_Spine2;
    engine::Ref<engine::Transform> m_BodySkin;
    engine::Ref<engine::Transform> m_LegRightSprite1;
    engine::Ref<engine::Transform> m_LegRightSprite2;
    engine::Ref<engine::Transform> m_LegLeftSprite1;
    engine::Ref<engine::Transform> m_LegLeftSprite2;
    engine::Ref<engine::Transform> m_ArmRightSprite1;
    engine::Ref<engine::Transform> m_ArmRightSprite2;
    engine::Ref<engine::Transform> m_ArmLeftSprite1;
    engine::Ref<engine::Transform> m_ArmLeftSprite2;
    engine::Ref<engine::Transform> m_BodySprite2;
    engine::Ref<engine::Transform> m_BodySprite;
    engine::Ref<engine::Transform> m_Skirt;
    engine::Ref<engine::Transform> m_SkirtBone;
    engine::Ref<CharacterTrigger> m_RightTrigger;
    engine::Ref<CharacterTrigger> m_LeftTrigger;
    engine::Ref<CharacterTrigger> m_BodyTrigger;
    bool m_IsPregnant = false;
    engine::Ref<engine::Transform> m_Logos;
    engine::Ref<engine::ParticleSystem> m_MouthParticle;
    std::vector<std::shared_ptr<engine::Sprite>> m_MouthSprites;
    // One clip list per expression value (entry 0 is never read).
    std::vector<SoundList> m_EmotionSound;
    bool m_LockedAnimation = false;
    ExpressionType m_CurrentEmotion = ExpressionType::Neutral;
    engine::Ref<engine::GameObject> m_AudioSource;
    // -1: no idle variant; any other preset becomes a random 0..3 on the first frame.
    int m_IdleIndex = 0;
    int m_YogaBallIndex = 0;
    int m_YogaPoseIndex = 0;
    engine::Ref<engine::Animator> m_PrivateEmotionsPlayer;
    engine::Ref<SickMode> m_PrivateSickMode;
    bool m_HasFullBody = false;
    int m_ClothesUpperID = -1;
    int m_ClothesLowerID = -1;
    std::vector<engine::Ref<engine::GameObject>> m_MountObjects;

    static constexpr const char* kHeadPath = "Body1/Spine1/Spine2/Spine3/Head 1";
    static constexpr const char* kRightHandPath = "Body1/Spine1/Spine2/Spine3/RightArm1 1/RightArm2 1/RightArm3 1";
    static constexpr const char* kLeftHandPath = "Body1/Spine1/Spine2/Spine3/LeftArm1 1/LeftArm2 1/LeftArm3 1";
    static constexpr const char* kMouthPath = "Body1/Spine1/Spine2/Spine3/Head 1/Mouth";
    static constexpr const char* kEyesPath = "Body1/Spine1/Spine2/Spine3/Head 1/Eyes";

    static void Reflect(engine::Reflector<Character>& r);

    // The delayed expression: the sound 0.3 s later; `loop` is forced on for Talk and Breath.
    void PlayFacialExpression(ExpressionType type, engine::Color c, bool loop);
    // The immediate expression; `del` (may be null) runs when the clip has played, never without a clip.
    void PlayFacialExpressionFast(ExpressionType type, engine::Color c, ActionDelegate del);
    // An expression whose sound wobbles in pitch while it plays.
    void PlayVibratingFacialExpression(ExpressionType type);
    // Destroys the current emotion sound object, if any.
    void StopSound();
    // An emotion sound object exists.
    bool IsPlayingSound();
    // A random nose sound under the character (bound to animation events of the sick poses).
    void PlayNoseSounds();
    // The body animator's bool `name` = value, remembered; "" does nothing.
    void SetAnimatorState(const std::string& name, bool value);
    // Enables the body animator exactly when forced, when layer 1, 2 or 3 weighs, or a state is remembered.
    void RecalculateAnimator(bool force);
    // obj and its subtree: objects on layer 0, 14, 21 or 22 move to newLayer (mounted props taken to 21 are
    // remembered to go back to 22); others keep theirs.
    void SetLayerRecursively(engine::GameObject* obj, int newLayer);
    // The preset garments of the catalogue; nothing while both ids are -1.
    void ApplyClothes();
    // Puts garment c on: what it replaces falls off (both parts for a full-body garment), c hides under the
    // character, and the catalogue paints cp.
    void ApplyClothes(ClothesSnapper* c, const ClothesParameter& cp);
    void ApplyUpper(ClothesSnapper* c, const ClothesParameter& cp);
    void ApplyLower(ClothesSnapper* c, const ClothesParameter& cp);
    // The worn garment shown packed on the character's floor and tweened down in front of it.
    void RemoveUpper();
    void RemoveLower();

private:
    void TakeOff(ClothesSnapper* c);

public:
    // A 0.2 s world-position tween of g from its position + offset down in front of the character.
    void TweenClothesDown(engine::GameObject* g, engine::Vector3 offset);

    // The SickMode of the same object, looked up on first use; null for a healthy-only character.
    SickMode* m_SickMode();
    // The mouth animator, looked up on first use (its CharacterMouth learns its character then).
    engine::Animator* m_EmotionsPlayer();
    engine::Animator* m_EyeAnimator();
    // Eyes bool "InverseBlinking", remembered.
    void m_ClosedEyes(bool value);

    // Appends below ten values; with ten, shifts them down and writes v last.
    void AddDragSpeed(float value, std::vector<float>& list);
    void FillDragSpeed(float value, std::vector<float>& list);
    // The mean; 0 for an empty list.
    float GetAvarageDragPower(const std::vector<float>& list);

    void OnSceneStart() override;
    void ActionDown(engine::Vector3 mousePosition) override;
    void ActionStay(engine::Vector3 mousePosition) override;
    void ActionUp(engine::Vector3 mousePosition) override;

    static void ResetStatics() { allAudioSources.clear(); }

protected:
    void Awake() override;
    void OnEnable() override;
    // The pregnant belly, after the animator has stepped.
    void LateUpdate() override;

private:
    engine::Sequence EyesStart();
    engine::Sequence MoveToLayerWeight(float w);
    engine::Sequence DelayedExpression(ExpressionType type, engine::Color c, bool loop);
    engine::Sequence VibratingExpression(ExpressionType type);
    engine::Sequence ResetExpressionState(float delay, ActionDelegate del);
    engine::Sequence EatingParticles(engine::Color c);
    void FindRig();
    void SwayStep();
    void PlayMouthState(ExpressionType type, engine::Color c);
    engine::Camera* ShelfCamera();
    static bool IsQuiet(ExpressionType type);
};
