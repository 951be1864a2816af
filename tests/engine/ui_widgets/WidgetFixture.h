#pragma once

#include "engine/core/GameObject.h"
#include "engine/input/TouchScript.h"
#include "engine/testing/TestRuntime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

// A screen-overlay canvas at scale 1 on the default 2340 x 1080 screen (centre (1170, 540)) with an
// event system, and helpers to place rectangles and drive one finger.
class WidgetFixture : public ::testing::Test {
protected:
    WidgetFixture() {
        engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
        engine::GameObject* go = engine::GameObject::Create("Canvas");
        go->AddComponent<engine::RectTransform>();
        canvas = go->AddComponent<engine::Canvas>();
        go->AddComponent<engine::GraphicRaycaster>();
        engine::Canvas::ForceUpdateCanvases();
    }

    // A centre-pivoted rectangle `pos` from its parent's centre.
    engine::RectTransform* Rect(engine::Transform* parent, const char* name, engine::Vector2 pos, engine::Vector2 size) {
        auto* rt = engine::GameObject::Create(name, parent)->AddComponent<engine::RectTransform>();
        rt->SetSizeDelta(size);
        rt->SetAnchoredPosition(pos);
        return rt;
    }

    static engine::Vector2 Screen(engine::Vector2 fromCentre) { return {1170.0f + fromCentre.x, 540.0f + fromCentre.y}; }

    void Run(engine::testing::TouchScript& s) {
        s.Run([this] { rt.Frames(1); });
    }

    void TapAt(engine::Vector2 fromCentre) {
        engine::testing::TouchScript s;
        s.Tap(0, Screen(fromCentre));
        Run(s);
    }

    engine::testing::TestRuntime rt;
    engine::Canvas* canvas = nullptr;
};
