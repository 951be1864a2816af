/*
 * Runs a drag-drop question from set-up to completion. SetupQuestion caches the data and the scene
 * objects, checks that they fit, and starts two chained coroutines that reveal the slots and then
 * the tiles. Judge sorts each drop into right or wrong, and the shared right and wrong steps count
 * attempts and decide when to hint, solve or close. Closing ends in DisableQuestions, whose last
 * fade completes the session. Entries and objects are paired by list position throughout, and
 * ResetTemplate must run between questions because it alone empties the lists and counters.
 */
#include "templates/dragdrop/TovanaDragDropTemplate.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"

#include <algorithm>

using namespace engine;
using Tovana::Tween::Utility::TovanaTweenFollow;
using Tovana::Tween::Utility::TweenPanel;

// One event serves all instances of this template, so a subscriber can hear about drops that
// belong to another instance; Judge filters those out.
Event<GameObject*, GameObject*> TovanaDragDropTemplate::checkCorrectAnswer;

namespace {
constexpr float kPanelSeconds = 0.3f;
void Show(const Ref<GameObject>& o, bool b) {
    if (GameObject* g = o.Get()) g->SetActive(b);
}
CanvasGroup* GroupOf(GameObject* g) { return g ? g->GetComponent<CanvasGroup>() : nullptr; }
}  // namespace

void TovanaDragDropTemplate::Reflect(Reflector<TovanaDragDropTemplate>& r) {
    r.Base<MonoBehaviour>();
    r.Field("lowerPanel", &TovanaDragDropTemplate::lowerPanel);
    r.Field("topPanel", &TovanaDragDropTemplate::topPanel);
    r.Field("bottomPanel", &TovanaDragDropTemplate::bottomPanel);
    r.Field("Touclockeer", &TovanaDragDropTemplate::Touclockeer);
    r.Field("OptionDummyPanelTransform", &TovanaDragDropTemplate::OptionDummyPanelTransform);
    r.Field("maximumWrongAllowed", &TovanaDragDropTemplate::maximumWrongAllowed);
    // The panels and the placeholder root are used without a null check further down, so they are
    // also declared as required.
    r.RequireField("lowerPanel", &TovanaDragDropTemplate::lowerPanel);
    r.RequireField("topPanel", &TovanaDragDropTemplate::topPanel);
    r.RequireField("bottomPanel", &TovanaDragDropTemplate::bottomPanel);
    r.RequireField("Touclockeer", &TovanaDragDropTemplate::Touclockeer);
    r.RequireField("OptionDummyPanelTransform", &TovanaDragDropTemplate::OptionDummyPanelTransform);
}

void TovanaDragDropTemplate::CheckCorrectAns(GameObject* optionObject, GameObject* questionObject) {
    if (!checkCorrectAnswer.IsEmpty()) checkCorrectAnswer.Raise(optionObject, questionObject);
}

void TovanaDragDropTemplate::TouchBlockerEnable(bool b) { Show(Touclockeer, b); }

void TovanaDragDropTemplate::Subscribe() {
    // Clearing first keeps a repeated Subscribe from registering the handler twice, which would
    // judge and count one drop two times.
    Unsubscribe();
    checkCorrectAnswer.Add(this, &TovanaDragDropTemplate::OnCheckCorrectAnswer);
}

void TovanaDragDropTemplate::Unsubscribe() {
    // Removes one registration per pass until none is left, so the handler is gone however often
    // it was added.
    while (checkCorrectAnswer.Remove(this, &TovanaDragDropTemplate::OnCheckCorrectAnswer)) {
    }
}

void TovanaDragDropTemplate::OnDisable() { Unsubscribe(); }

void TovanaDragDropTemplate::OnDestroy() {
    Unsubscribe();
    session_.CancelAll();
}

void TovanaDragDropTemplate::CachedQuestionsAndAnser(const QuestionDataJson& question) {
    // Until ResetTemplate clears this flag, a second call keeps the old question's data and
    // ignores the new one.
    if (QuestionsOptionsCached) return;
    root = question;
    Debug::Log(root.SdkTemplateIndentifier);
    isButtonImageVisible = root.IsButtonImageVisible;
    isIncrease = root.SdkSubTemplateIndentifier == "increase";
    isDecrease = root.SdkSubTemplateIndentifier == "decrease";
    for (const ::QuestionData& d : root.QuestionData) extraQuestiontextClasses.push_back({d.Text1, d.Text2});
    // The names cross over here: the slots are filled from OptionData and the tiles from
    // MatchingData. For a slot, IsTrue means that it needs a tile; for a tile it becomes
    // isCorrect.
    for (const OptionJsonData& o : root.OptionData)
        questionClasses.push_back({o.Text1, o.Text2, std::to_string(o.index), o.IsTrue});
    for (const ::MatchingData& m : root.MatchingData)
        optionClasses.push_back({m.Text1, m.Text2, std::to_string(m.index), m.IsTrue});
    // Gathers the panel's direct children in child order and skips those without a
    // TovanaDragDropObject, so an index counts usable objects rather than children. The panel,
    // follow and drag parts may be null and are checked wherever they are used.
    auto collect = [](GameObject* panel, std::vector<TovanaDragDropObjectsClass>& out) {
        out.clear();
        Transform* t = panel->GetTransform();
        for (int i = 0; i < t->GetChildCount(); ++i) {
            GameObject* c = t->GetChild(i)->GetGameObject();
            TovanaDragDropObject* o = c->GetComponent<TovanaDragDropObject>();
            if (!o) continue;
            out.push_back({c, o, c->GetComponent<TweenPanel>(), c->GetComponent<TovanaTweenFollow>(),
                           c->GetComponent<TovanaDragHandler>()});
        }
    };
    collect(topPanel.Get(), questionObjects);
    collect(bottomPanel.Get(), optionObjects);
    optionDummyObjects.clear();
    Transform* dummies = OptionDummyPanelTransform.Get();
    // Placeholder k belongs to tile k. Surplus placeholders are still listed but are linked to no
    // tile.
    for (int k = 0; k < dummies->GetChildCount(); ++k) {
        optionDummyObjects.push_back(dummies->GetChild(k)->GetGameObject());
        if (k < int(optionObjects.size()))
            if (TovanaTweenFollow* f = optionObjects[size_t(k)].tweenFollow.Get()) f->dummy = dummies->GetChild(k);
    }
    QuestionsOptionsCached = true;
}

void TovanaDragDropTemplate::Init() {
    Show(topPanel, true);
    Show(topPanel, false);
    // Replaces whatever value was loaded for the field, so the limit is 2 for each question.
    maximumWrongAllowed = 2;
    Show(bottomPanel, false);
}

void TovanaDragDropTemplate::SetupQuestion(QuestionDataJson question) {
    CachedQuestionsAndAnser(question);
    std::string why;
    int needTile = 0;
    // Counts the slots that need a tile, as true adds 1: flags true, false, true give 2.
    for (const TovanaDragDropDataClass& s : questionClasses) needTile += s.isTrue;
    // These size checks protect the unchecked indexing in SetUpQuestionsAnswer, where entry i goes
    // straight to slot, tile and placeholder i. Too many objects are fine, since the spare ones
    // are simply not shown. The derived template's own check comes last, when the basic counts are
    // known to fit.
    if (questionClasses.size() > questionObjects.size())
        why = std::to_string(questionClasses.size()) + " slot entries for " + std::to_string(questionObjects.size()) + " slots";
    else if (optionClasses.size() > optionObjects.size())
        why = std::to_string(optionClasses.size()) + " tile entries for " + std::to_string(optionObjects.size()) + " tiles";
    else if (optionClasses.size() > optionDummyObjects.size())
        why = "a tile without a placeholder";
    else if (needTile == 0)
        why = "no slot takes a tile";
    else if (optionClasses.empty())
        why = "no tiles";
    else
        why = ExtraUnfit();
    if (!why.empty()) {
        // Returning before Subscribe means that no drop is judged for a question that is about to
        // be completed as unfit.
        Show(lowerPanel, false);
        session_.Unfit(this, *this, question, why);
        return;
    }
    Show(lowerPanel, true);
    Subscribe();
    if (ShowsBlockerAtSetup()) TouchBlockerEnable(true);
    StartCoroutine(StartTemplate());
}

Sequence TovanaDragDropTemplate::StartTemplate() {
    co_await NextFrame{};
    totalOptions = int(optionClasses.size());
    Init();
    ExtraPreparation();
    StartCoroutine(SetUpQuestionsAnswer());
}

Sequence TovanaDragDropTemplate::SetUpQuestionsAnswer() {
    co_await NextFrame{};
    isQuestionAnsweredCorrectly = false;
    Show(topPanel, true);
    ExtraTexts();
    for (size_t i = 0; i < questionClasses.size(); ++i) {
        TovanaDragDropObjectsClass& slot = questionObjects[i];
        // Counts up from the zero left by ResetTemplate. The result is the number of right drops
        // needed, which can be smaller than the number of slots shown.
        if (questionClasses[i].isTrue) ++totalQuestion;
        slot.tovanaDragDropObject->isQuestion = questionClasses[i].isTrue;
        slot.tovanaDragDropObject->SetDragDropData(questionClasses[i].textMeshString, questionClasses[i].overlayTextString,
                                                   questionClasses[i].indexValue);
        FillSlot(int(i));
        // Set before the slot is activated, so the delay is in place when its panel appears. Each
        // slot waits half a second longer than the one before: the third gets kSlotShowDelay plus
        // 1.0.
        if (TweenPanel* p = slot.tweenPanel.Get()) p->showDelay = kSlotShowDelay + 0.5f * float(i);
        slot.gameObject->SetActive(true);
    }
    // Holds the tiles back while the slots appear one by one: three slots give 3 * 0.5 + 1 = 2.5
    // seconds.
    co_await WaitForSeconds{float(questionClasses.size()) * 0.5f + 1.0f};
    for (size_t i = 0; i < optionClasses.size(); ++i) {
        TovanaDragDropObjectsClass& tile = optionObjects[i];
        TovanaDragDropObject* o = tile.tovanaDragDropObject.Get();
        o->isOption = true;
        o->isCorrect = optionClasses[i].isTrue;
        o->SetDragDropData(optionClasses[i].textMeshString, optionClasses[i].overlayTextString, optionClasses[i].indexValue);
        FillTile(int(i));
        if (GameObject* d = optionDummyObjects[i].Get()) d->SetActive(true);
        tile.gameObject->SetActive(true);
    }
    Show(bottomPanel, true);
    // Lifts the blocker that SetupQuestion may have put up, now that the tiles are in place.
    TouchBlockerEnable(false);
    totalCorrectOptions.Invoke(totalQuestion);
}

// The returned pointer goes into the list itself, so it is valid only until the list is refilled
// or cleared.
TovanaDragDropObjectsClass* TovanaDragDropTemplate::ObjectsOf(GameObject* g, std::vector<TovanaDragDropObjectsClass>& list) {
    for (TovanaDragDropObjectsClass& o : list)
        if (o.gameObject.Get() == g) return &o;
    return nullptr;
}

bool TovanaDragDropTemplate::IsShown(const TovanaDragDropObjectsClass& o) const {
    GameObject* g = o.gameObject.Get();
    return g && g->IsActiveSelf();
}

void TovanaDragDropTemplate::Judge(GameObject* tile, GameObject* slot) {
    TovanaDragDropObjectsClass* t = ObjectsOf(tile, optionObjects);
    TovanaDragDropObjectsClass* s = ObjectsOf(slot, questionObjects);
    // A drop that reaches a finished question, or a pair this template does not own, is sent home unjudged.
    if (!t || !s || isQuestionAnsweredCorrectly || session_.IsComplete()) {
        if (t && t->tovanaDragHandler) {
            t->tovanaDragHandler->SetDropped(false);
            t->tovanaDragHandler->ResetPos();
        }
        return;
    }
    // The blocker is up before the outcome is known; the wrong-answer steps or the end of closing
    // take it down again.
    if (JudgeShowsBlocker()) TouchBlockerEnable(true);
    if (IsRightDrop(*t->tovanaDragDropObject, *s->tovanaDragDropObject)) {
        Debug::Log("Right");
        RightJudged(*s->tovanaDragDropObject);
        // Recorded before RightAnswer, since that may start the closing, where the slot closes the
        // tile lying on it.
        s->tovanaDragDropObject->droppedObject = tile;
        // A filled slot no longer catches the pointer, so a second tile cannot be dropped there.
        // ResetTemplate turns this on again.
        if (CanvasGroup* cg = GroupOf(slot)) cg->SetBlocksRaycasts(false);
        RightAnswer(tile);
    } else {
        Debug::Log("Wrong");
        WrongAnswer(tile);
    }
}

// Calls Follow on the tiles still in play. Hidden tiles, tiles already lying in a slot and the one
// named by the caller stay as they are.
void TovanaDragDropTemplate::FollowHomes(GameObject* except) {
    for (TovanaDragDropObjectsClass& o : optionObjects) {
        if (o.gameObject.Get() == except || !IsShown(o)) continue;
        if (o.tovanaDragHandler && o.tovanaDragHandler->GetDropped()) continue;
        if (TovanaTweenFollow* f = o.tweenFollow.Get()) f->Follow();
    }
}

void TovanaDragDropTemplate::RightShared(GameObject* tile, float closingWait, std::function<void()> onFirstScale) {
    Ref<GameObject> t(tile);
    // The tile swells for 0.25 seconds and shrinks back for another 0.25. The second tween starts
    // from the first one's callback and is kept as well, so a reset stops whichever is running.
    session_.Keep(tween::Tween::Scale(tile, {1.2f, 1.2f, 1.2f}, 0.25f).SetOnComplete([this, t, onFirstScale] {
        if (onFirstScale) onFirstScale();
        if (GameObject* g = t.Get()) session_.Keep(tween::Tween::Scale(g, {1.0f, 1.0f, 1.0f}, 0.25f));
    }));
    // With several slots the used tile's placeholder is hidden so the remaining tiles can regroup.
    // With one slot the question ends here, so nothing has to move.
    if (totalQuestion > 1) {
        if (TovanaDragDropObjectsClass* o = ObjectsOf(tile, optionObjects))
            if (TovanaTweenFollow* f = o->tweenFollow.Get())
                if (Transform* d = f->dummy.Get()) d->GetGameObject()->SetActive(false);
        FollowHomes(tile);
    }
    ++totalCorrectAttemp;
    if (totalCorrectAttemp == totalQuestion) {
        // Set at once, although closing takes a while, so Judge turns away drops made in between.
        // With two slots to fill, the first right drop gives 1 and play goes on; the second gives
        // 2 and ends it.
        isQuestionAnsweredCorrectly = true;
        StartClosing(closingWait);
    }
}

void TovanaDragDropTemplate::WrongShared(GameObject* tile) {
    // Stops at 3, one above the limit of 2, which is enough to tell the stages apart: 1 is a plain
    // retry, 2 gives the hint and 3 solves the question.
    totalWrongAttemp = std::min(totalWrongAttemp + 1, 3);
    onWrongAnswer.Invoke(totalWrongAttemp);
    Debug::Log("'Wrong");
    if (totalQuestion <= 1) {
        OneSlotWrong(tile);
        return;
    }
    TovanaDragDropObjectsClass* o = ObjectsOf(tile, optionObjects);
    if (!o || !o->tovanaDragHandler) return;
    Ref<TovanaDragDropTemplate> self(this);
    // The decision waits for the tile's way back, and the template may be destroyed or the
    // question finished by then. Hence the weak reference and the second look at both flags.
    o->tovanaDragHandler->ResetPosOnWrong([self] {
        TovanaDragDropTemplate* t = self.Get();
        if (!t || t->session_.IsComplete() || t->isQuestionAnsweredCorrectly) return;
        if (t->totalWrongAttemp == t->maximumWrongAllowed) {
            t->Hint();
        } else if (t->totalWrongAttemp > t->maximumWrongAllowed) {
            // Set before AutoSolve, so no further drop is judged while the solution is shown.
            t->isQuestionAnsweredCorrectly = true;
            t->AutoSolve();
        } else {
            // Only the plain retry gives the pointer back here; the other two branches leave the
            // blocker as it is.
            t->TouchBlockerEnable(false);
        }
    });
}

void TovanaDragDropTemplate::SingleSlotWrong(GameObject* tile) {
    TovanaDragDropObjectsClass* o = ObjectsOf(tile, optionObjects);
    if (!o) return;
    Ref<TovanaDragDropTemplate> self(this);
    Ref<GameObject> t(tile);
    // Runs once the wrong tile has closed. It hides the tile's placeholder, lets the others
    // regroup and, from the second wrong drop on, marks the correct tiles still shown and closes
    // the question.
    auto closed = [self, t] {
        TovanaDragDropTemplate* tt = self.Get();
        if (!tt || tt->session_.IsComplete()) return;
        if (TovanaDragDropObjectsClass* w = tt->ObjectsOf(t.Get(), tt->optionObjects))
            if (TovanaTweenFollow* f = w->tweenFollow.Get())
                if (Transform* d = f->dummy.Get()) d->GetGameObject()->SetActive(false);
        tt->FollowHomes(t.Get());
        // The flag stops a later wrong tile from restarting the closing and its three-second wait.
        if (tt->totalWrongAttemp >= tt->maximumWrongAllowed && !tt->singleSlotClosing_ && !tt->isQuestionAnsweredCorrectly) {
            for (TovanaDragDropObjectsClass& other : tt->optionObjects)
                if (other.gameObject.Get() != t.Get() && tt->IsShown(other) && other.tovanaDragDropObject->isCorrect)
                    other.tovanaDragDropObject->enableparticleFx();
            tt->singleSlotClosing_ = true;
            tt->StartClosing(3.0f);
        }
        tt->TouchBlockerEnable(false);
    };
    if (TweenPanel* p = o->tweenPanel.Get()) {
        p->Close(closed, 1.0f);
    } else {
        // A tile without a panel has no closing animation to report back, so the same step runs
        // after one second on the session's clock.
        session_.After(this, 1.0f, closed);
    }
}

void TovanaDragDropTemplate::StartClosing(float wait) {
    if (session_.IsComplete()) return;
    // A newer request replaces a closing still under way, so the panels are not animated twice and
    // the latest wait counts.
    if (closing_.IsValid()) StopCoroutine(closing_);
    closing_ = StartCoroutine(DisableQuestions(wait));
}

Sequence TovanaDragDropTemplate::DisableQuestions(float wait) {
    // Either way the wait lasts about as long as asked; what differs is when touches stop. With a
    // wait of 3 the late variant leaves 2 seconds free and blocks for the last 1. A wait of 1 or
    // less gives one frame and then the blocked second.
    if (ClosingShowsBlockerLate()) {
        if (wait - 1.0f > 0.0f) {
            co_await WaitForSeconds{wait - 1.0f};
        } else {
            co_await NextFrame{};
        }
        TouchBlockerEnable(true);
        co_await WaitForSeconds{1.0f};
    } else {
        TouchBlockerEnable(true);
        if (ClosingSwellsSlots()) {
            co_await WaitForSeconds{wait * 0.5f};
            for (TovanaDragDropObjectsClass& o : questionObjects)
                if (GameObject* g = o.gameObject.Get()) session_.Keep(tween::Tween::Scale(g, {1.2f, 1.2f, 1.0f}, 0.2f));
            co_await WaitForSeconds{wait * 0.5f};
        } else {
            co_await WaitForSeconds{wait};
        }
    }
    const float s = ClosingStagger();
    // Slots close one after another: with a stagger of 0.5, the third one gets a delay of 1.0.
    for (size_t i = 0; i < questionClasses.size() && i < questionObjects.size(); ++i)
        questionObjects[i].tovanaDragDropObject->disableDroppedObject(float(i) * s);
    // The panels stay until the slots have had time to close: four slots give 4 * 0.5 + 1 = 3
    // seconds.
    const float delay = float(questionClasses.size()) * 0.5f + 1.0f;
    const Vector3 v = ClosingScale();
    Ref<TovanaDragDropTemplate> self(this);
    for (GameObject* panel : {bottomPanel.Get(), topPanel.Get(), lowerPanel.Get()}) {
        session_.Keep(tween::Tween::Scale(panel, v, kPanelSeconds).SetDelay(delay).SetEase(tween::Ease::InBack));
        CanvasGroup* cg = GroupOf(panel);
        if (!cg) continue;
        tween::TweenHandle fade = tween::Tween::Alpha(cg, 0.0f, kPanelSeconds).SetDelay(delay).SetEase(tween::Ease::InBack);
        // Completion hangs on this one fade, so it is raised once and not per panel. The lower
        // panel therefore needs a CanvasGroup.
        if (panel == lowerPanel.Get())
            fade.SetOnComplete([self] {
                if (TovanaDragDropTemplate* t = self.Get()) {
                    t->session_.Complete(*t);
                    t->TouchBlockerEnable(false);
                }
            });
        session_.Keep(fade);
    }
}

void TovanaDragDropTemplate::ResetTemplate() {
    // Pending tweens and coroutines are stopped before anything is put back, so no late step can
    // complete the question or move objects that were just reset.
    session_.Begin();
    StopAllCoroutines();
    closing_ = {};
    singleSlotClosing_ = false;
    Unsubscribe();
    for (TovanaDragDropObjectsClass& o : optionObjects) {
        if (o.tweenPanel) o.tweenPanel->showDelay = kResetShowDelay;
        if (o.tovanaDragHandler) {
            o.tovanaDragHandler->SetDropped(false);
            o.tovanaDragHandler->StopAllCoroutines();
        }
        if (GameObject* g = o.gameObject.Get()) {
            // Also stops tweens on the object that the session did not keep; one still running
            // would overwrite the position and scale set next.
            tween::Tween::Cancel(g);
            g->GetTransform()->SetLocalPosition({1.0f, 1.0f, 1.0f});
            g->GetTransform()->SetLocalScale({1.0f, 1.0f, 1.0f});
            g->SetActive(false);
        }
    }
    for (TovanaDragDropObjectsClass& o : questionObjects) {
        if (GameObject* g = o.gameObject.Get()) {
            tween::Tween::Cancel(g);
            if (CanvasGroup* cg = GroupOf(g)) cg->SetBlocksRaycasts(true);
            g->GetTransform()->SetLocalPosition({1.0f, 1.0f, 1.0f});
            g->GetTransform()->SetLocalScale({1.0f, 1.0f, 1.0f});
            g->SetActive(false);
        }
        if (o.tweenPanel) o.tweenPanel->showDelay = kResetShowDelay;
        // Otherwise the next closing would also close a tile from the earlier question.
        if (o.tovanaDragDropObject) o.tovanaDragDropObject->droppedObject = nullptr;
    }
    for (const Ref<GameObject>& d : optionDummyObjects) Show(d, false);
    // Lets the next SetupQuestion read its data and collect the objects anew.
    QuestionsOptionsCached = false;
    questionClasses.clear();
    optionClasses.clear();
    extraQuestiontextClasses.clear();
    totalCorrectAttemp = totalWrongAttemp = totalCorrectAnswer = totalQuestion = totalOptions = 0;
    // Cleared only now, because the loops above need these lists to reach the objects.
    questionObjects.clear();
    optionObjects.clear();
    isQuestionAnsweredCorrectly = false;
    Show(bottomPanel, false);
    Show(topPanel, false);
    // Undoes the scale and fade that DisableQuestions left on the panels, which would otherwise
    // stay shrunken or invisible for the next question.
    for (GameObject* panel : {topPanel.Get(), bottomPanel.Get(), lowerPanel.Get()}) {
        if (!panel) continue;
        tween::Tween::Cancel(panel);
        panel->GetTransform()->SetLocalScale({1.0f, 1.0f, 1.0f});
        // The panels are hidden here, so their fade back to 1 is not seen: set it at once.
        if (CanvasGroup* cg = GroupOf(panel)) cg->SetAlpha(1.0f);
    }
    TouchBlockerEnable(false);
    wasReset_ = true;
}
