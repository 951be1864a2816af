#pragma once

#include "engine/core/GameObject.h"
#include "world/characters/ArmsUpMount.h"

#include <vector>

// The kit in a character's hand: held, it shows its carried look; taken off, the look stays until opened.
class MedKitMount : public ArmsUpMount {
public:
    engine::Ref<engine::GameObject> m_MountObject;                  // the carried look
    std::vector<engine::Ref<engine::GameObject>> m_UnMountObjects;  // the standing look

    static void Reflect(engine::Reflector<MedKitMount>& r) {
        r.Base<ArmsUpMount>();
        r.Field("m_MountObject", &MedKitMount::m_MountObject);
        r.Field("m_UnMountObjects", &MedKitMount::m_UnMountObjects);
        r.RequireField("m_MountObject", &MedKitMount::m_MountObject);
    }

    // The carried look (true) or the standing look (false); missing objects are skipped.
    void ShowCarried(bool carried) {
        if (engine::GameObject* g = m_MountObject.Get()) g->SetActive(carried);
        for (auto& r : m_UnMountObjects)
            if (engine::GameObject* g = r.Get()) g->SetActive(!carried);
    }

    void ApplyMountVisual(CharacterTrigger* ct) override {
        ArmsUpMount::ApplyMountVisual(ct);
        ShowCarried(true);
    }
    void ResetVisual(CharacterTrigger* ct) override { MountRefactor::ResetVisual(ct); }
};
