/*
 * Sets up a canvas and an event system for UI tests, with helpers that place rectangles and images
 * and replay touches. Rect and Screen both take offsets from a centre, so a test can put a widget
 * directly under the canvas and tap it with the same numbers. Touch scripts advance the fixture's
 * own runtime frame by frame.
 */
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

#include <string>
#include <vector>

// A screen-overlay canvas at scale 1 on the default 2340 x 1080 screen (its centre is the screen
// point (1170, 540)), with an event system.
class UiFixture : public ::testing::Test {
protected:
    UiFixture() {
        engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
        canvas = MakeCanvas("Canvas", 0);
    }

    engine::Canvas* MakeCanvas(const char* name, int sortingOrder) {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->AddComponent<engine::RectTransform>();
        auto* c = go->AddComponent<engine::Canvas>();
        c->SetSortingOrder(sortingOrder);
        go->AddComponent<engine::GraphicRaycaster>();
        engine::Canvas::ForceUpdateCanvases();
        return c;
    }

    // A rectangle under `parent` with its pivot at its centre, `pos` from the parent's centre.
    engine::RectTransform* Rect(engine::Transform* parent, const char* name, engine::Vector2 pos, engine::Vector2 size) {
        engine::GameObject* go = engine::GameObject::Create(name, parent);
        auto* rt = go->AddComponent<engine::RectTransform>();
        rt->SetSizeDelta(size);
        rt->SetAnchoredPosition(pos);
        return rt;
    }

    engine::Image* ImageAt(engine::Transform* parent, const char* name, engine::Vector2 pos, engine::Vector2 size = {200, 200}) {
        return Rect(parent, name, pos, size)->GetGameObject()->AddComponent<engine::Image>();
    }

    // The offset counts from the screen's centre, not from a nested parent's: {-100, 0} becomes
    // the screen point (1070, 540).
    static engine::Vector2 Screen(engine::Vector2 fromCentre) { return {1170.0f + fromCentre.x, 540.0f + fromCentre.y}; }

    void Run(engine::testing::TouchScript& s) {
        s.Run([this] { rt.Frames(1); });
    }

    // As a member it is built before the constructor body runs, so the runtime already exists when
    // the first GameObject is created there.
    engine::testing::TestRuntime rt;
    engine::Canvas* canvas = nullptr;
};
