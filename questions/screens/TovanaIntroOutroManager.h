#pragma once

#include "questions/driver/IntroOutroType.h"
#include "questions/screens/SCREENTYPE.h"
#include "questions/screens/TovanaMathsClosePopup.h"
#include "questions/shop/TovanaShopDataClass.h"

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflect.h"
#include "engine/tween/Tween.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

class TovanaIntroScript;
class TovanaOutroScript;

// The intro and outro screen of every question set, made once for the screen's orientation together with
// the quit pop-up. Playing the intro or the outro calls back 6 s later, once, and only while that part is
// still shown; replaying a part before then keeps only the newest call of that part.
class TovanaIntroOutroManager : public engine::MonoBehaviour {
public:
    using Action = std::function<void()>;

    SCREENTYPE sceenType = SCREENTYPE::LANDSCAPE;
    engine::Ref<engine::GameObject> landscape;
    engine::Ref<engine::GameObject> portrait;
    engine::Ref<engine::GameObject> closeLandscapePopup;
    engine::Ref<engine::GameObject> closePortraitPopup;
    engine::Ref<engine::GameObject> CurrentScreenType;
    engine::Ref<engine::GameObject> CloseScreenType;
    engine::Ref<TovanaIntroScript> tovanaIntroScript;
    engine::Ref<TovanaOutroScript> tovanaOutroScript;
    engine::Ref<TovanaMathsClosePopup> tovanaMathsClosePopup;
    std::vector<TovanaShopDataClass> shopButtonsValues;
    engine::Event<> close_Bt;
    engine::Event<> Preschool_ABC;
    engine::Event<> Preschool_123;
    std::optional<engine::tween::TweenId> tweenId1;
    std::optional<engine::tween::TweenId> tweenId2;

    static constexpr float kEndDelaySeconds = 6.0f;

    static void Reflect(engine::Reflector<TovanaIntroOutroManager>& r);

    void SetIntroQuestion(int questionsLimit, const std::string& headerText, IntroOutroType introOutroType,
                          Action setSuccess);
    void SetIntroShopValuesToList(const std::vector<TovanaShopDataClass>& list, Action b1, Action b2, Action b3);
    // The type is not read.
    void SetOutro(const std::string& headerText, IntroOutroType introOutroType, Action setSuccess);
    void PlayIntroScreen(Action end);
    void PlayOutroScreen(Action end);
    void ShowMathsClosePopup(int totalAttemped, int totalQuestion, TOvanaMathsClosePopupType closePop,
                             Action OnShowPopupCallback, Action OnClickYes, Action OnClickNo);
    // Calls action(true) only while `ob` is active in the hierarchy.
    void checkObjectDisabled(engine::GameObject* ob, std::function<void(bool)> action);
    void OnCloseButtonClick() { close_Bt.Raise(); }
    void OnPreSchool123ButtonClick() {}
    void OnPreSchoolABCButtonClick() {}

protected:
    // Makes the screen and the pop-up of the orientation (a square screen counts as landscape).
    void Awake() override;
    void OnDisable() override;

private:
    void EnableSelfClose(bool enabled);
    engine::GameObject* IntroPart() const;
    engine::GameObject* OutroPart() const;
};
