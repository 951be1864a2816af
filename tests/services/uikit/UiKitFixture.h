#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/testing/TestRuntime.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "services/RegisterServicesComponents.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

// A fresh runtime with the services' statics cleared before and after.
class UiKitTest : public ::testing::Test {
protected:
    UiKitTest() { ResetServicesStatics(); }
    ~UiKitTest() override {
        engine::Time::SetTimeScale(1.0f);
        ResetServicesStatics();
    }

    // A 300 x 200 rectangle resting at `at`, with a canvas group, carrying a T set up by `configure`.
    template <class T>
    T* Panel(const std::string& name, const std::function<void(T&)>& configure = nullptr, engine::Vector2 at = {},
             bool active = true) {
        engine::GameObject* go = engine::GameObject::Create(name);
        auto* rect = go->AddComponent<engine::RectTransform>();
        rect->SetSizeDelta({300.0f, 200.0f});
        rect->SetAnchoredPosition(at);
        go->AddComponent<engine::CanvasGroup>();
        if (!active) go->SetActive(false);
        return rt.Scene().AddTo<T>(go, configure);
    }

    engine::testing::TestRuntime rt;
};
