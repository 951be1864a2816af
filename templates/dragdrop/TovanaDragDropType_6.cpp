/*
 * Runs a fill-in-the-blank question: the slots come up one after another, then the word tiles are
 * handed out singly. SetUpQuestionsAnswer fills slots and tiles before activating them, shows the
 * first tile and lifts the touch blocker. A drop enters through
 * TovanaDragDropType_1_checkCorrectAnswer, which notes the slot and passes the pair to Judge;
 * RightAnswer and WrongAnswer then choose between another tile, a faint hint and closing.
 * currentOptionCounter, judgedSlot_ and the attempt counts carry state from drop to drop, so
 * ResetTemplate has to run between questions.
 */
#include "templates/dragdrop/TovanaDragDropType_6.h"

#include "engine/core/Debug.h"
#include "engine/tween/Tween.h"

using namespace engine;
using Tovana::Tween::Utility::TweenPanel;

namespace {
// Counts characters in UTF-8 text by skipping continuation bytes, which have the form 10xxxxxx:
// "né" is three bytes long but counts as 2.
size_t CodePoints(const std::string& s) {
    size_t n = 0;
    for (unsigned char c : s) n += (c & 0xC0) != 0x80;
    return n;
}
}  // namespace

const char* TovanaDragDropType_6::BlankFor(const std::string& text) {
    // A text of exactly 5 code points still gets the long blank; 6 is the first to get the short
    // one.
    return CodePoints(text) > 5 ? kShortBlank : kLongBlank;
}

std::string TovanaDragDropType_6::ExtraUnfit() const {
    // Every right drop takes the next tile: fewer tiles than blanks could never be finished.
    int needTile = 0;
    // isTrue marks an entry that needs a tile; the other entries just show their text. Three
    // entries with two true need two tiles, so a single tile is reported as "1 tiles for 2
    // blanks".
    for (const TovanaDragDropDataClass& s : questionClasses) needTile += s.isTrue;
    if (int(optionClasses.size()) < needTile)
        return std::to_string(optionClasses.size()) + " tiles for " + std::to_string(needTile) + " blanks";
    return {};
}

// Stores the answer as hint text at alpha 0, so Hint and AutoSolve can reveal it later just by
// raising the alpha.
void TovanaDragDropType_6::FillSlot(int i) {
    TovanaDragDropObject* o = questionObjects[size_t(i)].tovanaDragDropObject.Get();
    const TovanaDragDropDataClass& e = questionClasses[size_t(i)];
    o->SetQuestionText(e.textMeshString);
    o->SetQuestionTextData(e.textMeshString, e.overlayTextString, e.indexValue);
    o->SetOptionHintAlpha(0.0f);
    o->SetOptionHintText(e.overlayTextString);
    o->SetOptionText(BlankFor(e.textMeshString));
}

void TovanaDragDropType_6::FillTile(int i) {
    TovanaDragDropObject* o = optionObjects[size_t(i)].tovanaDragDropObject.Get();
    const TovanaDragDropDataClass& e = optionClasses[size_t(i)];
    // Has to be set before the tile is activated: TovanaDragHandler::setEnable reads isOption 0.2
    // s after enabling and makes the tile draggable from it.
    o->isOption = true;
    o->isCorrect = e.isTrue;
    o->SetOptionText(e.textMeshString);
    o->SetOptionTextData(e.textMeshString, e.indexValue);
    o->SetQuestionTextEnable(false);
    o->SetOptionHintAlpha(0.0f);
}

Sequence TovanaDragDropType_6::SetUpQuestionsAnswer() {
    co_await NextFrame{};
    isQuestionAnsweredCorrectly = false;
    totalOptions = int(optionClasses.size());
    if (GameObject* g = topPanel.Get()) g->SetActive(true);
    for (size_t i = 0; i < questionClasses.size(); ++i) {
        TovanaDragDropObjectsClass& slot = questionObjects[i];
        // Adds to the count without clearing it first, so totalQuestion must be 0 when setup
        // starts; a leftover would keep RightAnswer from ever matching it.
        if (questionClasses[i].isTrue) ++totalQuestion;
        // Must precede SetActive below, because TovanaDropHandler::setEnable reads isQuestion 0.1
        // s after the slot is enabled to decide whether it accepts drops.
        slot.tovanaDragDropObject->isQuestion = questionClasses[i].isTrue;
        FillSlot(int(i));
        // Staggers the slots by half a second each: the third one (i = 2) waits kSlotShowDelay +
        // 1.0 s.
        if (TweenPanel* p = slot.tweenPanel.Get()) p->showDelay = kSlotShowDelay + 0.5f * float(i);
        slot.gameObject->SetActive(true);
    }
    // Grows with the stagger so the tiles wait for the slots: three slots give 3 * 0.5 + 1.0 = 2.5
    // s.
    co_await WaitForSeconds{float(questionClasses.size()) * 0.5f + 1.0f};
    for (size_t i = 0; i < optionClasses.size(); ++i) FillTile(int(i));
    co_await WaitForSeconds{0.5f};
    if (GameObject* g = bottomPanel.Get()) g->SetActive(true);
    co_await WaitForSeconds{1.0f};
    // Touches are let through after the first tile is up, so there is something to drag once the
    // blocker lifts.
    ShowNextTile();
    TouchBlockerEnable(false);
    totalCorrectOptions.Invoke(totalQuestion);
}

// currentOptionCounter is both the number of tiles shown so far and the index of the next one. It
// is checked against the words and the tile objects, since either list may be the shorter.
bool TovanaDragDropType_6::ShowNextTile() {
    if (currentOptionCounter >= totalOptions || currentOptionCounter >= int(optionObjects.size())) return false;
    optionObjects[size_t(currentOptionCounter)].gameObject->SetActive(true);
    ++currentOptionCounter;
    return true;
}

void TovanaDragDropType_6::TovanaDragDropType_1_checkCorrectAnswer(GameObject* tile, GameObject* slot) {
    TovanaDragDropObject* t = tile ? tile->GetComponent<TovanaDragDropObject>() : nullptr;
    TovanaDragDropObject* s = slot ? slot->GetComponent<TovanaDragDropObject>() : nullptr;
    if (t && s) Debug::Log(t->indexData + " / " + s->indexData);
    // Stored before Judge because WrongAnswer receives just the tile and needs the slot to shake
    // it.
    judgedSlot_ = slot;
    Judge(tile, slot);
}

void TovanaDragDropType_6::RightJudged(TovanaDragDropObject& slot) {
    // A weak handle, because the slot object may be gone when the delay ends.
    Ref<TovanaDragDropObject> s(&slot);
    session_.After(this, 0.25f, [s] {
        if (TovanaDragDropObject* o = s.Get()) o->enableparticleFx();
    });
}

// Counts the drop at once, but raises onCorrectAnswer after the 0.25 s swell. With two blanks the
// first right drop makes the count 1 and brings the next tile; the second makes it 2 and starts
// closing, leaving the touch blocker as it is.
void TovanaDragDropType_6::RightAnswer(GameObject* optionObject) {
    Ref<TovanaDragDropType_6> self(this);
    Ref<GameObject> t(optionObject);
    session_.Keep(tween::Tween::Scale(optionObject, {1.2f, 1.2f, 1.2f}, 0.25f).SetOnComplete([self, t] {
        TovanaDragDropType_6* me = self.Get();
        if (!me) return;
        if (GameObject* g = t.Get()) me->session_.Keep(tween::Tween::Scale(g, {1.0f, 1.0f, 1.0f}, 0.25f));
        me->onCorrectAnswer.Invoke();
    }));
    ++totalCorrectAttemp;
    if (totalCorrectAttemp == totalQuestion) {
        isQuestionAnsweredCorrectly = true;
        StartClosing(1.0f);
        return;
    }
    ShowNextTile();
    TouchBlockerEnable(false);
}

// Shakes slot and tile, then takes one of three roads: single-blank questions go to OneSlotWrong,
// too many wrong drops lead to AutoSolve, and otherwise the tile goes home for another try.
void TovanaDragDropType_6::WrongAnswer(GameObject* optionObject) {
    if (GameObject* slot = judgedSlot_.Get()) {
        Ref<GameObject> s(slot);
        Ref<TovanaDragDropType_6> self(this);
        session_.Keep(tween::Tween::Scale(slot, {0.8f, 0.8f, 0.8f}, 0.25f).SetEase(tween::Ease::Shake).SetOnComplete([self, s] {
            if (TovanaDragDropType_6* me = self.Get())
                if (GameObject* g = s.Get())
                    me->session_.Keep(tween::Tween::Scale(g, {1.0f, 1.0f, 1.0f}, 0.25f).SetEase(tween::Ease::Shake));
        }));
    }
    // Capped at 3, so maximumWrongAllowed has to stay below 3 for the AutoSolve road to be
    // reached. With a limit of 2, the second wrong drop gives the hint and the third solves the
    // question.
    totalWrongAttemp = std::min(totalWrongAttemp + 1, 3);
    onWrongAnswer.Invoke(totalWrongAttemp);
    session_.Keep(tween::Tween::Scale(optionObject, {0.8f, 0.8f, 0.8f}, 0.25f).SetEase(tween::Ease::Shake));
    if (totalQuestion <= 1) {
        OneSlotWrong(optionObject);
        return;
    }
    if (totalWrongAttemp > maximumWrongAllowed) {
        // Here the flag means the question is settled, not that the child was right; the delayed
        // callbacks test it and then leave touches and tiles alone.
        isQuestionAnsweredCorrectly = true;
        Ref<TovanaDragDropType_6> self(this);
        Ref<GameObject> t(optionObject);
        session_.After(this, 1.0f, [self, t] {
            TovanaDragDropType_6* me = self.Get();
            GameObject* g = t.Get();
            if (!me || !g) return;
            me->session_.Keep(tween::Tween::Scale(g, {0.0f, 0.0f, 0.0f}, 0.25f).SetOnComplete([self] {
                if (TovanaDragDropType_6* m = self.Get()) m->AutoSolve();
            }));
        });
        return;
    }
    Debug::Log("'Wrong");
    TovanaDragDropObjectsClass* o = ObjectsOf(optionObject, optionObjects);
    if (!o || !o->tovanaDragHandler) return;
    Ref<TovanaDragDropType_6> self(this);
    // The callback runs once the tile is home, about 1.25 s later, so it checks again that the
    // question is still open. Touches come back on either branch, since Hint lifts the blocker
    // itself.
    o->tovanaDragHandler->ResetPosOnWrong([self] {
        TovanaDragDropType_6* me = self.Get();
        if (!me || me->session_.IsComplete() || me->isQuestionAnsweredCorrectly) return;
        if (me->totalWrongAttemp == me->maximumWrongAllowed) {
            me->Hint();
        } else {
            me->TouchBlockerEnable(false);
        }
    });
}

void TovanaDragDropType_6::OneSlotWrong(GameObject* tile) {
    SingleSlotWrong(tile);
    // Only one word is on show at a time: once the wrong one has closed, the next comes, so the child always
    // has a word to place; with none left the question closes.
    Ref<TovanaDragDropType_6> self(this);
    session_.After(this, 1.05f, [self] {
        TovanaDragDropType_6* me = self.Get();
        // The question may have been settled during the delay; singleSlotClosing_ also keeps a
        // closing that has begun from being started twice.
        if (!me || me->session_.IsComplete() || me->singleSlotClosing_ || me->isQuestionAnsweredCorrectly) return;
        if (!me->ShowNextTile()) {
            me->singleSlotClosing_ = true;
            me->StartClosing(3.0f);
        }
    });
}

void TovanaDragDropType_6::Hint() {
    // Raises the alpha on every slot, filled ones included; the text itself was set in FillSlot.
    for (TovanaDragDropObjectsClass& s : questionObjects) s.tovanaDragDropObject->SetOptionHintAlpha(0.125f);
    onHintShow.Invoke();
    TouchBlockerEnable(false);
}

void TovanaDragDropType_6::AutoSolve() {
    StartClosing(1.0f);
    Ref<TovanaDragDropType_6> self(this);
    session_.After(this, 0.2f, [self] {
        TovanaDragDropType_6* me = self.Get();
        if (!me) return;
        for (TovanaDragDropObjectsClass& s : me->questionObjects) {
            TovanaDragDropObject* o = s.tovanaDragDropObject.Get();
            // Hides the tile lying on the slot so that it does not cover the answer shown at full
            // alpha. Slots without a dropped tile skip this.
            if (GameObject* d = o->droppedObject.Get()) d->SetActive(false);
            o->SetOptionHintAlpha(1.0f);
        }
    });
}

void TovanaDragDropType_6::ResetTemplate() {
    TovanaDragDropTemplate::ResetTemplate();
    // Without this the next question would start at a later tile, or show none at all once the
    // counter had reached totalOptions.
    currentOptionCounter = 0;
    judgedSlot_ = nullptr;
}
