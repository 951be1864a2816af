#pragma once

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflect.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <string>

class LocaliseText;
class TovanaProgressBar;

// The coin shop panel: three tiers ("goldsmall" 5 questions for 30 coins, "goldmedium" 15 for 120,
// "goldlarge" 30 for 300), each with its progress bar and question count, a close button and a way to the
// dashboard. Its tier buttons start custom shop sets; it refreshes on every reward.
class MathsTemplateMasterClass;

class TovanaShop : public engine::MonoBehaviour {
public:
    using ExitShopHandler = void();

    engine::Event<> ExitShopEvent;
    static inline engine::Ref<TovanaShop> Instance;
    bool DoNotDestroyOnLoad = true;
    engine::Ref<engine::GameObject> _shopPanel;
    engine::Ref<TovanaProgressBar> _smallProgress, _mediumProgress, _largeProgress;
    engine::Ref<engine::Text> extraCoinText;
    engine::Ref<LocaliseText> _smallQuestionCountText, _mediumQuestionCountText, _largeQuestionCountText;
    engine::Ref<engine::Image> _avatarImageShopPanel;
    int _smallQuestionCount = 5;
    int _mediumQuestionCount = 15;
    int _largeQuestionCount = 30;

    static void Reflect(engine::Reflector<TovanaShop>& r);

    void OpenShop();
    void CloseShop();
    void GoldSmall();
    void GoldMedium();
    void GoldLarge();
    void GoToZarorur();
    // Each tier from its stored progress: the full count with no bar, or "p/c" with the bar at p.
    void UpdateShop();
    void QuestionAnswered(std::string rewardId, bool correct);
    void Reward(std::string rewardId, float amount);
    void SendEvent(const std::string& eventName);
    // A shop set left early keeps its progress: the panel shows it.
    void SetLeftEarly();

    static void ResetStatics() { Instance = nullptr; }

protected:
    // A second shop removes this component with a warning; the parts are found by their child names.
    void Awake() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void PreschoolPopUp();
    void UpdateTier(TovanaProgressBar* bar, LocaliseText* count, int questions, const std::string& id);
    // The driver whose exit events update the tiers: the question panel is rebuilt (the home screen's Play
    // and balloon, a reset), so each opening hooks the live one.
    void HookDriver();
    engine::Ref<MathsTemplateMasterClass> hooked_;
};
