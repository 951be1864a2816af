#pragma once

#include "engine/core/Assets.h"
#include "world/characters/MountRefactor.h"

#include <memory>
#include <vector>

// A set of teeth: mounted in the mouth, it gives the owner its mouth sprites (kept after it comes off).
class ToothMount : public MountRefactor {
public:
    std::vector<std::shared_ptr<engine::Sprite>> m_MouthSprites;
    float m_AwakeTime = 0;  // real time at the first frame

    static void Reflect(engine::Reflector<ToothMount>& r) {
        r.Base<MountRefactor>();
        r.Field("m_MouthSprites", &ToothMount::m_MouthSprites);
        r.Field("m_AwakeTime", &ToothMount::m_AwakeTime);
        r.RequireField("m_MouthSprites", &ToothMount::m_MouthSprites, 1);
    }

    void OnSceneStart() override;
    void ResetVisual(CharacterTrigger* ct) override;
    // No particle for teeth mounted in their first second (preset in the scene).
    void ApplyMountVisual(CharacterTrigger* ct) override;
};
