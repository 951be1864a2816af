/*
 * Runs the question screen's upper panel on delayed tweens: a new question turns its counter in
 * and out, opens the bubble, speaks the question and then frees the mascot for taps. Answers and
 * pokes first stop the sound button's pulse, play an effect at once and start the bird's animation
 * a moment later. PlayQuestionSound links the voice-over, the pulse coroutine and the timer that
 * ends the pulse; StopOcillate undoes the pulse. SetQuestionBubbleData should come before
 * SetQuestionAudio, which reads the question data stored by it.
 */
#include "questions/screens/MascotUpperPanelScript.h"

#include "questions/screens/MascotAnimationHandler.h"
#include "questions/screens/MathsTemplateSoundManager.h"

#include "platform_client/account/IAnalyticsHandler.h"

#include "engine/core/Debug.h"
#include "engine/core/Mathf.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

#include <cmath>

using namespace engine;
using tween::Tween;

namespace {

// Looked up at each use rather than kept, so delayed callbacks see the manager of that moment;
// with none, the sound is skipped.
MathsTemplateSoundManager* Sounds() { return MathsTemplateSoundManager::m_instance.Get(); }

void Analytics(const std::string& name) {
    if (IAnalyticsHandler* hub = IAnalyticsHandler::Current()) hub->LogTovanaEvent(name, nullptr);
}

}  // namespace

void MascotUpperPanelScript::Reflect(Reflector<MascotUpperPanelScript>& r) {
    r.Base<MonoBehaviour>();
    r.Field("mascotAnimator", &MascotUpperPanelScript::mascotAnimator);
    r.Field("mascotButton", &MascotUpperPanelScript::mascotButton);
    r.Field("soundButton", &MascotUpperPanelScript::soundButton);
    r.Field("questionBubble", &MascotUpperPanelScript::questionBubble);
    r.Field("questionCounter", &MascotUpperPanelScript::questionCounter);
    r.Field("counterText", &MascotUpperPanelScript::counterText);
    r.Field("questionText", &MascotUpperPanelScript::questionText);
    r.Field("mascotVolume", &MascotUpperPanelScript::mascotVolume);
    r.Field("voiceOverVolume", &MascotUpperPanelScript::voiceOverVolume);
    r.Field("totalWrongAnswered", &MascotUpperPanelScript::totalWrongAnswered);
    r.Field("crossPressed", &MascotUpperPanelScript::crossPressed);
    r.Field("scalar", &MascotUpperPanelScript::scalar);
    r.Method("PlayQuestionSound", &MascotUpperPanelScript::PlayQuestionSound);
    r.Method("PlayMascotPoke", &MascotUpperPanelScript::PlayMascotPoke);
    r.Method("SetBlueBirdMascot", &MascotUpperPanelScript::SetBlueBirdMascot);
    r.Method("QuestionScreen_audio_btn_clk", &MascotUpperPanelScript::QuestionScreen_audio_btn_clk);
    r.Method("PlayCorrectAnswerHIntVO", &MascotUpperPanelScript::PlayCorrectAnswerHIntVO);
    r.RequireField("mascotAnimator", &MascotUpperPanelScript::mascotAnimator);
    r.RequireField("mascotButton", &MascotUpperPanelScript::mascotButton);
    r.RequireField("soundButton", &MascotUpperPanelScript::soundButton);
    r.RequireField("questionBubble", &MascotUpperPanelScript::questionBubble);
    r.RequireField("questionCounter", &MascotUpperPanelScript::questionCounter);
    r.RequireField("counterText", &MascotUpperPanelScript::counterText);
    r.RequireField("questionText", &MascotUpperPanelScript::questionText);
}

void MascotUpperPanelScript::Start() {
    if (Button* b = mascotButton.Get()) {
        b->GetOnClick().AddListener(this, &MascotUpperPanelScript::PlayMascotPoke);
        b->SetInteractable(false);
    }
    if (Button* b = soundButton.Get()) b->GetOnClick().AddListener(this, &MascotUpperPanelScript::PlayQuestionSound);
}

void MascotUpperPanelScript::SetQuestionBubbleData(QuestionDataJson jsondata, int index) {
    // The argument is moved from here, so everything below reads m_questiondata.
    m_questiondata = std::move(jsondata);
    if (GameObject* bubble = questionBubble.Get()) bubble->SetActive(false);
    GameObject* counter = questionCounter.Get();
    if (counter) {
        counter->SetActive(true);
        // At 90 degrees about y the counter is edge-on and so unseen, although active, until the
        // first tween turns it.
        counter->GetTransform()->SetLocalRotation(Quaternion::Euler(0.0f, 90.0f, 0.0f));
    }
    // Index 0 shows as "1".
    if (Text* t = counterText.Get()) t->SetText(std::to_string(index + 1));
    if (Button* b = soundButton.Get()) b->GetGameObject()->SetActive(m_questiondata.IsSoundButton);
    if (Text* t = questionText.Get()) t->SetText(m_questiondata.BubbleQuestionText);

    // The callbacks hold Refs and check them when they run, so a panel or counter destroyed during
    // the timeline is skipped.
    Ref<MascotUpperPanelScript> self(this);
    Ref<GameObject> counterRef(counter);
    auto turn = [counterRef](float y) {
        if (GameObject* c = counterRef.Get()) c->GetTransform()->SetLocalRotation(Quaternion::Euler(0.0f, y, 0.0f));
    };
    // The counter turns to face the child from 1.5 to 1.8 s and its sound plays at the end of that
    // turn. It stays until 2.5 s and is edge-on again at 2.8 s, just before the bubble opens at
    // 3.0 s.
    Tween::Value(GetGameObject(), 90.0f, 0.0f, 0.3f, turn).SetDelay(1.5f).SetOnComplete([self] {
        if (MascotUpperPanelScript* p = self.Get())
            if (MathsTemplateSoundManager* s = Sounds()) s->PlayCounterSound(p->mascotVolume);
    });
    Tween::Value(GetGameObject(), 0.0f, 90.0f, 0.3f, turn).SetDelay(2.5f);
    Tween::DelayedCall(this, 3.0f, [self] {
        if (MascotUpperPanelScript* p = self.Get())
            if (GameObject* bubble = p->questionBubble.Get()) bubble->SetActive(true);
    });
    Tween::DelayedCall(this, 4.5f, [self] {
        if (MascotUpperPanelScript* p = self.Get()) p->PlayQuestionSound();
    });
    Tween::DelayedCall(this, 6.5f, [self] {
        if (MascotUpperPanelScript* p = self.Get()) p->SetMascotInteractable(true);
    });
}

void MascotUpperPanelScript::SetQuestionAudio(std::shared_ptr<AudioClip> clip) {
    m_questionClip = std::move(clip);
    // Without the sound button flag there is nothing to hide, as SetQuestionBubbleData has already
    // switched the button off.
    if (!m_questionClip && m_questiondata.IsSoundButton)
        if (Button* b = soundButton.Get()) b->GetGameObject()->SetActive(false);
}

void MascotUpperPanelScript::SetMascotInteractable(bool interact) {
    if (Button* b = mascotButton.Get()) b->SetInteractable(interact);
}

void MascotUpperPanelScript::PlayBird(int animation) {
    // Index 0 is Bluebird. Passing this panel's animator also makes it the shared one for later
    // plays.
    MascotAnimationHandler::ChangeAnimationState(0, MascotAnimationHandler::MascotAnimation(animation),
                                                 mascotAnimator.Get(), nullptr);
}

void MascotUpperPanelScript::PlayMascotCorrectAnswer() {
    StopOcillate();
    if (MathsTemplateSoundManager* s = Sounds()) s->PlayCorrectSound(mascotVolume);
    Ref<MascotUpperPanelScript> self(this);
    // The bird's cheer and voice wait 1 s after the answer sound; the volume is read when the
    // callback runs.
    Tween::DelayedCall(this, 1.0f, [self] {
        MascotUpperPanelScript* p = self.Get();
        if (!p) return;
        p->PlayBird(int(MascotAnimationHandler::MascotAnimation::Cheer));
        if (MathsTemplateSoundManager* s = Sounds()) s->PlayCorrectMascotSound(p->mascotVolume);
    });
}

void MascotUpperPanelScript::PlayMascotWrongAnswer(int i) {
    totalWrongAnswered = i;
    StopOcillate();
    if (MathsTemplateSoundManager* s = Sounds()) s->PlayWrongSound(mascotVolume);
    Ref<MascotUpperPanelScript> self(this);
    // The same two steps as for a right answer, but the bird follows after 0.3 s.
    Tween::DelayedCall(this, 0.3f, [self] {
        MascotUpperPanelScript* p = self.Get();
        if (!p) return;
        p->PlayBird(int(MascotAnimationHandler::MascotAnimation::TryAgain));
        if (MathsTemplateSoundManager* s = Sounds()) s->PlayWrongMascotSound(p->mascotVolume);
    });
}

void MascotUpperPanelScript::PlayMascotPoke() {
    StopOcillate();
    if (MathsTemplateSoundManager* s = Sounds()) s->PlayPokeSound(mascotVolume);
    Analytics("QuestionScreen_mascot_tapped");
    Ref<MascotUpperPanelScript> self(this);
    Tween::DelayedCall(this, 0.2f, [self] {
        if (MascotUpperPanelScript* p = self.Get()) p->PlayBird(int(MascotAnimationHandler::MascotAnimation::Startled));
    });
}

void MascotUpperPanelScript::PlayMascotImpatient() {
    Analytics("QuestionScreen_Imp_Animation_Reached");
    PlayBird(int(MascotAnimationHandler::MascotAnimation::Idle_ToeTapping));
    if (MathsTemplateSoundManager* s = Sounds()) s->PlayImpatientSound(mascotVolume);
    // The method is given by name as a string, so a rename must change this string too.
    // PlayQuestionSound makes its own checks when it runs, so a set closed within this second
    // stays silent.
    Invoke("PlayQuestionSound", 1.0f);
}

void MascotUpperPanelScript::SetButtonScale(float s) {
    if (Button* b = soundButton.Get()) b->GetTransform()->SetLocalScale({s, s, s});
}

void MascotUpperPanelScript::PlayQuestionSound() {
    MathsTemplateSoundManager* sounds = Sounds();
    if (!m_questionClip || crossPressed) return;
    // Checked before anything changes, so a second tap during playback leaves the running pulse
    // and its timer alone.
    if (sounds)
        if (AudioSource* first = sounds->m_audioSource.Get(); first && first->IsPlaying()) return;
    const float t = Time::GetTime();
    // Sets a first scale between 0.8 and 1 before the coroutine's first step: at t = 0.1 s
    // PingPong gives 0.5 and the scale is 0.9.
    SetButtonScale(1.0f - 0.2f * Mathf::Clamp01(Mathf::PingPong(t * 5.0f, 1.0f)));
    if (sounds) sounds->PlayQuestionClip(m_questionClip, voiceOverVolume);
    // The old loop must stop before its handle is overwritten, or it would go on scaling the
    // button with nothing left to stop it.
    if (oscillation_.IsValid()) StopCoroutine(oscillation_);
    // A coroutine needs an active object; on an inactive one the handle stays empty and the scale
    // just set holds until StopOcillate.
    oscillation_ = GetGameObject()->IsActiveInHierarchy() ? StartCoroutine(Oscillate()) : Coroutine{};
    // A timer left from an earlier play would otherwise end the new pulse too early.
    if (tweenId) Tween::Cancel(*tweenId);
    Ref<MascotUpperPanelScript> self(this);
    // The delay is the clip's length, so the pulse ends about when the voice does.
    tweenId = Tween::DelayedCall(this, m_questionClip->length, [self] {
                  if (MascotUpperPanelScript* p = self.Get()) p->StopOcillate();
              }).id;
}

Sequence MascotUpperPanelScript::Oscillate() {
    // Has no exit of its own; it runs until StopOcillate or a new play stops the coroutine.
    for (;;) {
        co_await WaitForEndOfFrame{};
        // The absolute sine keeps the scale between 0.8 and 1. With scalar 5 one dip and return
        // takes pi / 5, about 0.63 s.
        SetButtonScale(1.0f - 0.2f * std::fabs(std::sin(Time::GetTime() * scalar)));
    }
}

void MascotUpperPanelScript::StopOcillate() {
    // Empty until the first PlayQuestionSound, so before that there is no pulse to stop and the
    // button's scale is left as it is.
    if (!tweenId) return;
    Tween::Cancel(*tweenId);
    if (oscillation_.IsValid()) StopCoroutine(oscillation_);
    oscillation_ = {};
    // The loop can be stopped at any point of its dip, so full size is restored here.
    SetButtonScale(1.0f);
}

void MascotUpperPanelScript::SetBlueBirdMascot() {
    MascotAnimationHandler::ChangeAnimationState(0, MascotAnimationHandler::MascotAnimation::Idle,
                                                 mascotAnimator.Get(), nullptr);
}

void MascotUpperPanelScript::QuestionScreen_audio_btn_clk() { Analytics("QuestionScreen_audio_btn_clk"); }

void MascotUpperPanelScript::PlayCorrectAnswerHIntVO() {
    Ref<MascotUpperPanelScript> self(this);
    // Plays the manager's intro screen sound after 2 s, without moving the bird or touching the
    // pulse.
    Tween::DelayedCall(this, 2.0f, [self] {
        if (MascotUpperPanelScript* p = self.Get())
            if (MathsTemplateSoundManager* s = Sounds()) s->PlayIntroScreenSound(p->mascotVolume);
    });
}
