/*
 * Runs questions where a tile's isCorrect flag, not its index, decides whether a drop is right.
 * Right drops sparkle briefly, and the hint makes the remaining right tiles sparkle instead of
 * revealing the slots. With a single slot, WrongShared leads to OneSlotWrong, which removes the
 * wrong tile and, from the hint count on, starts a timed closing that a press on the right tile
 * replaces with a shorter one. The flags singleSlotClosing_ and isQuestionAnsweredCorrectly keep
 * these steps from running twice.
 */
#include "templates/dragdrop/TovanaDragDropType_5.h"

#include "engine/tween/Tween.h"

using namespace engine;
using Tovana::Tween::Utility::TovanaTweenFollow;
using Tovana::Tween::Utility::TweenPanel;

void TovanaDragDropType_5::ExtraTexts() {
    if (!isUsingTextMesh || !questionTextOb) return;
    questionTextOb->SetText(extraQuestiontextClasses.empty() ? "" : extraQuestiontextClasses.front().text1);
    // Set before the object is activated below, so the delay is in place when the panel appears.
    if (TweenPanel* p = questionTextOb->GetGameObject()->GetComponent<TweenPanel>()) p->showDelay = 1.5f;
    questionTextOb->GetGameObject()->SetActive(true);
}

void TovanaDragDropType_5::FillSlot(int i) {
    TovanaDragDropObject* o = questionObjects[size_t(i)].tovanaDragDropObject.Get();
    const TovanaDragDropDataClass& e = questionClasses[size_t(i)];
    o->SetBaseDropSlotCanvasGroupValue(0.0f);
    o->SetBaseImageSprite(e.textMeshString);
    o->SetBasePanelEnable(true);
    o->SetBaseImageEnable(true);
    o->SetBaseTextEnable(!e.overlayTextString.empty());
    // The mark stays until a right drop, when RightJudged takes it off.
    o->SetBaseQuestionMarkEnable(e.isTrue);
    o->SetUpperParentPanelEnable(true);
    o->SetUpperImageSprite(kUpperPicture);
    o->SetUpperParentImageEnable(true);
    o->SetUpperParentTextEnable(false);
}

void TovanaDragDropType_5::FillTile(int i) {
    TovanaDragDropObject* o = optionObjects[size_t(i)].tovanaDragDropObject.Get();
    o->SetBaseImageSprite(optionClasses[size_t(i)].textMeshString);
    o->SetBaseDropSlotCanvasGroupValue(1.0f);
    o->SetBasePanelEnable(true);
    o->SetBaseImageEnable(true);
    o->SetBaseTextEnable(true);
}

void TovanaDragDropType_5::RightAnswer(GameObject* optionObject) {
    Ref<TovanaDragDropType_5> self(this);
    Ref<GameObject> tile(optionObject);
    // With one slot 0 + 1 == 1 holds at the first right drop, which cuts off the 3 s closing
    // OneSlotWrong may have pending. It has to happen before RightShared, which may begin the new
    // closing.
    if (totalCorrectAttemp + 1 == totalQuestion) StopAllCoroutines();
    RightShared(optionObject, 1.0f, [self, tile] {
        if (GameObject* g = tile.Get())
            if (auto* o = g->GetComponent<TovanaDragDropObject>()) o->enableparticleFx();
        if (TovanaDragDropType_5* t = self.Get()) {
            t->onCorrectAnswer.Invoke();
            // The sparkle lasts 0.25 s; the tile is looked up again because it may be gone by
            // then.
            t->session_.After(t, 0.25f, [tile] {
                if (GameObject* g = tile.Get())
                    if (auto* o = g->GetComponent<TovanaDragDropObject>())
                        if (GameObject* spark = o->ParticleEffectObject.Get()) spark->SetActive(false);
            });
        }
    });
    TouchBlockerEnable(false);
}

void TovanaDragDropType_5::WrongAnswer(GameObject* optionObject) {
    session_.Keep(tween::Tween::Scale(optionObject, {0.8f, 0.8f, 0.8f}, 0.25f));
    WrongShared(optionObject);
}

void TovanaDragDropType_5::Hint() {
    // Tiles already dropped are left out, so just those still to be placed are pointed at.
    for (TovanaDragDropObjectsClass& t : optionObjects)
        if (IsShown(t) && t.tovanaDragDropObject->isCorrect && !t.tovanaDragHandler->GetDropped())
            t.tovanaDragDropObject->enableparticleFx();
    onHintShow.Invoke();
    TouchBlockerEnable(false);
}

void TovanaDragDropType_5::AutoSolve() {
    for (size_t i = 0; i < optionObjects.size(); ++i) {
        TovanaDragDropObjectsClass& t = optionObjects[i];
        if (!IsShown(t) || t.tovanaDragHandler->GetDropped()) continue;
        for (TovanaDragDropObjectsClass& s : questionObjects) {
            TovanaDragDropObject* slot = s.tovanaDragDropObject.Get();
            // Pairs by index although drops are judged by isCorrect, so each tile goes to the slot
            // of its own index.
            if (!slot->isQuestion || slot->droppedObject || slot->indexData != t.tovanaDragDropObject->indexData) continue;
            slot->droppedObject = t.gameObject;
            t.tovanaDragHandler->SetDropped(true);
            t.tovanaDragHandler->AutoMove(s.gameObject.Get(), float(i) * 0.5f, nullptr);
            // Hint may have left this tile sparkling.
            if (GameObject* spark = t.tovanaDragDropObject->ParticleEffectObject.Get()) spark->SetActive(false);
            break;
        }
    }
    StartClosing(float(optionObjects.size()) * 0.5f);
}

// Closes the wrong tile and does the rest in the callback, once the panel has closed. The first
// wrong drop just closes up the row; with maximumWrongAllowed at 2, the second also starts the
// closing.
void TovanaDragDropType_5::OneSlotWrong(GameObject* tile) {
    TovanaDragDropObjectsClass* o = ObjectsOf(tile, optionObjects);
    if (!o || !o->tweenPanel) return;
    Ref<TovanaDragDropType_5> self(this);
    Ref<GameObject> wrong(tile);
    o->tweenPanel->Close(
        [self, wrong] {
            TovanaDragDropType_5* t = self.Get();
            // The question may have ended or the template gone while the tile was closing.
            if (!t || t->session_.IsComplete()) return;
            if (TovanaDragDropObjectsClass* w = t->ObjectsOf(wrong.Get(), t->optionObjects))
                if (TovanaTweenFollow* f = w->tweenFollow.Get())
                    if (Transform* d = f->dummy.Get()) d->GetGameObject()->SetActive(false);
            // The wrong tile's dummy is switched off first, so the remaining tiles follow to
            // places in a row that no longer holds it.
            for (TovanaDragDropObjectsClass& other : t->optionObjects) {
                if (other.gameObject.Get() == wrong.Get() || !t->IsShown(other) || other.tovanaDragHandler->GetDropped()) continue;
                if (TovanaTweenFollow* f = other.tweenFollow.Get()) f->Follow();
                // One closing for the question, however many wrong tiles follow.
                if (t->totalWrongAttemp >= t->maximumWrongAllowed && other.tovanaDragDropObject->isCorrect &&
                    !t->singleSlotClosing_ && !t->isQuestionAnsweredCorrectly) {
                    // Set before the closing starts, so a second right tile in this loop gets
                    // neither a closing nor a press handler.
                    t->singleSlotClosing_ = true;
                    t->StartClosing(3.0f);
                    other.tovanaDragDropObject->enableparticleFx();
                    // A press within the 3 s counts as the right answer; without one, the closing
                    // runs out by itself.
                    other.tovanaDragHandler->OnclickWaitForUser([self] {
                        TovanaDragDropType_5* u = self.Get();
                        if (!u || u->session_.IsComplete() || u->isQuestionAnsweredCorrectly) return;
                        u->onCorrectAnswer.Invoke();
                        // Ends the pending 3 s closing, and the old handle is cleared below before
                        // the 1 s closing starts. The answered flag makes a second press return
                        // early.
                        u->StopAllCoroutines();
                        u->isQuestionAnsweredCorrectly = true;
                        u->closing_ = {};
                        u->StartClosing(1.0f);
                    });
                }
            }
            // Lowered last, so the right tile can be pressed; ClosingShowsBlockerLate keeps the
            // closing from covering it too soon.
            t->TouchBlockerEnable(false);
        },
        1.0f);
}

// Empties and hides the question text, so a following question without one does not show the old
// words.
void TovanaDragDropType_5::ResetTemplate() {
    if (Text* t = questionTextOb.Get()) {
        t->SetText("");
        t->GetGameObject()->SetActive(false);
    }
    TovanaDragDropTemplate::ResetTemplate();
}
