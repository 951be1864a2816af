/*
 * Caches the object tagged "ParentBtn" once in Awake and switches it on and off with this
 * component, so Awake has to run before the first enable.
 */
#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

// Shows the scene's parent button (tagged "ParentBtn") while its own object is shown.
class HandleZarorurBtn : public engine::MonoBehaviour {
public:
    engine::Ref<engine::GameObject> parentBtn;

    static void Reflect(engine::Reflector<HandleZarorurBtn>& r) { r.Base<engine::MonoBehaviour>(); }

protected:
    void Awake() override {
        // With no tagged object the reference stays empty and both handlers do nothing.
        if (engine::GameObject* found = engine::GameObject::FindWithTag("ParentBtn"))
            parentBtn = engine::Ref<engine::GameObject>(found);
    }
    void OnEnable() override {
        if (engine::GameObject* b = parentBtn.Get()) b->SetActive(true);
    }
    void OnDisable() override {
        if (engine::GameObject* b = parentBtn.Get()) b->SetActive(false);
    }
};
