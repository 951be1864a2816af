/*
 * Runs a line-match question from setup to closing. SetupQuestion checks the entry counts and
 * starts two chained coroutines, which copy the entries and fill the items a frame apart. Drop
 * handlers then raise the static checkCorrectAnswer event, and the listener compares the index
 * texts and goes on to OnRight or OnWrong. A wrong line springs back before AfterWrong picks the
 * next step, and DisableQuestions fades the panel and completes the session. ResetTemplate has to
 * run between questions, since the entry lists and counters are added to and not replaced.
 */
#include "templates/linematch/TovanaMatchLineTemplate.h"

#include "platform_client/transport/JsonRecord.h"

#include "engine/core/Debug.h"
#include "engine/input/Input.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"

#include <exception>

using namespace engine;

Event<GameObject*, GameObject*> TovanaMatchLineTemplate::checkCorrectAnswer;

namespace {
constexpr float kItemShowDelay = 2.0f;
constexpr float kPulseSeconds = 0.15f;
constexpr float kKnobSeconds = 0.1f;
CanvasGroup* GroupOf(GameObject* g) { return g ? g->GetComponent<CanvasGroup>() : nullptr; }
}  // namespace

void TovanaMatchLineTemplate::Reflect(Reflector<TovanaMatchLineTemplate>& r) {
    r.Base<MonoBehaviour>();
    r.Field("lowerPanel", &TovanaMatchLineTemplate::lowerPanel);
    r.Field("touchBlocker", &TovanaMatchLineTemplate::touchBlocker);
    r.Field("tovanaHand", &TovanaMatchLineTemplate::tovanaHand);
    r.Field("lineQuestionObjects", &TovanaMatchLineTemplate::lineQuestionObjects);
    r.Field("lineOptionObjects", &TovanaMatchLineTemplate::lineOptionObjects);
    r.Field("jsonData", &TovanaMatchLineTemplate::jsonData);
    r.Field("maximumWrongAllowed", &TovanaMatchLineTemplate::maximumWrongAllowed);
    r.RequireField("lowerPanel", &TovanaMatchLineTemplate::lowerPanel);
    r.RequireField("touchBlocker", &TovanaMatchLineTemplate::touchBlocker);
    r.Method("HoverHand", &TovanaMatchLineTemplate::HoverHand);
    // Filling, judging and hinting dereference these references without a null test, so an item
    // that lacks one is reported here by its position. Question items need a drag handler and
    // targets a drop handler; the tween panel may be absent.
    r.Check([](const TovanaMatchLineTemplate& t) -> std::string {
        for (size_t i = 0; i < t.lineQuestionObjects.size(); ++i) {
            const TovanaLineObjectsClass& o = t.lineQuestionObjects[i];
            if (!o.gameObject || !o.TovanaLineDrawObject || !o.tovanaLineDragHandler)
                return "question item " + std::to_string(i) + " lacks its object, draw object or drag handler";
        }
        for (size_t i = 0; i < t.lineOptionObjects.size(); ++i) {
            const TovanaLineObjectsClass& o = t.lineOptionObjects[i];
            if (!o.gameObject || !o.TovanaLineDrawObject || !o.tovanaLineDropHandler)
                return "target item " + std::to_string(i) + " lacks its object, draw object or drop handler";
        }
        return "";
    });
}

// The first argument carries the target and the second the question item, which is the order
// OnDrop passes and the listener reads.
void TovanaMatchLineTemplate::checkForCorrectAnswer(GameObject* questionOb, GameObject* optionOb) {
    if (!checkCorrectAnswer.IsEmpty()) checkCorrectAnswer.Raise(questionOb, optionOb);
}

void TovanaMatchLineTemplate::Block(bool b) {
    if (GameObject* g = touchBlocker.Get()) g->SetActive(b);
}

void TovanaMatchLineTemplate::Subscribe() {
    // Dropping earlier registrations first keeps this template on the event once; a second
    // registration would judge and count the same line twice.
    Unsubscribe();
    checkCorrectAnswer.Add(this, &TovanaMatchLineTemplate::TovanaMatchLineScript_checkCorrectAnswer);
}

void TovanaMatchLineTemplate::Unsubscribe() {
    // Remove is repeated until it reports nothing left, so no registration of this object
    // survives.
    while (checkCorrectAnswer.Remove(this, &TovanaMatchLineTemplate::TovanaMatchLineScript_checkCorrectAnswer)) {
    }
}

// The event is static and outlives this object's active state, so a hidden template must leave it.
// Enabling the object again does not rejoin it; SetupQuestion does.
void TovanaMatchLineTemplate::OnDisable() { Unsubscribe(); }

void TovanaMatchLineTemplate::OnDestroy() {
    Unsubscribe();
    // Callbacks kept in session_ capture this directly, so they have to be cancelled before the
    // object goes away.
    session_.CancelAll();
}

// The active flag doubles as the mark that an item holds an entry of the current question: filling
// switches it on and ResetTemplate switches it off. Loops use it to pass over spare items.
bool TovanaMatchLineTemplate::IsShown(const TovanaLineObjectsClass& o) {
    GameObject* g = o.gameObject.Get();
    return g && g->IsActiveSelf();
}

// Matches by object identity. A null object finds nothing, even where an item's own reference is
// empty. The result points into the list, so it holds only as long as the list is not resized.
TovanaLineObjectsClass* TovanaMatchLineTemplate::Find(GameObject* g, std::vector<TovanaLineObjectsClass>& list) {
    for (TovanaLineObjectsClass& o : list)
        if (g && o.gameObject.Get() == g) return &o;
    return nullptr;
}

// Falls back to the target's own position when it has no drop point. Callers test IsShown first,
// which guarantees that the item's object exists for this fallback.
Vector3 TovanaMatchLineTemplate::DropPointOf(const TovanaLineObjectsClass& target) {
    TovanaLineDropHandler* h = target.tovanaLineDropHandler.Get();
    GameObject* p = h ? h->DropPoint.Get() : nullptr;
    if (!p) p = target.gameObject.Get();
    return p->GetTransform()->GetPosition();
}

void TovanaMatchLineTemplate::SetupQuestion(QuestionDataJson question) {
    root = std::move(question);
    std::string why;
    // These limits are what keep items[j] in range later, when the entries are written into the
    // items. Three entries for five items fit and leave two items hidden; six entries for five
    // items do not.
    if (root.OptionData.empty() || root.MatchingData.empty())
        why = "no question or no target entries";
    else if (root.OptionData.size() > lineQuestionObjects.size())
        why = std::to_string(root.OptionData.size()) + " question entries for " +
              std::to_string(lineQuestionObjects.size()) + " items";
    else if (root.MatchingData.size() > lineOptionObjects.size())
        why = std::to_string(root.MatchingData.size()) + " target entries for " +
              std::to_string(lineOptionObjects.size()) + " items";
    // An unfit question returns before the template subscribes or starts a coroutine, so no line
    // can be judged for it.
    if (!why.empty()) {
        if (GameObject* p = lowerPanel.Get()) p->SetActive(false);
        session_.Unfit(this, *this, root, why);
        return;
    }
    // Touches stay blocked until SetUpQuestionsAnswer has filled the items.
    Block(true);
    Subscribe();
    StartCoroutine(StartTemplate());
}

// Appends to both lists, so they must be empty on entry. The numeric index becomes text here, for
// example 3 becomes "3", and right and wrong are later decided by comparing these texts.
void TovanaMatchLineTemplate::CachedQuestionsAndAnser() {
    for (const OptionJsonData& o : root.OptionData) matchLineQuestions.push_back({o.Text1, o.Text2, std::to_string(o.index)});
    for (const ::MatchingData& m : root.MatchingData) matchLineOption.push_back({m.Text1, m.Text2, std::to_string(m.index)});
    QuestionsOptionsCached = true;
}

Sequence TovanaMatchLineTemplate::StartTemplate() {
    CachedQuestionsAndAnser();
    co_await NextFrame{};
    isQuestionAnsweredCorrectly = false;
    // Overwrites the value from the template file for each question.
    maximumWrongAllowed = 2;
    if (GameObject* p = lowerPanel.Get()) {
        p->SetActive(true);
        p->SetActive(false);
    }
    StartCoroutine(SetUpQuestionsAnswer());
}

Sequence TovanaMatchLineTemplate::SetUpQuestionsAnswer() {
    co_await NextFrame{};
    auto fill = [](std::vector<TovanaLineObjectsClass>& items, const std::vector<TovanaMatchLineDataClass>& entries,
                   int* count) {
        for (size_t j = 0; j < entries.size(); ++j) {
            TovanaLineObjectsClass& item = items[j];
            // Question entries are counted and targets are not, so three questions with five
            // targets need three right lines. The count adds to totalQuestion, which ResetTemplate
            // has set to zero.
            if (count) ++*count;
            item.TovanaLineDrawObject->SetTextString(entries[j].textMeshString, entries[j].overlayTextString);
            item.TovanaLineDrawObject->SetIndexValue(entries[j].indexValue);
            // Items appear one after another: the first gets a delay of 2.0 seconds, the second
            // 2.5 and the third 3.0. Questions and targets both start from j = 0, so the two
            // columns run in step.
            if (auto* p = item.tweenPanel.Get()) p->showDelay = kItemShowDelay + 0.5f * float(j);
            item.gameObject->SetActive(true);
        }
    };
    fill(lineQuestionObjects, matchLineQuestions, &totalQuestion);
    fill(lineOptionObjects, matchLineOption, nullptr);
    if (GameObject* p = lowerPanel.Get()) p->SetActive(true);
    // Judging is opened before the touch blocker is lowered, so the first line a player can draw
    // already counts.
    isQuestionsSetupSucess = true;
    Block(false);
    if (TovanaHoverHandHandler* h = tovanaHand.Get()) h->GetGameObject()->SetActive(false);
    // Cancelling first leaves a single pending call, so the hand comes six seconds after the
    // latest start.
    CancelInvoke("HoverHand");
    Invoke("HoverHand", kHandSeconds);
    totalCorrectOptions.Invoke(totalQuestion);
}

void TovanaMatchLineTemplate::TovanaMatchLineScript_checkCorrectAnswer(GameObject* target, GameObject* questionItem) {
    TovanaLineObjectsClass* t = Find(target, lineOptionObjects);
    TovanaLineObjectsClass* q = Find(questionItem, lineQuestionObjects);
    // A line that reaches a finished question, or items of another template, springs back unjudged.
    if (!t || !q || !isQuestionsSetupSucess || isQuestionAnsweredCorrectly || session_.IsComplete()) {
        // OnDrop has already marked the item as dropped, and a dropped item is ignored by later
        // drops. Clearing the mark lets the same line be drawn again.
        if (q) {
            q->tovanaLineDragHandler->SetIsDropped(false);
            q->tovanaLineDragHandler->ResetPos();
        }
        return;
    }
    Debug::Log(target->GetName() + "/" + questionItem->GetName());
    // The blocker stays up while the line is handled. OnRight lowers it straight away, but after a
    // wrong line it waits for AfterWrong, once the line has sprung back.
    Block(true);
    GameObject* block = t->TovanaLineDrawObject->questionBlock.Get();
    if (t->TovanaLineDrawObject->GetIndexValue() == q->TovanaLineDrawObject->GetIndexValue()) {
        Debug::Log("Right");
        // An answered target stops taking pointer events, so a second question with the same index
        // cannot land on it. The drop handler's OnEnable turns them on again.
        if (CanvasGroup* cg = GroupOf(target)) cg->SetBlocksRaycasts(false);
        Ref<GameObject> fx = t->TovanaLineDrawObject->particleFX;
        Ref<GameObject> b(block);
        // References are held and tested again because the objects may be gone when the delay
        // ends. The block grows from 0.25 to 0.40 seconds and is back to its size at 0.55.
        session_.After(this, 0.25f, [this, fx, b] {
            if (GameObject* f = fx.Get()) f->SetActive(true);
            if (GameObject* g = b.Get()) {
                Ref<GameObject> again(g);
                session_.Keep(tween::Tween::Scale(g, {1.15f, 1.15f, 1.0f}, kPulseSeconds).SetOnComplete([this, again] {
                    if (GameObject* x = again.Get()) session_.Keep(tween::Tween::Scale(x, {1.0f, 1.0f, 1.0f}, kPulseSeconds));
                }));
            }
        });
        // Runs at once, ahead of the delayed effect above, so counting and the end of the question
        // do not wait for the particles.
        OnRight(*q);
    } else {
        if (block) {
            Ref<GameObject> b(block);
            session_.Keep(tween::Tween::Scale(block, {0.9f, 0.9f, 1.0f}, kPulseSeconds).SetOnComplete([this, b] {
                if (GameObject* x = b.Get()) session_.Keep(tween::Tween::Scale(x, {1.0f, 1.0f, 1.0f}, kPulseSeconds));
            }));
        }
        Debug::Log("Wrong");
        OnWrong(*q);
    }
}

// Three chained tweens of 0.1 seconds: scale to the given size, hold it by tweening to the same
// size again, then return to 1. The knob is looked up anew at each stage because it may have been
// destroyed in between.
void TovanaMatchLineTemplate::KnobPulse(TovanaLineObjectsClass& question, float to) {
    GameObject* k = question.tovanaLineDragHandler->DragObject.Get();
    if (!k) return;
    Ref<GameObject> knob(k);
    const Vector3 v{to, to, to};
    session_.Keep(tween::Tween::Scale(k, v, kKnobSeconds).SetOnComplete([this, knob, v] {
        GameObject* a = knob.Get();
        if (!a) return;
        session_.Keep(tween::Tween::Scale(a, v, kKnobSeconds).SetOnComplete([this, knob] {
            if (GameObject* b = knob.Get()) session_.Keep(tween::Tween::Scale(b, {1.0f, 1.0f, 1.0f}, kKnobSeconds));
        }));
    }));
}

void TovanaMatchLineTemplate::OnRight(TovanaLineObjectsClass& question) {
    ++totalCorrectAttemp;
    onCorrectAnswer.Invoke();
    AnalyticsValueMap map;
    map.Add("matching_end_outcome", std::string("right"));
    TemplateSession::Analytics("QuestionScreen_Matching_End", &map);
    KnobPulse(question, 1.3f);
    Block(false);
    // Each question item can add one right line at most, since its dropped mark stays set and
    // OnDrop then ignores it. The count therefore meets totalQuestion exactly when all of them are
    // matched.
    if (totalCorrectAttemp == totalQuestion) {
        // Set before the closing coroutine starts, so a late drop springs back and the idle hand
        // is no longer scheduled on release.
        isQuestionAnsweredCorrectly = true;
        StartCoroutine(DisableQuestions(0.0f));
    }
}

void TovanaMatchLineTemplate::OnWrong(TovanaLineObjectsClass& question) {
    ++totalWrongAttemp;
    // Listeners receive the number including this attempt, so the first wrong line reports 1.
    onWrongAnswer.Invoke(totalWrongAttemp);
    AnalyticsValueMap map;
    map.Add("matching_end_outcome", std::string("wrong"));
    TemplateSession::Analytics("QuestionScreen_Matching_End", &map);
    KnobPulse(question, 0.7f);
    // This callback is handed to the drag handler and not to session_, so it holds a reference
    // that can be tested in case the template is gone by then.
    Ref<TovanaMatchLineTemplate> self(this);
    question.tovanaLineDragHandler->ResetPosOnWrong([self] {
        if (TovanaMatchLineTemplate* t = self.Get()) t->AfterWrong();
    });
}

// Called once the wrong line has sprung back. With a limit of 2, the first wrong line just lowers
// the blocker, the second shows hint lines and the third lets the template draw the lines.
void TovanaMatchLineTemplate::AfterWrong() {
    if (session_.IsComplete() || isQuestionAnsweredCorrectly) return;
    if (totalWrongAttemp == maximumWrongAllowed) {
        for (TovanaLineObjectsClass& q : lineQuestionObjects) {
            if (!IsShown(q)) continue;
            for (TovanaLineObjectsClass& t : lineOptionObjects)
                if (IsShown(t) && t.TovanaLineDrawObject->GetIndexValue() == q.TovanaLineDrawObject->GetIndexValue())
                    q.tovanaLineDragHandler->ShowHintLine(DropPointOf(t));
        }
        onHintShow.Invoke();
        Block(false);
    } else if (totalWrongAttemp > maximumWrongAllowed) {
        Block(true);
        isQuestionAnsweredCorrectly = true;  // no further line is judged while the template draws them
        int c = 0;
        for (TovanaLineObjectsClass& q : lineQuestionObjects) {
            if (!IsShown(q)) continue;
            for (TovanaLineObjectsClass& t : lineOptionObjects) {
                if (!IsShown(t) || t.TovanaLineDrawObject->GetIndexValue() != q.TovanaLineDrawObject->GetIndexValue())
                    continue;
                // Numbers the matched pairs from 1 and passes that number along with each line.
                ++c;
                q.tovanaLineDragHandler->AutoMoveQuestionLine(DropPointOf(t), c);
            }
        }
        // The wait grows with the number of lines drawn: four pairs give 5 seconds before the
        // closing begins.
        StartCoroutine(DisableQuestions(float(c) + 1.0f));
    } else {
        Block(false);
    }
}

// Closes the question after the given wait. The fade starts 1.5 seconds later and takes 0.2, so
// the session completes at wait + 1.7 seconds, just before the shrinking ends at wait + 1.8.
Sequence TovanaMatchLineTemplate::DisableQuestions(float wait) {
    Block(true);
    co_await WaitForSeconds{wait};
    Block(true);
    GameObject* panel = lowerPanel.Get();
    if (!panel) co_return;
    Ref<TovanaMatchLineTemplate> self(this);
    session_.Keep(tween::Tween::Scale(panel, {0.0f, 0.0f, 0.0f}, 0.3f).SetDelay(1.5f).SetEase(tween::Ease::Linear));
    if (CanvasGroup* cg = GroupOf(panel)) {
        session_.Keep(tween::Tween::Alpha(cg, 0.0f, 0.2f).SetDelay(1.5f).SetEase(tween::Ease::Linear).SetOnComplete([self] {
            if (TovanaMatchLineTemplate* t = self.Get()) {
                t->session_.Complete(*t);
                t->Block(false);
            }
        }));
    } else {
        // Without a canvas group there is no fade to hang the completion on, so a timer of the
        // same 1.7 seconds stands in for it.
        session_.After(this, 1.7f, [self] {
            if (TovanaMatchLineTemplate* t = self.Get()) {
                t->session_.Complete(*t);
                t->Block(false);
            }
        });
    }
}

// Shows the hand on one example pair: the first shown question item not yet dropped and the first
// shown target with its index. It stays away during a press and once there are two right or two
// wrong lines.
void TovanaMatchLineTemplate::HoverHand() {
    if (ismouseButtonDown || totalCorrectAttemp > 1 || totalWrongAttemp > 1) return;
    TovanaHoverHandHandler* hand = tovanaHand.Get();
    if (!hand) return;
    hand->GetGameObject()->SetActive(true);
    for (TovanaLineObjectsClass& q : lineQuestionObjects) {
        if (!IsShown(q) || q.tovanaLineDragHandler->GetIsDropped()) continue;
        for (TovanaLineObjectsClass& t : lineOptionObjects) {
            if (!IsShown(t) || t.TovanaLineDrawObject->GetIndexValue() != q.TovanaLineDrawObject->GetIndexValue()) continue;
            GameObject* knob = q.tovanaLineDragHandler->DragObject.Get();
            hand->StartHandPathMovement(knob->GetTransform()->GetPosition(), DropPointOf(t), -1);
            return;
        }
        return;
    }
}

void TovanaMatchLineTemplate::Update() {
    const bool held = Input::GetMouseButton(0) || Input::GetTouchCount() > 0;
    if (held) {
        if (!ismouseButtonDown) Debug::Log("Down");
        ismouseButtonDown = true;
        if (TovanaHoverHandHandler* h = tovanaHand.Get()) h->loopCount = 0;
        // A press drops the pending hand on each frame it lasts, so the idle time is counted from
        // the release.
        CancelInvoke("HoverHand");
    } else if (held_ && isQuestionsSetupSucess && !isQuestionAnsweredCorrectly) {
        Debug::Log("Up");
        CancelInvoke("HoverHand");
        Invoke("HoverHand", kHandSeconds);
        ismouseButtonDown = false;
    }
    held_ = held;
}

void TovanaMatchLineTemplate::ResetTemplate() {
    ismouseButtonDown = false;
    held_ = false;
    if (TovanaHoverHandHandler* h = tovanaHand.Get()) {
        h->loopCount = 0;
        h->GetGameObject()->SetActive(false);
    }
    CancelInvoke("HoverHand");
    session_.Begin();
    // A closing coroutine still in its wait would otherwise go on and shut the panel of the next
    // question.
    StopAllCoroutines();
    Unsubscribe();
    isQuestionsSetupSucess = false;
    QuestionsOptionsCached = false;
    matchLineOption.clear();
    matchLineQuestions.clear();
    // Filling and judging add to these counters, so stale values would shift both the end of the
    // question and the wrong-line limit.
    totalQuestion = totalCorrectAttemp = totalWrongAttemp = 0;
    for (TovanaLineObjectsClass& q : lineQuestionObjects) {
        if (TovanaLineDragHandler* h = q.tovanaLineDragHandler.Get()) {
            h->StopAllCoroutines();
            h->SetIsDropped(false);
            h->ResetPos();
            // The item is hidden at once, so its knob goes home without the move.
            if (GameObject* k = h->DragObject.Get()) {
                tween::Tween::Cancel(k);
                k->GetTransform()->SetLocalScale({1.0f, 1.0f, 1.0f});
                k->GetTransform()->SetLocalPosition({0.0f, 0.0f, 0.0f});
            }
            if (GameObject* line = h->lineImage.Get()) tween::Tween::Cancel(line);
            h->ResetHintLine();
        }
        if (GameObject* g = q.gameObject.Get()) {
            g->GetTransform()->SetLocalPosition({1.0f, 1.0f, 1.0f});
            g->SetActive(false);
        }
    }
    for (TovanaLineObjectsClass& t : lineOptionObjects) {
        if (t.TovanaLineDrawObject)
            if (GameObject* fx = t.TovanaLineDrawObject->particleFX.Get()) fx->SetActive(false);
        if (GameObject* g = t.gameObject.Get()) {
            g->GetTransform()->SetLocalPosition({1.0f, 1.0f, 1.0f});
            // Besides hiding the target, this prepares its next use: showing it again runs the
            // drop handler's OnEnable, which restores the pointer events a right line switched
            // off.
            g->SetActive(false);
        }
    }
    isQuestionAnsweredCorrectly = false;
    if (GameObject* p = lowerPanel.Get()) {
        // The closing tweens are cancelled before scale and alpha are restored; a running one
        // would shrink the panel again.
        tween::Tween::Cancel(p);
        p->GetTransform()->SetLocalScale({1.0f, 1.0f, 1.0f});
        if (CanvasGroup* cg = GroupOf(p)) cg->SetAlpha(1.0f);
    }
    Block(false);
}

// Reads jsonData into root and does no more; it does not start the question. Text that cannot be
// read is logged, and root keeps its former value because the exception comes before the
// assignment.
void TovanaMatchLineTemplate::deserializedData() {
    try {
        root = RecordJson::ReadExact<QuestionDataJson>(jsonData);
    } catch (const std::exception& e) {
        Debug::LogError(std::string("MatchLine: the test question does not read: ") + e.what());
    }
}
