/*
 * Matches pictures with pictures: JudgeKey and AutoSolve both compare textMeshData, so equal
 * pictures are interchangeable whatever their index. The base judges a drop and calls RightAnswer
 * or WrongAnswer, which add this type's sparkle or shake to the shared steps. AutoSolve pairs what
 * is left and starts the closing.
 */
#include "templates/dragdrop/TovanaDragDropType_3.h"

#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"

using namespace engine;

void TovanaDragDropType_3::FillSlot(int i) {
    TovanaDragDropObject* o = questionObjects[size_t(i)].tovanaDragDropObject.Get();
    const std::string& picture = questionClasses[size_t(i)].textMeshString;
    o->SetBasePanelEnable(true);
    o->SetBaseImageEnable(true);
    o->SetBaseImageSprite(picture);
    o->SetBaseTextEnable(false);
    o->SetBaseQuestionMarkEnable(false);
    o->SetUpperParentPanelEnable(true);
    o->SetUpperParentImageEnable(true);
    // The same picture goes into the base and the upper image, so both have to change together.
    o->SetUpperImageSprite(picture);
}

void TovanaDragDropType_3::FillTile(int i) {
    TovanaDragDropObject* o = optionObjects[size_t(i)].tovanaDragDropObject.Get();
    o->SetBaseImageSprite(optionClasses[size_t(i)].textMeshString);
    o->SetBasePanelEnable(true);
    o->SetBaseImageEnable(true);
}

void TovanaDragDropType_3::RightAnswer(GameObject* optionObject) {
    TouchBlockerEnable(true);
    Ref<TovanaDragDropType_3> self(this);
    Ref<GameObject> tile(optionObject);
    RightShared(optionObject, 0.5f, [self, tile] {
        if (GameObject* g = tile.Get())
            if (TovanaDragDropObject* o = g->GetComponent<TovanaDragDropObject>()) o->enableparticleFx();
        if (TovanaDragDropType_3* t = self.Get()) t->onCorrectAnswer.Invoke();
    });
    TouchBlockerEnable(false);
}

void TovanaDragDropType_3::WrongAnswer(GameObject* optionObject) {
    Ref<GameObject> tile(optionObject);
    // Three tweens of 0.1 s run one after another, to 1.0, 0.8 and back to 1.0, about 0.3 s in
    // all. The tile is looked up again before each further step because it may be gone by then.
    session_.Keep(tween::Tween::Scale(optionObject, {1.0f, 1.0f, 1.0f}, 0.1f).SetOnComplete([this, tile] {
        if (GameObject* g = tile.Get())
            session_.Keep(tween::Tween::Scale(g, {0.8f, 0.8f, 0.8f}, 0.1f).SetOnComplete([this, tile] {
                if (GameObject* h = tile.Get()) session_.Keep(tween::Tween::Scale(h, {1.0f, 1.0f, 1.0f}, 0.1f));
            }));
    }));
    // Runs at once, without waiting for the shake to end.
    WrongShared(optionObject);
}

void TovanaDragDropType_3::AutoSolve() {
    for (size_t i = 0; i < questionObjects.size(); ++i) {
        TovanaDragDropObjectsClass& s = questionObjects[i];
        TovanaDragDropObject* slot = s.tovanaDragDropObject.Get();
        CanvasGroup* cg = s.gameObject->GetComponent<CanvasGroup>();
        for (TovanaDragDropObjectsClass& t : optionObjects) {
            if (!IsShown(t) || t.tovanaDragHandler->GetDropped()) continue;
            // A CanvasGroup that no longer blocks raycasts marks a slot as taken; a slot without a
            // group passes this test. The condition depends on the slot alone, so no further tile
            // needs trying.
            if (!slot->isQuestion || (cg && !cg->GetBlocksRaycasts())) break;
            if (t.tovanaDragDropObject->textMeshData != slot->textMeshData) continue;
            t.tovanaDragHandler->SetDropped(true);
            if (cg) cg->SetBlocksRaycasts(false);
            slot->droppedObject = t.gameObject;
            t.tovanaDragHandler->AutoMove(s.gameObject.Get(), float(i) * 0.5f, nullptr);
            break;
        }
    }
    // Four tiles give a wait of 2.8 s, while the moves are spaced by slot, 0.5 apart.
    StartClosing(float(optionObjects.size()) * 0.7f);
}

// Switches off the sparkles that right drops turned on, so they do not carry over into the next
// question.
void TovanaDragDropType_3::ResetTemplate() {
    for (TovanaDragDropObjectsClass& t : optionObjects)
        if (TovanaDragDropObject* o = t.tovanaDragDropObject.Get())
            if (GameObject* spark = o->ParticleEffectObject.Get()) spark->SetActive(false);
    TovanaDragDropTemplate::ResetTemplate();
}
