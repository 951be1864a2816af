#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "world/characters/AnimationSnapper.h"
#include "world/tweens/TweenMaterialColor.h"

#include <memory>
#include <string>
#include <vector>

// The X-ray table: a patient laid on it gets a skeleton overlay that follows his pose every frame and shows
// his broken arm or leg; monitor, light, ray camera and printer lights switch with the patient.
class XRaySnapper : public AnimationSnapper {
public:
    using Bones = std::vector<engine::Ref<engine::Transform>>;

    engine::Ref<engine::AudioSource> m_Audio;
    std::shared_ptr<engine::Sprite> m_BrokenLeg;
    std::shared_ptr<engine::Sprite> m_BrokenArm;
    std::shared_ptr<engine::Sprite> m_HealthyArm;
    std::shared_ptr<engine::Sprite> m_HealthyLeg;
    engine::Ref<engine::GameObject> m_Monitor;
    engine::Ref<engine::GameObject> m_PrinterLights;  // hidden while a patient lies here: the printer prints
    engine::Ref<TweenMaterialColor> m_Light;
    engine::Ref<engine::GameObject> m_RayCamera;
    engine::Ref<engine::GameObject> m_Bones;
    Bones m_LeftLeg, m_RightLeg, m_LeftArm, m_RightArm;  // hip or shoulder outward
    Bones m_Body;                                        // pelvis up
    engine::Ref<engine::Transform> m_Head;
    Bones m_CharLeftLeg, m_CharRightLeg, m_CharLeftArm, m_CharRightArm;
    Bones m_CharBody;
    engine::Ref<engine::Transform> m_CharHead;
    std::vector<std::string> m_LeftLegPath{"Body1/LeftLeg1 1", "Body1/LeftLeg1 1/LeftLeg2 1",
                                           "Body1/LeftLeg1 1/LeftLeg2 1/LeftLeg3 1"};
    std::vector<std::string> m_RightLegPath{"Body1/RightLeg1 1", "Body1/RightLeg1 1/RightLeg2 1",
                                            "Body1/RightLeg1 1/RightLeg2 1/RightLeg3 1"};
    std::vector<std::string> m_LeftArmPath{"Body1/Spine1/Spine2/Spine3/LeftArm1 1",
                                           "Body1/Spine1/Spine2/Spine3/LeftArm1 1/LeftArm2 1",
                                           "Body1/Spine1/Spine2/Spine3/LeftArm1 1/LeftArm2 1/LeftArm3 1"};
    std::vector<std::string> m_RightArmPath{"Body1/Spine1/Spine2/Spine3/RightArm1 1",
                                            "Body1/Spine1/Spine2/Spine3/RightArm1 1/RightArm2 1",
                                            "Body1/Spine1/Spine2/Spine3/RightArm1 1/RightArm2 1/RightArm3 1"};
    std::vector<std::string> m_BodyPath{"Body1", "Body1/Spine1", "Body1/Spine1/Spine2", "Body1/Spine1/Spine2/Spine3"};
    std::string m_HeadPath = "Body1/Spine1/Spine2/Spine3/Head 1";

    static void Reflect(engine::Reflector<XRaySnapper>& r);

    // The light backward, the holder's start (a preset patient lies down silently), then OnSnapped for him.
    void OnSceneStart() override;
    void OnSnapped(Snapper* g) override;
    void OnReleased(Snapper* g) override;
    // The limb bones show broken exactly where c is sick with that limb's break; a table without the broken
    // pictures keeps its sprites.
    void CalcBrokenParts(Character* c);

protected:
    // The hum plays while someone lies here.
    void OnEnable() override;
    // The bones take the patient's parts' rotations and positions, one unit in front of him.
    void Update() override;
};
