#pragma once

#include "templates/contract/IKeyDown.h"
#include "templates/contract/TemplateSession.h"
#include "templates/keypad/TovanaKeyBoardMechQuestionText.h"

#include "questions/driver/ICorrectAnswer.h"
#include "questions/driver/IMathsTemplate.h"

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Reflect.h"
#include "engine/core/Sequence.h"
#include "engine/ui/Text.h"

#include <string>
#include <vector>

// The keypad template: the child types the answer on keys labelled by the question; every key is compared
// at once. A wrong digit blinks the marker and is erased; the second also shows the answer, the third fills
// it in and ends the question. This member types from the right (each key goes in front).
//
// A key whose label is not one character, or a key past the answer's length, is refused without a wrong
// count.
class TovanaKeyBoardMech : public engine::MonoBehaviour,
                           public IMathsTemplate,
                           public ICorrectAnswer,
                           public IKeyDown<engine::Text*> {
public:
    std::vector<engine::Ref<engine::Text>> Keys;
    engine::Ref<engine::Transform> QuestionHolder;
    engine::Ref<TovanaKeyBoardMechQuestionText> tovanaKeyBoardMechQuestionText;  // inactive cell to copy
    engine::Ref<engine::Text> ValueHolderText, AnswerTmpText, HintText;
    engine::Ref<engine::GameObject> AnswerObj, WrongAnswerObj, Spark, InputHolder, keyBoard;

    std::string Answer;
    std::vector<std::string> KeyValues, QuestionHeaderVal, QuestionVal;
    int WrongCount = 1;
    int TweenTime = 4;
    bool CanClick = false;
    int m_totalCorrect = 1;

    static void Reflect(engine::Reflector<TovanaKeyBoardMech>& r);

    // Unfit: an empty answer, or more options than keys.
    void SetupQuestion(QuestionDataJson question) override;
    void ResetTemplate() override;
    void WrongAnswer(int index) override;
    void OnKeyPress(engine::Text* key) override;
    // Key `index` of Keys (what the keys' click bindings call).
    void OnKeyPressAt(int index);
    void WrongAnswerCall();
    engine::Sequence TweenWrong();
    void RightAnswerCall();
    void CompleteCall();
    void CompleteTheTemplate();
    void Setkeys(const std::vector<std::string>& keys) { KeyValues = keys; }
    const std::string& Typed() const { return typed_; }

protected:
    virtual float BlinkStep() const { return 0.2f; }
    virtual void Enter(const std::string& label) { typed_ = label + typed_; }
    // True when the typed text still agrees with the answer.
    virtual bool Matches() const;
    virtual void Erase();
    virtual void PlaceCells();
    virtual void ClearCells();
    virtual std::string CheckQuestion(const QuestionDataJson& q) const;
    void PlaceCell(engine::Transform* holder, size_t entry, float delay);
    void SetTyped(const std::string& s);
    void GrowTyped(bool completeAtEnd);
    void OnDestroy() override;

    std::string typed_;
    TemplateSession session_;
    std::vector<engine::Ref<engine::GameObject>> cells_;
};
