#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Sequence.h"
#include "engine/core/Transform.h"

#include <string>
#include <vector>

// What the two result-banner screens share: count the answered questions with numbered banners on the
// star arc of "CountBanners", then a completion panel with the dancing mascot. `landscape` selects the
// two timings that differ.
class IntroScreenBanners : public engine::MonoBehaviour {
public:
    std::vector<engine::Ref<engine::GameObject>> Banners;
    engine::Ref<engine::Transform> Mascotsholder;
    engine::Ref<engine::GameObject> Question_Complete_Panel;
    engine::Ref<engine::Transform> Question_Complete_Panel_Charecterholder;
    engine::Ref<engine::GameObject> currentSelectedMascot;
    int numberOfQuestions = 1;
    bool canNext = false;

    static void Reflect(engine::Reflector<IntroScreenBanners>& r);

    engine::Sequence BannersTween();
    engine::Sequence QuestionsComplete();
    void SetMascotAnim(const std::string&) {}
    // The arc's start angle for a count: 270, 247, 225, 202, 180 for 1 to 5, 270 above 5; none for 0 or less.
    static bool StartAngleFor(int questions, float& angle);

protected:
    explicit IntroScreenBanners(bool landscape) : landscape_(landscape) {}
    void OnEnable() override;
    void Start() override;

private:
    bool landscape_;
};
