#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

// Objects of the app's loaded scenes by path ("Root/Child/..."), the surviving canvas too, inactive ones
// included: what the app-level tests look at and press.
namespace loaded {

inline engine::GameObject* Obj(const std::string& path) {
    const size_t slash = path.find('/');
    for (engine::Scene scene : engine::SceneManager::GetLoadedScenes())
        for (engine::GameObject* g : scene.GetRootGameObjects()) {
            if (g->GetName() != path.substr(0, slash)) continue;
            if (slash == std::string::npos) return g;
            if (engine::Transform* t = g->GetTransform()->Find(path.substr(slash + 1))) return t->GetGameObject();
        }
    return nullptr;
}

inline bool Active(const std::string& path) {
    engine::GameObject* go = Obj(path);
    return go && go->IsActiveInHierarchy();
}

// The text of a plain Text component at the path, "<none>" without one.
inline std::string PlainText(const std::string& path) {
    engine::GameObject* go = Obj(path);
    engine::Text* t = go ? go->GetComponent<engine::Text>() : nullptr;
    return t ? t->GetText() : "<none>";
}

inline void Press(const std::string& path) {
    engine::GameObject* go = Obj(path);
    ASSERT_NE(go, nullptr) << path;
    go->GetComponent<engine::Button>()->GetOnClick().Invoke();
}

// The account signed in as a grown-up does: the onboarding's login link, the sign-in screen's e-mail and
// password, and the picker's first child. `until` runs frames until its condition holds (false when it never
// does); `log` is what a failure shows.
inline void SignIn(const std::string& email, const std::string& password,
                   const std::function<bool(const std::function<bool()>&)>& until,
                   const std::function<std::string()>& log) {
    const std::string firstPage = "Platform/OnboardingPanels(Clone)/GetStarted/Screen";
    const std::string signIn = "Platform/RegistrationPanels(Clone)/SignInScreen";
    const std::string picker = "Platform/MenuPanels/MainMenuPanelsLandscape(Clone)/Picker/PickPlayerPanel";
    const std::string busy = "Platform/Overlay/WorkingScreen";
    ASSERT_TRUE(until([&] { return Active(firstPage) && !Active(busy); })) << log();
    Press(firstPage + "/Login");
    ASSERT_TRUE(until([&] { return Active(signIn); })) << log();
    Obj(signIn + "/EmailField")->GetComponent<engine::InputField>()->SetText(email);
    Obj(signIn + "/PasswordField")->GetComponent<engine::InputField>()->SetText(password);
    Press(signIn + "/SignIn");
    ASSERT_TRUE(until([&] { return Active(picker) && !Active(busy); })) << log();
    Press(picker + "/Continue");
}

}  // namespace loaded
