/*
 * Fills slots and tiles with pictures, reacts to judged drops, and pairs the remaining tiles by
 * index when the question is solved for the player. The canvas group value carries the hint: slots
 * start at 0 and Hint lifts them to 0.125, while tiles stand at 1. RightAnswer and WrongAnswer
 * wrap the base's shared steps, and ResetTemplate undoes what a question left on the tiles.
 */
#include "templates/dragdrop/TovanaDragDropType_4.h"

#include "engine/tween/Tween.h"

using namespace engine;

void TovanaDragDropType_4::FillSlot(int i) {
    TovanaDragDropObject* o = questionObjects[size_t(i)].tovanaDragDropObject.Get();
    const TovanaDragDropDataClass& e = questionClasses[size_t(i)];
    o->SetBaseImageSprite(e.textMeshString);
    o->SetBasePanelEnable(true);
    o->SetBaseImageEnable(true);
    o->SetBaseDropSlotCanvasGroupValue(0.0f);
    // The text is shown just for entries that have an overlay string; an empty one leaves the
    // picture alone.
    o->SetBaseTextEnable(!e.overlayTextString.empty());
    o->SetBaseQuestionMarkEnable(false);
}

void TovanaDragDropType_4::FillTile(int i) {
    TovanaDragDropObject* o = optionObjects[size_t(i)].tovanaDragDropObject.Get();
    const TovanaDragDropDataClass& e = optionClasses[size_t(i)];
    o->SetBaseImageSprite(e.textMeshString);
    // Tiles need the full value, since the same component is set to 0 when it serves as a slot.
    o->SetBaseDropSlotCanvasGroupValue(1.0f);
    o->SetBasePanelEnable(true);
    o->SetBaseImageEnable(true);
    o->SetBaseTextEnable(!e.overlayTextString.empty());
    o->SetUpperParentPanelEnable(false);
}

void TovanaDragDropType_4::RightAnswer(GameObject* optionObject) {
    Ref<TovanaDragDropType_4> self(this);
    Ref<GameObject> tile(optionObject);
    // Sparkle and correct-answer event wait for the end of the tile's 1.2 scale. Tile and template
    // are checked separately, so the event is still raised if just the tile is gone.
    RightShared(optionObject, 1.0f, [self, tile] {
        if (GameObject* g = tile.Get())
            if (auto* o = g->GetComponent<TovanaDragDropObject>()) o->enableparticleFx();
        if (TovanaDragDropType_4* t = self.Get()) t->onCorrectAnswer.Invoke();
    });
    TouchBlockerEnable(false);
}

void TovanaDragDropType_4::WrongAnswer(GameObject* optionObject) {
    session_.Keep(tween::Tween::Scale(optionObject, {0.8f, 0.8f, 0.8f}, 0.25f));
    WrongShared(optionObject);
}

void TovanaDragDropType_4::Hint() {
    for (TovanaDragDropObjectsClass& s : questionObjects) s.tovanaDragDropObject->SetBaseDropSlotCanvasGroupValue(0.125f);
    onHintShow.Invoke();
    TouchBlockerEnable(false);
}

void TovanaDragDropType_4::AutoSolve() {
    for (size_t i = 0; i < questionObjects.size(); ++i) {
        TovanaDragDropObject* slot = questionObjects[i].tovanaDragDropObject.Get();
        if (!slot->isQuestion || slot->droppedObject) continue;
        for (TovanaDragDropObjectsClass& t : optionObjects) {
            // Tiles that are hidden, already dropped or of another index are passed over; a slot
            // without a match stays empty.
            if (!IsShown(t) || t.tovanaDragHandler->GetDropped() || t.tovanaDragDropObject->indexData != slot->indexData) continue;
            slot->droppedObject = t.gameObject;
            t.tovanaDragHandler->SetDropped(true);
            t.tovanaDragHandler->AutoMove(questionObjects[i].gameObject.Get(), float(i) * 0.5f, nullptr);
            break;
        }
    }
    // The wait counts all slots, filled ones too: four slots give 2 s.
    StartClosing(float(questionObjects.size()) * 0.5f);
}

void TovanaDragDropType_4::ResetTemplate() {
    for (TovanaDragDropObjectsClass& t : optionObjects) {
        if (GameObject* spark = t.tovanaDragDropObject ? t.tovanaDragDropObject->ParticleEffectObject.Get() : nullptr)
            spark->SetActive(false);
        // Makes the tiles draggable again for the next question, before the base does its own
        // reset.
        if (TovanaDragHandler* h = t.tovanaDragHandler.Get()) h->SetDraggable(true);
    }
    TovanaDragDropTemplate::ResetTemplate();
}
