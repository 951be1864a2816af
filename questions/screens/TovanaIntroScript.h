#pragma once

#include "questions/driver/IntroOutroType.h"
#include "questions/shop/TovanaShopDataClass.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflect.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <functional>
#include <string>
#include <vector>

// The intro part of the intro and outro screen: a header, the duck, one to three numbered markers for the
// questions ahead, or the three coin tiers of the shop. Each marker sounds once per set-up as it comes in.
class TovanaIntroScript : public engine::MonoBehaviour {
public:
    using Action = std::function<void()>;

    IntroOutroType introType = IntroOutroType::NULL_;
    int questionLimit = 0;
    engine::Ref<engine::Text> introHeaderText;
    engine::Ref<engine::Animator> mascotAnimator;
    engine::Ref<engine::Button> CloseButton;
    engine::Ref<engine::GameObject> ShopPanelTouchBlocker;
    engine::Ref<engine::GameObject> panelIntro_Compulsory;
    engine::Ref<engine::GameObject> panelIntro_Shop;
    std::vector<engine::Ref<engine::GameObject>> containers_1;  // the markers, each with a text child
    std::vector<engine::Ref<engine::GameObject>> containers_2;  // the coin tiers small, medium, large
    Action onClose, onABC, on123;
    float mascotVolume = 0.5f;

    static void Reflect(engine::Reflector<TovanaIntroScript>& r);

    // The `action` arguments are not read.
    void SetIntroCompulsory(int questionsLimit, const std::string& str, Action action = nullptr);
    void SetIntroRevive(int questionsLimit, const std::string& str, Action action = nullptr);
    void SetIntroPowerUps(int questionsLimit, const std::string& str, Action action = nullptr);
    void SetIntroShop(const std::string& str, Action action = nullptr);
    void SetIntroPreSchool(const std::string& str, Action action = nullptr);
    void SetIntroPreSchoolPowerUps(const std::string& str, Action action = nullptr);
    // n <= 0 none; 1 the middle marker; 2 the outer two; 3 all; more: "1", "-", n.
    void SetNumbersInContainer(int n);
    void SetShopQuestionsButtonsValues(const std::vector<TovanaShopDataClass>& list, Action b1, Action b2, Action b3);
    void OnClick_CloseButton(Action action) { onClose = std::move(action); }
    void OnClick_123Button(Action) {}
    void OnClick_ABCButton(Action) {}
    // The close button's one listener: onClose, then the button stops taking taps until the next enable.
    void AddButtonListener();
    void TovanaIntroScript_TweenCompleted();
    void TovanaIntroScript_TweenCompleted1();
    void TovanaIntroScript_TweenCompleted2();

protected:
    // Button, then the duck's pose for the intro's type.
    void OnEnable() override;

private:
    void SetIntroMarkers(IntroOutroType type, int questionsLimit, const std::string& str, bool closeShown);
    void FillMarker(int i, const std::string& text);
    void Hook(const std::vector<engine::Ref<engine::GameObject>>& list, int i);
    void MarkerDone(int i);
};
