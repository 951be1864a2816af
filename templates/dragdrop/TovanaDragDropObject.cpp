/*
 * Holds the data of one slot or tile and pushes it to the layers that display it. The template
 * fills an object through the setters, reads the flags and texts back when it judges a drop, and
 * calls disableDroppedObject when the question closes. Some setters only store a text and others
 * only show one, so a caller that wants both has to call both.
 */
#include "templates/dragdrop/TovanaDragDropObject.h"

#include "services/uikit/utility/TweenPanel.h"

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

using namespace engine;
using Tovana::Tween::Utility::TweenPanel;

namespace {
void SetTextOf(const Ref<GameObject>& o, const std::string& s) {
    if (GameObject* g = o.Get())
        if (Text* t = g->GetComponent<Text>()) t->SetText(s);
}
void CloseLater(GameObject* g, float delay) {
    if (!g) return;
    if (TweenPanel* p = g->GetComponent<TweenPanel>()) {
        // The delay is stored before Close is invoked by name one second later, so it is in place
        // when the panel closes. It overwrites the panel's opening delay, which the template's
        // ResetTemplate puts back.
        p->showDelay = delay;
        p->Invoke("Close", 1.0f);
    }
}
}  // namespace

// The dropped tile and the entry's texts are not registered here, as they are filled in at run
// time.
void TovanaDragDropObject::Reflect(Reflector<TovanaDragDropObject>& r) {
    r.Base<MonoBehaviour>();
    r.Field("isQuestion", &TovanaDragDropObject::isQuestion);
    r.Field("isOption", &TovanaDragDropObject::isOption);
    r.Field("isCorrect", &TovanaDragDropObject::isCorrect);
    r.Field("ParticleEffectObject", &TovanaDragDropObject::ParticleEffectObject);
    r.Field("ParentImage", &TovanaDragDropObject::ParentImage);
    r.Field("upperParentPanel", &TovanaDragDropObject::upperParentPanel);
    r.Field("upperParentImage", &TovanaDragDropObject::upperParentImage);
    r.Field("upperParentText", &TovanaDragDropObject::upperParentText);
    r.Field("basePanel", &TovanaDragDropObject::basePanel);
    r.Field("baseImage", &TovanaDragDropObject::baseImage);
    r.Field("baseText", &TovanaDragDropObject::baseText);
    r.Field("baseQuestionMarkImage", &TovanaDragDropObject::baseQuestionMarkImage);
    r.Field("questionText", &TovanaDragDropObject::questionText);
    r.Field("optionText", &TovanaDragDropObject::optionText);
    r.Field("optionHint", &TovanaDragDropObject::optionHint);
    r.Method("enableparticleFx", &TovanaDragDropObject::enableparticleFx);
}

// An object shown again for a later question therefore starts without the effect left on by
// enableparticleFx.
void TovanaDragDropObject::OnEnable() { Show(ParticleEffectObject, false); }

void TovanaDragDropObject::SetDragDropData(const std::string& textMeshSpriteString, const std::string& textValueString,
                                           const std::string& indexDataString) {
    textMeshData = textMeshSpriteString;
    textValueData = textValueString;
    indexData = indexDataString;
    SetTextOf(baseText, textValueData);
}

// No sprite is loaded: the string goes into a Text component on the image's object, as it also
// does for the upper image.
void TovanaDragDropObject::SetBaseImageSprite(const std::string& str) { SetTextOf(baseImage, str); }
void TovanaDragDropObject::SetUpperImageSprite(const std::string& str) { SetTextOf(upperParentImage, str); }
void TovanaDragDropObject::SetUpperTextValue(const std::string& textValue) { SetTextOf(upperParentText, textValue); }

// Switches the Image component alone; the object that carries it stays active.
void TovanaDragDropObject::SetDragParentImageEnable(bool b) {
    if (GameObject* g = ParentImage.Get())
        if (Image* img = g->GetComponent<Image>()) img->SetEnabled(b);
}

void TovanaDragDropObject::SetBaseDropSlotCanvasGroupValue(float f) {
    if (GameObject* g = basePanel.Get())
        if (CanvasGroup* cg = g->GetComponent<CanvasGroup>()) cg->SetAlpha(f);
}

float TovanaDragDropObject::GetBaseDropSlotCanvasGroupValue() const {
    if (GameObject* g = basePanel.Get())
        if (CanvasGroup* cg = g->GetComponent<CanvasGroup>()) return cg->GetAlpha();
    // A slot without a canvas group counts as fully opaque.
    return 1.0f;
}

// Only the size of this object's own rectangle changes, not its picture.
void TovanaDragDropObject::SetParentObjectSprite(Vector2 size) {
    if (RectTransform* rt = GetGameObject()->GetComponent<RectTransform>()) rt->SetSizeDelta(size);
}

void TovanaDragDropObject::disableDroppedObject(float time) {
    // The tile is a separate object, so it has to be closed along with its slot. An empty slot
    // closes alone.
    if (GameObject* d = droppedObject.Get()) CloseLater(d, time);
    CloseLater(GetGameObject(), time);
}

void TovanaDragDropObject::enableparticleFx() { Show(ParticleEffectObject, true); }

void TovanaDragDropObject::SetQuestionText(const std::string& s) { SetTextOf(questionText, s); }

// Only stores the texts; the visible layer changes through SetQuestionText. The index shares one
// field with SetOptionTextData and SetDragDropData, so the last call wins.
void TovanaDragDropObject::SetQuestionTextData(const std::string& text, const std::string& hint, const std::string& index) {
    questiontext = text;
    questionhint = hint;
    indexData = index;
}

void TovanaDragDropObject::SetOptionText(const std::string& s) { SetTextOf(optionText, s); }

void TovanaDragDropObject::SetOptionTextData(const std::string& text, const std::string& index) {
    optiontext = text;
    indexData = index;
}

void TovanaDragDropObject::SetOptionHintText(const std::string& s) {
    // The Text is looked up on the same object as the hint's canvas group.
    if (CanvasGroup* cg = optionHint.Get())
        if (Text* t = cg->GetGameObject()->GetComponent<Text>()) t->SetText(s);
}

void TovanaDragDropObject::SetOptionHintAlpha(float f) {
    if (CanvasGroup* cg = optionHint.Get()) cg->SetAlpha(f);
}

float TovanaDragDropObject::GetOptionHintAlpha() const {
    CanvasGroup* cg = optionHint.Get();
    // A missing hint reads as invisible, unlike the base panel's alpha, which falls back to 1.
    return cg ? cg->GetAlpha() : 0.0f;
}
