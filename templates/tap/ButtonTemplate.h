#pragma once

#include "templates/contract/TemplateSession.h"
#include "templates/tap/OptionData.h"

#include "questions/driver/ICorrectAnswer.h"
#include "questions/driver/IMathsTemplate.h"

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Reflect.h"

#include <optional>
#include <string>
#include <vector>

// The base of the tap templates: option slots, counters and the common tap cycle (a 1 s pause after each
// tap, removal of wrong options, the hint sequence after the last allowed wrong tap, the closing after the
// last right one). Each template gives its own numbers through the virtual steps below.
//
// Once the question is finished (answered, or handed to the voice-over step) no tap does anything, and
// every delayed call and tween the template started is cancelled at the next reset or when it goes.
class ButtonTemplate : public engine::MonoBehaviour, public IMathsTemplate, public ICorrectAnswer {
public:
    bool animateLayout = true;
    int totalOptions = 2;
    int maximumWrongAllowed = 2;
    engine::Ref<engine::GameObject> upperPanel;
    engine::Ref<engine::GameObject> lowerPanel;   // the answer area; has a canvas group
    engine::Ref<engine::GameObject> buttonPanel;  // the placeholders; has the layout group
    engine::Ref<engine::Text> questionText;
    std::vector<OptionData> options;
    bool isButtonImageVisible = true;
    std::vector<int> rightIndex;
    int totalWrongAnswered = 0;
    int totalcorrectAnswered = 0;
    int closebutton = 0;
    bool can_Click = false;
    bool isQuestionAnsweredCorrectly = false;

    static void Reflect(engine::Reflector<ButtonTemplate>& r);

    // True when the slot index is a right option (false for none, unlike a bare index read).
    bool IsRightIndex(int index) const;
    // Freezes the placeholders' arrangement: only explicit moves change it from now on.
    void CloseButtonPanel();
    // The plain fill with the question sentence; false (and the question completed as unfit) when it does
    // not fit the slots.
    bool SetupQuestion1(const QuestionDataJson& jsonData);
    // The common tap cycle; a tap while paused, after the finish or on an unknown position does nothing.
    void RightAnswer(int index) override;
    void WrongAnswer(int index) override;
    // The voice-over step of the hint: answering ends for this question.
    virtual void PlayCorrectAnswerHIntVO();
    // End of a 1 s pause; does nothing once the question is finished.
    void StartOnClick();

protected:
    // Per-template numbers and steps.
    virtual bool HasPause() const { return true; }
    virtual float ClosingStagger() const { return 0.5f; }
    virtual int FollowSpeed() const { return 0; }
    virtual float HintSparkSeconds() const { return 1.7f; }
    virtual float VoiceOverSeconds(int k) const { return 0.5f * float(k) + 4.0f; }
    // The number of options the template shows at most.
    virtual int MaxOptions() const { return int(options.size()); }
    virtual bool HintCondition() const;
    // Closes the answer area after `delay` and completes the question when the closing ends.
    virtual void CloseAnswerArea(float delay) = 0;
    // After the hint's voice-over step is scheduled: the template's own closing of the hint road.
    virtual void ScheduleHintCompletion(int k) { (void)k; }
    // A right tap finished the question: the hint's pending steps must not follow.
    virtual void CancelHintSteps();

    // Plain-fill steps the templates share: texts and right indexes, image alpha, listeners and spare slots.
    // False when the question does not fit (logged, completed as unfit).
    bool FillOptions(const QuestionDataJson& q);
    void BindListeners();
    // The common part of every reset.
    void ResetCommon();
    void StartHint();
    // Which finishing and hint steps are pending (kept in the template's named ids).
    std::optional<engine::tween::TweenId> rightPauseId_, wrongPauseId_, voiceOverId_;
    std::vector<engine::tween::TweenId> hintIds_;
    bool voiceOverDone_ = false;
    TemplateSession session_;

    void OnDestroy() override;

private:
    OptionData* Slot(int i);
    void SetSlotActive(int i, bool active);
    void Pause(std::optional<engine::tween::TweenId>& id);
};
