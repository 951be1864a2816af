#pragma once

#include "engine/core/Behaviour.h"
#include "engine/ui/UiService.h"

namespace engine {

class GameObject;

// Opacity and input switches for a subtree. Groups multiply their alpha and AND their switches up
// the hierarchy until a group that ignores parent groups. A disabled group has no effect.
class CanvasGroup : public Behaviour {
public:
    static void Reflect(Reflector<CanvasGroup>& r) {
        r.Base<Behaviour>();
        r.Field("m_Alpha", &CanvasGroup::alpha_);
        r.Field("m_Interactable", &CanvasGroup::interactable_);
        r.Field("m_BlocksRaycasts", &CanvasGroup::blocksRaycasts_);
        r.Field("m_IgnoreParentGroups", &CanvasGroup::ignoreParentGroups_);
    }

    float GetAlpha() const { return alpha_; }
    // Clamped to [0, 1].
    void SetAlpha(float a) { alpha_ = a < 0.0f ? 0.0f : (a > 1.0f ? 1.0f : a); }
    bool IsInteractable() const { return interactable_; }
    void SetInteractable(bool v) { interactable_ = v; }
    bool GetBlocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool v) { blocksRaycasts_ = v; }
    bool GetIgnoreParentGroups() const { return ignoreParentGroups_; }
    void SetIgnoreParentGroups(bool v) {
        if (v != ignoreParentGroups_) MarkInterfaceDirty();
        ignoreParentGroups_ = v;
    }

    // The product of the alphas of the groups on `go` and above it.
    static float EffectiveAlpha(const GameObject* go);
    // Whether the groups on `go` and above it allow interaction.
    static bool AllowsInteraction(const GameObject* go);

protected:
    void OnComponentEnable() override { MarkInterfaceDirty(); }
    void OnComponentDisable() override { MarkInterfaceDirty(); }

private:
    float alpha_ = 1.0f;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
};

}  // namespace engine
