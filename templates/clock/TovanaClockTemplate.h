#pragma once

#include "templates/clock/TovanaClockHandler.h"
#include "templates/contract/TemplateSession.h"

#include "questions/driver/ICorrectAnswer.h"
#include "questions/driver/IMathsTemplate.h"
#include "questions/hints/TovanaHoverHandHandler.h"

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Reflect.h"
#include "engine/core/Sequence.h"

#include <optional>
#include <string>
#include <vector>

// One time of a clock question, as the question writes it.
struct TovanaClockTemplateClass {
    std::string hour, minute;
};

// The template in which the child sets the clock to the asked time, hour and minute hand each judged when
// let go. Every right hand raises onCorrectAnswer, so the template announces two right answers.
class TovanaClockTemplate : public engine::MonoBehaviour, public IMathsTemplate, public ICorrectAnswer {
public:
    std::vector<TovanaClockTemplateClass> timeTemplateClasses;  // 0: the answer, 1: the start
    engine::Ref<TovanaClockHandler> tovanaClock;
    engine::Ref<TovanaHoverHandHandler> tovanaHoverHand;
    engine::Ref<engine::GameObject> lowerPanel, TouchBlocker;
    int defaulthour = 0, defaultMinute = 0;
    bool isHourHandCorrect = false, isMinuteHandCorrect = false;
    int totalCorrectAttemp = 0, totalWrongAttemp = 0;
    int maximumWrongAllowed = 2;
    int m_totalCorrect = 2;
    bool QuestionsOptionsCached = false;
    bool ismouseButtonDown = false;
    std::optional<engine::tween::TweenId> tweenId1;

    static constexpr float kFirstHoverSeconds = 12.0f;
    static constexpr float kIdleHoverSeconds = 6.0f;

    static void Reflect(engine::Reflector<TovanaClockTemplate>& r);

    // Unfit: fewer than two times, or an hour or minute that is not a whole number (0-23, 0-59).
    void SetupQuestion(QuestionDataJson question) override;
    void ResetTemplate() override;
    void cachedQuestion(const QuestionDataJson& question);
    engine::Sequence SetUpTemplate();
    void TovanaClock_userActionEvent();
    void OnRight();
    void OnWrong();
    engine::Sequence DisablelowerPanel(float f);
    void HoverHand();

protected:
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Bounce(engine::GameObject* hand, float to, std::function<void()> then);
    void SetAnswer(float closingWait);
    int AnswerHour() const;
    int AnswerMinute() const;
    TemplateSession session_;
    bool setUp_ = false;
};
