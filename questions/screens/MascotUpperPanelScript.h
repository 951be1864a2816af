#pragma once

#include "questions/screens/IMascotAnimationAndSoundEffects.h"

#include "platform_client/entities/QuestionRecords.h"

#include "engine/animation/Animator.h"
#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflect.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <memory>
#include <optional>

// The question screen's upper panel: the bird, the question counter, the question bubble and the question's
// sound button. Sounds go through the question set sound manager; every animation plays on the bird.
class MascotUpperPanelScript : public engine::MonoBehaviour, public IMascotAnimationAndSoundEffects {
public:
    engine::Ref<engine::Animator> mascotAnimator;
    engine::Ref<engine::Button> mascotButton;
    engine::Ref<engine::Button> soundButton;
    engine::Ref<engine::GameObject> questionBubble;
    engine::Ref<engine::GameObject> questionCounter;
    engine::Ref<engine::Text> counterText;
    engine::Ref<engine::Text> questionText;
    QuestionDataJson m_questiondata;
    std::shared_ptr<engine::AudioClip> m_questionClip;
    float mascotVolume = 0.5f;
    float voiceOverVolume = 1.0f;
    int totalWrongAnswered = 0;
    std::optional<engine::tween::TweenId> tweenId;  // the pending end of the sound button's pulse
    bool crossPressed = false;                       // the child closed the set: no voice-over
    float scalar = 5.0f;                             // angular speed of the pulse

    static void Reflect(engine::Reflector<MascotUpperPanelScript>& r);

    // A new question (index from 0): counter and bubble timeline from now, voice-over at 4.5 s, mascot
    // tappable at 6.5 s. Earlier timelines are not cancelled.
    void SetQuestionBubbleData(QuestionDataJson jsondata, int index);
    // No clip for a question with a sound button hides the button.
    void SetQuestionAudio(std::shared_ptr<engine::AudioClip> clip);
    void SetMascotInteractable(bool interact);
    void PlayMascotCorrectAnswer() override;
    void PlayMascotWrongAnswer(int i) override;
    void PlayMascotPoke() override;
    void PlayMascotImpatient() override;
    // Nothing without a clip, while the first source plays anything, or after the set was closed.
    void PlayQuestionSound() override;
    void SetBlueBirdMascot();
    void QuestionScreen_audio_btn_clk();
    void PlayCorrectAnswerHIntVO();

protected:
    // Binds the two buttons; the mascot starts untappable.
    void Start() override;

private:
    engine::Sequence Oscillate();
    void StopOcillate();
    void PlayBird(int animation);
    void SetButtonScale(float s);

    engine::Coroutine oscillation_;
};
