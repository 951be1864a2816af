/*
 * Shows each slot's value in its upper text and keeps the slot's picture at canvas group value 0
 * until the hint. Drops are judged by the base, whose shared right and wrong steps call back into
 * this type. The correct-answer event is raised from the scale callback and not at the moment of
 * the drop.
 */
#include "templates/dragdrop/TovanaDragDropType_2.h"

#include "engine/tween/Tween.h"

using namespace engine;

void TovanaDragDropType_2::FillSlot(int i) {
    TovanaDragDropObject* o = questionObjects[size_t(i)].tovanaDragDropObject.Get();
    const TovanaDragDropDataClass& e = questionClasses[size_t(i)];
    o->SetBasePanelEnable(true);
    o->SetBaseImageSprite(e.textMeshString);
    o->SetBaseImageEnable(true);
    o->SetUpperParentPanelEnable(true);
    o->SetUpperTextValue(e.overlayTextString);
    o->SetUpperParentTextEnable(true);
    o->SetBaseDropSlotCanvasGroupValue(0.0f);
}

void TovanaDragDropType_2::FillTile(int i) {
    TovanaDragDropObject* o = optionObjects[size_t(i)].tovanaDragDropObject.Get();
    o->SetBasePanelEnable(true);
    o->SetBaseImageSprite(optionClasses[size_t(i)].textMeshString);
    o->SetBaseImageEnable(true);
    o->SetBaseTextEnable(false);
}

void TovanaDragDropType_2::RightAnswer(GameObject* optionObject) {
    Ref<TovanaDragDropType_2> self(this);
    // The callback runs when the tile's 1.2 scale ends, so it reaches the template through a Ref
    // that may be empty by then.
    RightShared(optionObject, 0.5f, [self] {
        if (TovanaDragDropType_2* t = self.Get()) t->onCorrectAnswer.Invoke();
    });
    // Does not wait for that callback: the next tile can be dragged while this one is still
    // scaling.
    TouchBlockerEnable(false);
}

void TovanaDragDropType_2::WrongAnswer(GameObject* optionObject) {
    session_.Keep(tween::Tween::Scale(optionObject, {0.8f, 0.8f, 0.8f}, 0.25f));
    WrongShared(optionObject);
}

void TovanaDragDropType_2::Hint() {
    for (TovanaDragDropObjectsClass& s : questionObjects) s.tovanaDragDropObject->SetBaseDropSlotCanvasGroupValue(0.0625f);
    onHintShow.Invoke();
    TouchBlockerEnable(false);
}

void TovanaDragDropType_2::AutoSolve() {
    // The delay follows the tile's place in the list. If tile 0 fits no slot, tiles 1 and 2 still
    // get 0.5 and 1.0, and a list of four waits 2 s before closing.
    for (size_t i = 0; i < optionObjects.size(); ++i) {
        TovanaDragDropObjectsClass& t = optionObjects[i];
        if (!IsShown(t) || t.tovanaDragHandler->GetDropped()) continue;
        for (TovanaDragDropObjectsClass& s : questionObjects) {
            TovanaDragDropObject* slot = s.tovanaDragDropObject.Get();
            if (!slot->isQuestion || slot->droppedObject || slot->indexData != t.tovanaDragDropObject->indexData) continue;
            slot->droppedObject = t.gameObject;
            t.tovanaDragHandler->SetDropped(true);
            t.tovanaDragHandler->AutoMove(s.gameObject.Get(), float(i) * 0.5f, nullptr);
            break;
        }
    }
    StartClosing(float(optionObjects.size()) * 0.5f);
}
