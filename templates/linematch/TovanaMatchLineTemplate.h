#pragma once

#include "templates/contract/TemplateSession.h"
#include "templates/linematch/TovanaLineDragHandler.h"
#include "templates/linematch/TovanaLineDrawObject.h"
#include "templates/linematch/TovanaLineDropHandler.h"

#include "questions/driver/ICorrectAnswer.h"
#include "questions/driver/IMathsTemplate.h"
#include "questions/hints/TovanaHoverHandHandler.h"

#include "services/uikit/utility/TweenPanel.h"

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Reflect.h"
#include "engine/core/Sequence.h"

#include <string>
#include <vector>

// One question or target entry of a line-match question.
struct TovanaMatchLineDataClass {
    std::string textMeshString, overlayTextString, indexValue;
};

// One item of the template file with the components the template drives.
struct TovanaLineObjectsClass {
    engine::Ref<engine::GameObject> gameObject;
    engine::Ref<::TovanaLineDrawObject> TovanaLineDrawObject;
    engine::Ref<TovanaLineDragHandler> tovanaLineDragHandler;  // question items
    engine::Ref<TovanaLineDropHandler> tovanaLineDropHandler;  // target items
    engine::Ref<Tovana::Tween::Utility::TweenPanel> tweenPanel;

    static void Reflect(engine::Reflector<TovanaLineObjectsClass>& r) {
        r.Field("gameObject", &TovanaLineObjectsClass::gameObject);
        r.Field("TovanaLineDrawObject", &TovanaLineObjectsClass::TovanaLineDrawObject);
        r.Field("tovanaLineDragHandler", &TovanaLineObjectsClass::tovanaLineDragHandler);
        r.Field("tovanaLineDropHandler", &TovanaLineObjectsClass::tovanaLineDropHandler);
        r.Field("tweenPanel", &TovanaLineObjectsClass::tweenPanel);
    }
};

// A question's texts and entries as the editor keeps them; the flow does not read it.
struct TovanaMatchLineTemplateClass {
    std::string topicName, subTopicName, textMeshQuestion;
    std::vector<TovanaMatchLineDataClass> matchLineQuestions, matchLineOption;
};

// The template answered by drawing lines from question items (OptionData) to the targets (MatchingData) of
// the same index. Right lines stay; a wrong line springs back; the second wrong line draws the hint lines,
// the third draws every line itself and ends the question.
class TovanaMatchLineTemplate : public engine::MonoBehaviour, public IMathsTemplate, public ICorrectAnswer {
public:
    engine::Ref<engine::GameObject> lowerPanel;  // has a canvas group
    engine::Ref<engine::GameObject> touchBlocker;
    engine::Ref<TovanaHoverHandHandler> tovanaHand;
    std::vector<TovanaLineObjectsClass> lineQuestionObjects, lineOptionObjects;
    std::string jsonData;

    QuestionDataJson root;
    std::vector<TovanaMatchLineDataClass> matchLineQuestions, matchLineOption;
    bool QuestionsOptionsCached = false;
    bool isQuestionsSetupSucess = false;
    bool isQuestionAnsweredCorrectly = false;
    int totalQuestion = 0, totalCorrectAttemp = 0, totalWrongAttemp = 0;
    int maximumWrongAllowed = 2;
    bool ismouseButtonDown = false;

    // (target, question item) of every line let go over a target; only a set-up template listens.
    static engine::Event<engine::GameObject*, engine::GameObject*> checkCorrectAnswer;
    static constexpr float kHandSeconds = 6.0f;

    static void Reflect(engine::Reflector<TovanaMatchLineTemplate>& r);

    static void checkForCorrectAnswer(engine::GameObject* questionOb, engine::GameObject* optionOb);
    // Unfit questions (no entries, more entries than items) complete at once as answered wrong.
    void SetupQuestion(QuestionDataJson question) override;
    void ResetTemplate() override;
    void TovanaMatchLineScript_checkCorrectAnswer(engine::GameObject* target, engine::GameObject* questionItem);
    void HoverHand();
    void deserializedData();

protected:
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void CachedQuestionsAndAnser();
    engine::Sequence StartTemplate();
    engine::Sequence SetUpQuestionsAnswer();
    engine::Sequence DisableQuestions(float wait);
    void OnRight(TovanaLineObjectsClass& question);
    void OnWrong(TovanaLineObjectsClass& question);
    void AfterWrong();
    void KnobPulse(TovanaLineObjectsClass& question, float to);
    void Block(bool b);
    void Subscribe();
    void Unsubscribe();
    TovanaLineObjectsClass* Find(engine::GameObject* g, std::vector<TovanaLineObjectsClass>& list);
    static bool IsShown(const TovanaLineObjectsClass& o);
    static engine::Vector3 DropPointOf(const TovanaLineObjectsClass& target);

    TemplateSession session_;
    bool held_ = false;
};
