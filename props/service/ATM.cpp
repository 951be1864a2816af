/*
 * Runs a cash machine as one coroutine per tap: stars count up on the display, then a note or a
 * stop message follows, then the display clears. isPlaying spans the whole run and keeps runs from
 * overlapping. moneyMade, blocked and blockTime outlive a run and decide what the next one gives.
 */
#include "props/service/ATM.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "props/PropSpawns.h"
#include "props/PropText.h"
#include "props/service/MoneyMountOnly.h"
#include "world/core/App.h"

using namespace engine;

namespace {
constexpr float kStarStep = 0.2f;
constexpr float kShowResult = 1;
}  // namespace

void ATM::Reflect(Reflector<ATM>& r) {
    r.Base<InteractableObject>();
    r.Field("m_Sound", &ATM::m_Sound);
    r.Field("m_CreatedMoney", &ATM::m_CreatedMoney);
    r.Field("moneyMade", &ATM::moneyMade);
    r.Field("noteDelay", &ATM::noteDelay);
    r.Field("drawDelay", &ATM::drawDelay);
    r.Field("blockTime", &ATM::blockTime);
    r.Field("blocked", &ATM::blocked);
    r.Field("isPlaying", &ATM::isPlaying);
    r.RequireChild("Text");
    r.RequireChild("Money");
}

void ATM::OnSceneStart() {
    if (Transform* t = GetTransform()->Find("Text")) m_Text = t->GetGameObject()->GetComponent<TextMesh>();
    if (Transform* t = GetTransform()->Find("Money")) m_MoneyReference = t->GetGameObject();
}

void ATM::ActionClick(Vector3) {
    if (isPlaying) return;
    StartCoroutine(AnimateMoney());
}

// Without a display the call does nothing, and the machine still gives notes.
void ATM::Show(const std::string& text, int fontSize) {
    TextMesh* t = m_Text.Get();
    if (!t) return;
    t->SetText(text);
    t->fontSize = fontSize;
}

Sequence ATM::AnimateMoney() {
    isPlaying = true;
    if (App* app = App::_Instance.Get())
        if (SoundManager* s = app->m_Sounds.Get()) s->PlayOneShot(m_Sound);
    // With the default delays the stars take three steps of 0.2 s and then 1.1 s, so the result
    // comes after about 1.7 s.
    for (int stars = 1; stars <= 4; ++stars) {
        Show(prop_text::Stars(stars), m_Text ? m_Text->fontSize : kFontSize);
        co_await WaitForSeconds(stars < 4 ? kStarStep : noteDelay);
    }
    // Zero needs its own test, because 0 % 8 is 0 and would stop the machine before its first
    // note. At 8 notes the next tap sets the block and its start time; taps within drawDelay
    // repeat the message without extending it; the first tap after that makes note 9, and counting
    // goes on to 16.
    if (moneyMade == 0 || moneyMade % kNotesPerStop != 0) {
        CreateMoney();
    } else if (!blocked) {
        Show(prop_text::kStop, kStopFontSize);
        blocked = true;
        blockTime = Time::GetTime();
    } else if (Time::GetTime() - blockTime < drawDelay) {
        Show(prop_text::kStop, kStopFontSize);
    } else {
        blocked = false;
        blockTime = 0;
        CreateMoney();
    }
    // isPlaying is still set here, so taps are ignored until the result has been shown and
    // cleared.
    co_await WaitForSeconds(kShowResult);
    Show("", kFontSize);
    isPlaying = false;
}

void ATM::CreateMoney() {
    GameObject* note = prop_spawn::CopyAtTemplate(m_MoneyReference.Get(), nullptr);
    if (!note) return;
    if (MoneyMountOnly* m = note->GetComponent<MoneyMountOnly>()) m->atmRef = this;
    // Counts only notes really made, and never goes down when old ones are dropped from the capped
    // list.
    ++moneyMade;
    prop_spawn::AppendCapped(m_CreatedMoney, note, kMaxNotes);
}

// Does the clean-up at the end of AnimateMoney for a run that won't get there. The block and the
// note count are left alone, so leaving and coming back does not shorten a stop.
void ATM::OnDisable() {
    if (!isPlaying) return;
    isPlaying = false;
    Show("", kFontSize);
}
