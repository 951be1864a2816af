/*
 * Runs a typed-answer question from setup to completion. SetupQuestion checks the data, fills keys
 * and cells and opens input; an accepted key then goes through OnKeyPress to Enter, SetTyped and
 * Matches, and leads to WrongAnswerCall, RightAnswerCall or a wait for the next key. CanClick
 * closes input while a mistake blinks or the question ends, and WrongCount picks the help
 * WrongAnswer gives. ResetTemplate must come before the next SetupQuestion, which neither removes
 * old cells nor resets WrongCount. Subclasses change typing direction, cell layout, blink speed
 * and data check through the virtual methods.
 */
#include "templates/keypad/TovanaKeyBoardMech.h"

#include "engine/core/Debug.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Quaternion.h"
#include "engine/tween/Tween.h"
#include "engine/ui/LayoutGroup.h"

using namespace engine;

namespace {
void Show(const Ref<GameObject>& g, bool b) {
    if (GameObject* o = g.Get()) o->SetActive(b);
}
}  // namespace

void TovanaKeyBoardMech::Reflect(Reflector<TovanaKeyBoardMech>& r) {
    r.Base<MonoBehaviour>();
    r.Field("Keys", &TovanaKeyBoardMech::Keys);
    r.Field("QuestionHolder", &TovanaKeyBoardMech::QuestionHolder);
    r.Field("tovanaKeyBoardMechQuestionText", &TovanaKeyBoardMech::tovanaKeyBoardMechQuestionText);
    r.Field("ValueHolderText", &TovanaKeyBoardMech::ValueHolderText);
    r.Field("AnswerTmpText", &TovanaKeyBoardMech::AnswerTmpText);
    r.Field("HintText", &TovanaKeyBoardMech::HintText);
    r.Field("AnswerObj", &TovanaKeyBoardMech::AnswerObj);
    r.Field("WrongAnswerObj", &TovanaKeyBoardMech::WrongAnswerObj);
    r.Field("Spark", &TovanaKeyBoardMech::Spark);
    r.Field("InputHolder", &TovanaKeyBoardMech::InputHolder);
    r.Field("keyBoard", &TovanaKeyBoardMech::keyBoard);
    // The bound name leads to the index version, not to the Text* overload of the same name.
    r.Method("OnKeyPress", &TovanaKeyBoardMech::OnKeyPressAt);
    r.Method("CompleteTheTemplate", &TovanaKeyBoardMech::CompleteTheTemplate);
    // PlaceCell, SetupQuestion and GrowTyped follow several of these references without a null
    // test. The fields registered above but not required are tested where they are used.
    r.RequireField("Keys", &TovanaKeyBoardMech::Keys);
    r.RequireField("QuestionHolder", &TovanaKeyBoardMech::QuestionHolder);
    r.RequireField("tovanaKeyBoardMechQuestionText", &TovanaKeyBoardMech::tovanaKeyBoardMechQuestionText);
    r.RequireField("ValueHolderText", &TovanaKeyBoardMech::ValueHolderText);
    r.RequireField("InputHolder", &TovanaKeyBoardMech::InputHolder);
    r.RequireField("keyBoard", &TovanaKeyBoardMech::keyBoard);
    r.RequireField("WrongAnswerObj", &TovanaKeyBoardMech::WrongAnswerObj);
}

void TovanaKeyBoardMech::SetTyped(const std::string& s) {
    typed_ = s;
    if (Text* t = ValueHolderText.Get()) t->SetText(typed_);
}

std::string TovanaKeyBoardMech::CheckQuestion(const QuestionDataJson& q) const {
    // With an empty answer OnKeyPress would refuse every key, so the question could never be
    // finished.
    if (q.CorrectAnswer.empty()) return "empty CorrectAnswer";
    // SetupQuestion indexes Keys by option number, so this test keeps that loop in range. Fewer
    // options than keys is accepted, and the spare keys keep their old labels.
    if (q.OptionData.size() > Keys.size())
        return std::to_string(q.OptionData.size()) + " key labels for " + std::to_string(Keys.size()) + " keys";
    return "";
}

void TovanaKeyBoardMech::PlaceCell(Transform* holder, size_t entry, float delay) {
    GameObject* templ = tovanaKeyBoardMechQuestionText->GetGameObject();
    GameObject* cell = Instantiate(templ, holder->GetPosition(), Quaternion::identity(), holder);
    cell->SetActive(true);
    if (auto* q = cell->GetComponent<TovanaKeyBoardMechQuestionText>()) q->SetQestiionText(QuestionHeaderVal[entry], QuestionVal[entry]);
    session_.Keep(tween::Tween::Scale(cell, {1.0f, 1.0f, 1.0f}, 0.2f).SetDelay(delay));
    cells_.push_back(cell);
}

void TovanaKeyBoardMech::PlaceCells() {
    // Cells appear one after another: entry 0 at 0.5 s, entry 1 at 1.0 s, entry 2 at 1.5 s.
    for (size_t i = 0; i < QuestionHeaderVal.size(); ++i) PlaceCell(QuestionHolder.Get(), i, 0.5f + 0.5f * float(i));
}

void TovanaKeyBoardMech::SetupQuestion(QuestionDataJson question) {
    if (std::string why = CheckQuestion(question); !why.empty()) {
        // A later question that passes the check switches both objects on again below.
        Show(InputHolder, false);
        Show(keyBoard, false);
        return session_.Unfit(this, *this, question, why);
    }
    Answer = question.CorrectAnswer;
    KeyValues.clear();
    for (const OptionJsonData& o : question.OptionData) KeyValues.push_back(o.Text1);
    QuestionHeaderVal.clear();
    QuestionVal.clear();
    for (const ::QuestionData& d : question.QuestionData) {
        QuestionHeaderVal.push_back(d.Text1);
        QuestionVal.push_back(d.Text2);
    }
    TweenTime = 4;
    if (Text* t = AnswerTmpText.Get()) t->SetText(Answer);
    SetTyped("");
    for (size_t i = 0; i < KeyValues.size(); ++i)
        if (Text* k = Keys[i].Get()) k->SetText(KeyValues[i]);
    PlaceCells();
    // Counted from the cells really placed, so the input follows the last of them. Three cells
    // give d = 2.0: the answer field grows at 2.2 s and the keypad at 2.4 s.
    const float d = 0.5f + 0.5f * float(cells_.size());
    InputHolder->SetActive(true);
    keyBoard->SetActive(true);
    session_.Keep(tween::Tween::Scale(InputHolder.Get(), {1.0f, 1.0f, 1.0f}, 0.2f).SetDelay(d + 0.2f));
    session_.Keep(tween::Tween::Scale(keyBoard.Get(), {1.0f, 1.0f, 1.0f}, 0.2f).SetDelay(d + 0.4f));
    CanClick = true;
    totalCorrectOptions.Invoke(m_totalCorrect);
}

void TovanaKeyBoardMech::OnKeyPressAt(int index) {
    if (index >= 0 && index < int(Keys.size())) OnKeyPress(Keys[size_t(index)].Get());
}

bool TovanaKeyBoardMech::Matches() const {
    // The sizes are unsigned, so without this test the subtraction below would wrap and substr
    // would throw.
    if (typed_.size() > Answer.size()) return false;
    // Typing runs from the right, so the typed text is compared with the answer's tail. For "125",
    // typing 5 and then 2 gives "25", which agrees; a 3 next gives "325", which does not.
    const std::string ending = Answer.substr(Answer.size() - typed_.size());
    Debug::Log(ending);
    return ending == typed_;
}

void TovanaKeyBoardMech::OnKeyPress(Text* key) {
    if (!CanClick || session_.IsComplete() || !key) return;
    const std::string label = key->GetText();
    // size() counts bytes, so a label that UTF-8 stores in several bytes is refused too.
    if (label.size() != 1 || typed_.size() >= Answer.size()) {
        Debug::LogWarning("Keypad: key \"" + label + "\" refused");
        return;
    }
    Show(AnswerObj, false);
    // Enter changes only typed_; the SetTyped call after it brings the shown text up to date.
    Enter(label);
    SetTyped(typed_);
    if (!Matches()) {
        WrongAnswerCall();
    } else if (typed_ == Answer) {
        RightAnswerCall();
    }
}

void TovanaKeyBoardMech::WrongAnswerCall() {
    CanClick = false;
    onWrongAnswer.Invoke(WrongCount);
    Show(WrongAnswerObj, true);
    StartCoroutine(TweenWrong());
}

Sequence TovanaKeyBoardMech::TweenWrong() {
    // Each round takes two steps, so four rounds at 0.2 s last 1.6 s. The counter is a member that
    // ends at 0, and WrongAnswer must set it back to 4 or the next mistake would not blink.
    while (TweenTime > 0) {
        co_await WaitForSeconds{BlinkStep()};
        Show(WrongAnswerObj, false);
        co_await WaitForSeconds{BlinkStep()};
        Show(WrongAnswerObj, true);
        --TweenTime;
    }
    Show(WrongAnswerObj, false);
    // The first mistake passes 1 and leaves 2 for the next one.
    const int number = WrongCount++;
    WrongAnswer(number);
}

void TovanaKeyBoardMech::Erase() {
    // Enter puts new characters in front, so the first one is the latest typed.
    if (!typed_.empty()) SetTyped(typed_.substr(1));
}

void TovanaKeyBoardMech::WrongAnswer(int index) {
    if (session_.IsComplete()) return;
    TweenTime = 4;
    if (index == 3) {
        CanClick = false;
        Show(AnswerObj, false);
        // Replaces the whole text, wrong character included, so this branch needs no Erase.
        SetTyped(Answer);
        correctAnswerHintVO.Invoke();
        CompleteCall();
        return;
    }
    // The wrong character stays visible during the blinking and goes only now, before input
    // reopens.
    Erase();
    if (index == 2) {
        if (Text* h = HintText.Get()) h->SetText(Answer);
        Show(AnswerObj, true);
        onHintShow.Invoke();
    }
    CanClick = true;
}

void TovanaKeyBoardMech::GrowTyped(bool completeAtEnd) {
    GameObject* t = ValueHolderText->GetGameObject();
    session_.Keep(tween::Tween::Scale(t, {1.3f, 1.3f, 1.3f}, 0.2f).SetDelay(0.5f).SetEase(tween::Ease::OutBack));
    Ref<TovanaKeyBoardMech> self(this);
    tween::TweenHandle back = tween::Tween::Scale(t, {1.0f, 1.0f, 1.0f}, 0.2f).SetDelay(0.8f).SetEase(tween::Ease::OutBack);
    // The text is back at normal size after 1.0 s, and a right answer completes the question at
    // that moment. The filled-in answer passes false and is completed by CompleteCall's 2 s timer
    // instead.
    if (completeAtEnd)
        back.SetOnComplete([self] {
            if (TovanaKeyBoardMech* k = self.Get()) k->session_.Complete(*k);
        });
    session_.Keep(back);
    Show(Spark, true);
}

void TovanaKeyBoardMech::RightAnswerCall() {
    CanClick = false;
    onCorrectAnswer.Invoke();
    GrowTyped(true);
}

void TovanaKeyBoardMech::CompleteCall() {
    GrowTyped(false);
    Ref<TovanaKeyBoardMech> self(this);
    session_.After(this, 2.0f, [self] {
        if (TovanaKeyBoardMech* k = self.Get()) k->CompleteTheTemplate();
    });
}

void TovanaKeyBoardMech::CompleteTheTemplate() { session_.Complete(*this); }

void TovanaKeyBoardMech::ClearCells() {
    LayoutGroup* layout = QuestionHolder.Get() ? QuestionHolder->GetGameObject()->GetComponent<LayoutGroup>() : nullptr;
    if (layout) layout->SetEnabled(false);
    for (const Ref<GameObject>& c : cells_)
        if (GameObject* g = c.Get()) Destroy(g);
    // SetupQuestion times the input from this list's size, so old entries would delay the next
    // question.
    cells_.clear();
    if (layout) layout->SetEnabled(true);
}

void TovanaKeyBoardMech::ResetTemplate() {
    session_.Begin();
    // Stops a blink still running, which would otherwise end in WrongAnswer and count against the
    // next question.
    StopAllCoroutines();
    CanClick = false;
    KeyValues.clear();
    QuestionVal.clear();
    QuestionHeaderVal.clear();
    SetTyped("");
    WrongCount = 1;
    TweenTime = 4;
    ClearCells();
    // The answer field and the keypad shrink away at once, so nothing of this question is pending.
    for (const Ref<GameObject>* g : {&InputHolder, &keyBoard})
        if (GameObject* o = g->Get()) {
            tween::Tween::Cancel(o);
            // Zero is the size from which SetupQuestion's tweens grow these objects.
            o->GetTransform()->SetLocalScale({0.0f, 0.0f, 0.0f});
        }
    if (GameObject* v = ValueHolderText.Get() ? ValueHolderText->GetGameObject() : nullptr) {
        tween::Tween::Cancel(v);
        // A growth cut short by the reset could leave the text at up to 1.3 times its size or
        // more.
        v->GetTransform()->SetLocalScale({1.0f, 1.0f, 1.0f});
    }
    Show(Spark, false);
    Show(AnswerObj, false);
    Show(WrongAnswerObj, false);
}

void TovanaKeyBoardMech::OnDestroy() { session_.CancelAll(); }
