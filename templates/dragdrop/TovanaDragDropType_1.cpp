/*
 * Fills the slots and tiles of a question and reacts to judged drops. A slot that needs a tile
 * hides its value behind a question mark or, in the increase and decrease layouts, behind a drop
 * slot at canvas group value 0. A drop passes through OnCheckCorrectAnswer and the base's Judge to
 * RightAnswer or WrongAnswer, which leave the common work to RightShared and WrongShared. Repeated
 * wrong drops lead to Hint and then to AutoSolve, which ends in StartClosing.
 */
#include "templates/dragdrop/TovanaDragDropType_1.h"

#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

using namespace engine;

void TovanaDragDropType_1::Reflect(Reflector<TovanaDragDropType_1>& r) {
    r.Base<TovanaDragDropTemplate>();
    r.Field("isUsingTextMesh", &TovanaDragDropType_1::isUsingTextMesh);
    r.Field("text1", &TovanaDragDropType_1::text1);
    r.Field("text2", &TovanaDragDropType_1::text2);
    r.Field("increaseOB", &TovanaDragDropType_1::increaseOB);
    r.Field("decreaseOb", &TovanaDragDropType_1::decreaseOb);
}

void TovanaDragDropType_1::SetIncreaseAndDecreaseElements() {
    for (const Ref<GameObject>& o : decreaseOb)
        if (GameObject* g = o.Get()) g->SetActive(isDecrease);
    for (const Ref<GameObject>& o : increaseOB)
        if (GameObject* g = o.Get()) g->SetActive(isIncrease);
}

void TovanaDragDropType_1::ExtraTexts() {
    if (!isUsingTextMesh) return;
    // A question without a QuestionData pair shows neither text.
    const TovanaDragDropExtraTextClass pair = extraQuestiontextClasses.empty() ? TovanaDragDropExtraTextClass{}
                                                                               : extraQuestiontextClasses.front();
    for (auto [text, value] : {std::pair{text1.Get(), pair.text1}, std::pair{text2.Get(), pair.text2}}) {
        if (!text) continue;
        text->SetText(value);
        Transform* parent = text->GetTransform()->GetParent();
        if (!parent) continue;
        // An empty value hides the whole parent, not just the text: the pair ("5", "") shows the
        // first box and hides the second.
        parent->GetGameObject()->SetActive(!value.empty());
        if (Image* img = parent->GetGameObject()->GetComponent<Image>()) img->SetEnabled(isButtonImageVisible);
    }
}

void TovanaDragDropType_1::FillSlot(int i) {
    TovanaDragDropObject* o = questionObjects[size_t(i)].tovanaDragDropObject.Get();
    const TovanaDragDropDataClass& e = questionClasses[size_t(i)];
    if (SubLayout()) {
        o->SetBaseDropSlotCanvasGroupValue(0.0f);
        o->SetUpperParentPanelEnable(true);
        o->SetUpperImageSprite(e.textMeshString);
        o->SetUpperParentImageEnable(true);
        o->SetBaseQuestionMarkEnable(false);
        // The text can be on from the start, because the group value of 0 hides it until Hint
        // raises that value.
        o->SetBaseTextEnable(true);
    } else {
        // Mark and text exclude each other; Hint later swaps them so that the value appears.
        o->SetBaseQuestionMarkEnable(e.isTrue);
        o->SetBaseTextEnable(!e.isTrue);
    }
    o->SetBaseImageSprite(e.textMeshString);
    o->SetBaseImageEnable(true);
    o->SetBasePanelEnable(true);
}

void TovanaDragDropType_1::FillTile(int i) {
    TovanaDragDropObject* o = optionObjects[size_t(i)].tovanaDragDropObject.Get();
    o->SetBaseImageSprite(optionClasses[size_t(i)].textMeshString);
    o->SetBaseTextEnable(true);
    o->SetBaseImageEnable(true);
    o->SetBasePanelEnable(true);
}

// The count does not include this drop yet, so with three slots the last one is recognised by 2 +
// 1 == 3.
void TovanaDragDropType_1::RightAnswer(GameObject* optionObject) {
    TouchBlockerEnable(true);
    onCorrectAnswer.Invoke();
    TouchBlockerEnable(false);
    // The last slot: nothing the template still runs (a pending single-slot closing) may follow.
    if (totalCorrectAttemp + 1 == totalQuestion) StopAllCoroutines();
    Ref<GameObject> tile(optionObject);
    // Has to come after the stop above, which would otherwise also end a closing begun for this
    // drop.
    RightShared(optionObject, 0.0f, [tile] {
        if (GameObject* g = tile.Get())
            if (TovanaDragDropObject* o = g->GetComponent<TovanaDragDropObject>()) o->enableparticleFx();
    });
}

void TovanaDragDropType_1::WrongAnswer(GameObject* optionObject) {
    // JudgeShowsBlocker is false for this type, so the blocker is raised here; Hint lowers it
    // again.
    TouchBlockerEnable(true);
    session_.Keep(tween::Tween::Scale(optionObject, {0.8f, 0.8f, 0.8f}, 0.25f));
    WrongShared(optionObject);
}

void TovanaDragDropType_1::Hint() {
    for (TovanaDragDropObjectsClass& s : questionObjects) {
        if (SubLayout()) {
            s.tovanaDragDropObject->SetBaseDropSlotCanvasGroupValue(0.0625f);
        } else {
            s.tovanaDragDropObject->SetBaseQuestionMarkEnable(false);
            s.tovanaDragDropObject->SetBaseTextEnable(true);
        }
    }
    onHintShow.Invoke();
    TouchBlockerEnable(false);
}

void TovanaDragDropType_1::AutoSolve() {
    for (size_t i = 0; i < questionObjects.size(); ++i) {
        TovanaDragDropObject* slot = questionObjects[i].tovanaDragDropObject.Get();
        if (!slot->isQuestion || slot->droppedObject) continue;
        for (TovanaDragDropObjectsClass& t : optionObjects) {
            if (!IsShown(t) || t.tovanaDragHandler->GetDropped()) continue;
            if (t.tovanaDragDropObject->textValueData != slot->textValueData) continue;
            // Slot and tile are both marked before the move, so a later slot with the same value
            // takes another tile.
            slot->droppedObject = t.gameObject;
            t.tovanaDragHandler->SetDropped(true);
            t.tovanaDragHandler->AutoMove(questionObjects[i].gameObject.Get(), float(i) * 0.5f, nullptr);
            break;
        }
    }
    // With three slots AutoMove gets 0, 0.5 and 1.0, and the closing waits 1.5 s; skipped slots
    // count too.
    StartClosing(float(questionObjects.size()) * 0.5f);
}
