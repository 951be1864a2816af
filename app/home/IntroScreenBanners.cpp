/*
 * Runs the timed count of answered questions and the completion panel as coroutines. Start
 * launches BannersTween, which turns the arc to suit the count, pops up the banners one after
 * another and sets canNext at a moment that depends on the orientation; QuestionsComplete is a
 * separate sequence. Both share the one scene object "Mascots" by re-parenting it, so it sits
 * under whichever holder asked last.
 */
#include "app/home/IntroScreenBanners.h"

#include "app/home/RadialLayout.h"
#include "app/seams/IMascots.h"

#include "engine/core/Debug.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"

namespace {

void MoveMascotsUnder(engine::Transform* parent) {
    // A missing object or holder leaves the mascot where it is.
    engine::GameObject* mascots = engine::GameObject::Find("Mascots");
    if (mascots && parent) mascots->GetTransform()->SetParent(parent, false);
}

}  // namespace

void IntroScreenBanners::Reflect(engine::Reflector<IntroScreenBanners>& r) {
    r.Base<engine::MonoBehaviour>();
    r.Field("Banners", &IntroScreenBanners::Banners);
    r.Field("Mascotsholder", &IntroScreenBanners::Mascotsholder);
    r.Field("Question_Complete_Panel", &IntroScreenBanners::Question_Complete_Panel);
    r.Field("Question_Complete_Panel_Charecterholder", &IntroScreenBanners::Question_Complete_Panel_Charecterholder);
    r.Field("currentSelectedMascot", &IntroScreenBanners::currentSelectedMascot);
    r.Field("numberOfQuestions", &IntroScreenBanners::numberOfQuestions);
    r.Field("canNext", &IntroScreenBanners::canNext);
    r.Method("BannersTween", &IntroScreenBanners::BannersTween);
    r.Method("QuestionsComplete", &IntroScreenBanners::QuestionsComplete);
}

void IntroScreenBanners::OnEnable() {
    MoveMascotsUnder(Mascotsholder.Get());
    if (IMascots* m = IMascots::Current()) m->SetMascot(2);
}

void IntroScreenBanners::Start() {
    MoveMascotsUnder(Mascotsholder.Get());
    StartCoroutine(BannersTween());
}

bool IntroScreenBanners::StartAngleFor(int questions, float& angle) {
    if (questions <= 0) return false;
    // The start steps back by 22 or 23 degrees for each further banner: 3 questions read index 2,
    // which is 225. A count of 0 or less has returned by now with angle unwritten.
    static const float kAngles[] = {270, 247, 225, 202, 180};
    angle = questions > 5 ? 270.0f : kAngles[questions - 1];
    return true;
}

engine::Sequence IntroScreenBanners::BannersTween() {
    canNext = false;
    co_await engine::WaitForSeconds{3.8f};
    float angle = 0;
    if (StartAngleFor(numberOfQuestions, angle)) {
        if (engine::GameObject* count = engine::GameObject::Find("CountBanners"))
            if (RadialLayout* layout = count->GetComponent<RadialLayout>()) layout->StartAngle = angle;
        engine::Debug::Log("Show " + std::to_string(numberOfQuestions > 5 ? 1 : numberOfQuestions) + " star");
    }
    // Each banner takes 0.9 s from this budget although its own waits add up to 0.4 s, so more
    // banners mean a shorter rest: three leave 4.5 - 2.7 = 1.8 s.
    float remaining = 4.5f;
    for (int i = 0; i < numberOfQuestions; ++i) {
        engine::GameObject* banner = i < int(Banners.size()) ? Banners[size_t(i)].Get() : nullptr;
        if (!banner) break;
        banner->SetActive(true);
        if (engine::Text* label = banner->GetComponentInChildren<engine::Text>(true)) {
            if (numberOfQuestions > 5) {
                label->SetText(std::to_string(numberOfQuestions));
                // Above five, the first banner carries the whole number, and lowering the count to
                // 1 ends the loop after this pass: 8 questions show one banner reading "8".
                numberOfQuestions = 1;
            } else {
                label->SetText(std::to_string(i + 1));
            }
        }
        if (landscape_)
            if (IMascots* m = IMascots::Current()) m->SetState("well_done");
        co_await engine::WaitForSeconds{0.1f};
        engine::tween::Tween::Scale(banner, {1.9f, 1.9f, 1.9f}, 0.2f);
        co_await engine::WaitForSeconds{0.2f};
        engine::tween::Tween::Scale(banner, {1.2f, 1.2f, 1.2f}, 0.1f);
        co_await engine::WaitForSeconds{0.1f};
        engine::tween::Tween::Scale(banner, {1.5f, 1.5f, 1.5f}, 0.2f);
        if (banner->GetTransform()->GetChildCount() > 0) banner->GetTransform()->GetChild(0)->GetGameObject()->SetActive(true);
        remaining -= 0.9f;
    }
    // Landscape sets canNext before the rest, portrait after the rest and 2.4 s more. With three
    // banners that is 3.8 + 1.2 = 5 s against 5 + 1.8 + 2.4 = 9.2 s.
    if (landscape_) {
        canNext = true;
        if (remaining > 0) co_await engine::WaitForSeconds{remaining};
        co_return;
    }
    if (remaining > 0) co_await engine::WaitForSeconds{remaining};
    co_await engine::WaitForSeconds{2.4f};
    canNext = true;
}

engine::Sequence IntroScreenBanners::QuestionsComplete() {
    if (engine::GameObject* panel = Question_Complete_Panel.Get()) panel->SetActive(true);
    MoveMascotsUnder(Question_Complete_Panel_Charecterholder.Get());
    co_await engine::WaitForSeconds{0.1f};
    if (IMascots* m = IMascots::Current()) m->SetState("Dance");
}
