#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflect.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <functional>

// How the quit pop-up shows a set's progress: a heart (revive) or a coin (shop). `NULL_` is the value
// named NULL in scene files.
enum class TOvanaMathsClosePopupType { NULL_ = 0, HEART = 1, COIN = 2 };

// The quit pop-up of a question set: a filled heart or coin, "done of total" and yes and no.
class TovanaMathsClosePopup : public engine::MonoBehaviour {
public:
    using Action = std::function<void()>;

    TOvanaMathsClosePopupType closePopUp = TOvanaMathsClosePopupType::NULL_;
    engine::Ref<engine::GameObject> PopUpPanel;  // carries a TweenPanel
    engine::Ref<engine::GameObject> HeartObject;
    engine::Ref<engine::Image> heartFiller;
    engine::Ref<engine::GameObject> CoinObject;
    engine::Ref<engine::Image> coinFiller;
    engine::Ref<engine::Text> questionProgressText;
    engine::Ref<engine::Text> questionHeaderText;
    engine::Ref<engine::Button> noButton;
    engine::Ref<engine::Button> yesButton;

    static void Reflect(engine::Reflector<TovanaMathsClosePopup>& r);

    // Wires yes (close, then `yes`) and no (close, then `no`), shows the panel with the picture of the type
    // (NULL_ leaves the pictures as they are) and the progress. Actions may be empty.
    void ShowMathsClosePopup(int totalAttemped, int totalQuestion, TOvanaMathsClosePopupType closePop, Action callBack,
                             Action yes, Action no);
    // Fill and texts; a total of 0 is outside the contract.
    void SetQuestionProgress(int totalAttempted, int tottalQuestion, Action callBack);
    float ReturnPercentage(float first, float second) { return first / second; }

private:
    void ClosePanel();
};
