#pragma once

#include "templates/contract/TemplateSession.h"
#include "templates/dragdrop/TovanaDragDropObject.h"
#include "templates/dragdrop/TovanaDragHandler.h"

#include "questions/driver/ICorrectAnswer.h"
#include "questions/driver/IMathsTemplate.h"

#include "services/uikit/utility/TovanaTweenFollow.h"
#include "services/uikit/utility/TweenPanel.h"

#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Reflect.h"
#include "engine/core/Sequence.h"

#include <string>
#include <vector>

// One slot or tile entry of a question.
struct TovanaDragDropDataClass {
    std::string textMeshString, overlayTextString, indexValue;
    bool isTrue = false;
};

// One QuestionData pair of a question.
struct TovanaDragDropExtraTextClass {
    std::string text1, text2;
};

// One slot or tile object of the template with the components the template drives.
struct TovanaDragDropObjectsClass {
    engine::Ref<engine::GameObject> gameObject;
    engine::Ref<TovanaDragDropObject> tovanaDragDropObject;
    engine::Ref<Tovana::Tween::Utility::TweenPanel> tweenPanel;
    engine::Ref<Tovana::Tween::Utility::TovanaTweenFollow> tweenFollow;
    engine::Ref<TovanaDragHandler> tovanaDragHandler;
};

// The base of the drag-drop templates: slots in the top panel (from the question's OptionData), tiles in the
// bottom panel (from its MatchingData); each drop is judged by the active type through the class-wide judge
// channel; wrong drops count to 3 (hint at 2, the template solves it at 3); the closing sequence completes
// the question once. The touch blocker covers the answer area while a drop is judged.
class TovanaDragDropTemplate : public engine::MonoBehaviour, public IMathsTemplate, public ICorrectAnswer {
public:
    QuestionDataJson root;
    engine::Ref<engine::GameObject> lowerPanel, topPanel, bottomPanel;
    engine::Ref<engine::GameObject> Touclockeer;
    engine::Ref<engine::Transform> OptionDummyPanelTransform;
    bool isButtonImageVisible = false;
    bool isIncrease = false, isDecrease = false;
    bool QuestionsOptionsCached = false;
    bool isQuestionAnsweredCorrectly = false;
    int totalCorrectAttemp = 0, totalWrongAttemp = 0, totalCorrectAnswer = 0;
    int totalQuestion = 0, totalOptions = 0;
    int maximumWrongAllowed = 2;
    std::vector<TovanaDragDropObjectsClass> optionObjects, questionObjects;
    std::vector<engine::Ref<engine::GameObject>> optionDummyObjects;
    std::vector<TovanaDragDropExtraTextClass> extraQuestiontextClasses;
    std::vector<TovanaDragDropDataClass> questionClasses, optionClasses;

    // The judge channel: (tile, slot) of every drop; only the live template listens.
    static engine::Event<engine::GameObject*, engine::GameObject*> checkCorrectAnswer;
    static constexpr float kSlotShowDelay = 2.0f;
    static constexpr float kResetShowDelay = 0.8f;

    static void Reflect(engine::Reflector<TovanaDragDropTemplate>& r);

    // Raises the judge channel when someone listens.
    static void CheckCorrectAns(engine::GameObject* optionObject, engine::GameObject* questionObject);
    void TouchBlockerEnable(bool b);
    // Builds the entry and object lists once per question.
    void CachedQuestionsAndAnser(const QuestionDataJson& question);
    void Init();
    // Validates the question against the slots, tiles and placeholders; an unfit one completes at once as
    // answered wrong.
    void SetupQuestion(QuestionDataJson question) override;
    void ResetTemplate() override;
    using IMathsTemplate::RightAnswer;
    using IMathsTemplate::WrongAnswer;
    virtual void RightAnswer(engine::GameObject* optionObject) = 0;
    virtual void WrongAnswer(engine::GameObject* optionObject) = 0;
    // The closing: the blocker, `wait`, the slots and their tiles close, the panels shrink and fade; then the
    // question completes. A second start replaces a running one.
    void StartClosing(float wait);

protected:
    // What the types fill in.
    virtual bool ShowsBlockerAtSetup() const { return true; }
    virtual void ExtraPreparation() {}
    // A type's own reason why a question does not fit it; empty when it fits.
    virtual std::string ExtraUnfit() const { return {}; }
    // The closing swells the slots halfway through its wait.
    virtual bool ClosingSwellsSlots() const { return false; }
    virtual void ExtraTexts() {}
    virtual void FillSlot(int i) = 0;
    virtual void FillTile(int i) = 0;
    virtual const std::string& JudgeKey(const TovanaDragDropObject& o) const { return o.indexData; }
    virtual bool JudgeShowsBlocker() const { return true; }
    virtual bool IsRightDrop(const TovanaDragDropObject& tile, const TovanaDragDropObject& slot) const {
        return JudgeKey(tile) == JudgeKey(slot);
    }
    // A right drop was judged on `slot`, before RightAnswer.
    virtual void RightJudged(TovanaDragDropObject& slot) { (void)slot; }
    // The closing shows the touch blocker only its last second before closing (a tile waiting for a press
    // must stay reachable).
    virtual bool ClosingShowsBlockerLate() const { return false; }
    // One slot to fill and a wrong drop.
    virtual void OneSlotWrong(engine::GameObject* tile) { SingleSlotWrong(tile); }
    virtual void Hint() = 0;
    virtual void AutoSolve() = 0;
    virtual float ClosingStagger() const = 0;
    virtual engine::Vector3 ClosingScale() const = 0;
    // The type's judge handler (subscribed while a question is up).
    virtual void OnCheckCorrectAnswer(engine::GameObject* tile, engine::GameObject* slot) { Judge(tile, slot); }

    void Judge(engine::GameObject* tile, engine::GameObject* slot);
    // The shared right drop; `onFirstScale` runs when the tile's 1.2 scale ends.
    void RightShared(engine::GameObject* tile, float closingWait, std::function<void()> onFirstScale);
    // The shared wrong drop: capped count, onWrongAnswer, then the tile's return and the type's hint or
    // auto-solve; with one slot to fill the single-slot road.
    void WrongShared(engine::GameObject* tile);
    // One slot to fill: the wrong tile closes, the row closes up; from the hint count on the right tiles
    // sparkle and one closing starts 3 s later.
    void SingleSlotWrong(engine::GameObject* tile);
    TovanaDragDropObjectsClass* ObjectsOf(engine::GameObject* g, std::vector<TovanaDragDropObjectsClass>& list);
    bool IsShown(const TovanaDragDropObjectsClass& o) const;
    void FollowHomes(engine::GameObject* except);
    void Subscribe();
    void Unsubscribe();

    engine::Sequence StartTemplate();
    virtual engine::Sequence SetUpQuestionsAnswer();
    engine::Sequence DisableQuestions(float wait);

    void OnDisable() override;
    void OnDestroy() override;

    TemplateSession session_;
    engine::Coroutine closing_;
    bool singleSlotClosing_ = false;
    bool wasReset_ = false;
};
