/*
 * Tracks three flags (pointer inside, pointer down, selected) from event callbacks and derives one
 * visual state from them. Handlers change a flag and then call Refresh, which recomputes the state
 * and applies it to the target graphic as a tint or an override sprite. No state is stored, so a
 * change to a flag or setting has to be followed by Refresh to become visible.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"

namespace engine {

bool Selectable::IsInteractable() const {
    return interactable_ && CanvasGroup::AllowsInteraction(GetGameObject());
}

void Selectable::SetInteractable(bool v) {
    if (v == interactable_) return;
    interactable_ = v;
    // Drops a press in progress, so switching interaction back on does not bring back the pressed
    // look. The inside and selected flags stay as they are.
    if (!v) pointerDown_ = false;
    Refresh();
}

Graphic* Selectable::GetTargetGraphic() const { return targetGraphic_.Get(); }
void Selectable::SetTargetGraphic(Graphic* g) {
    targetGraphic_ = Ref<Graphic>(g);
    Refresh();
}

Image* Selectable::GetImage() const { return dynamic_cast<Image*>(targetGraphic_.Get()); }

// The order of the tests is the priority. A widget that is both selected and hovered reports
// Selected, and a press outranks both.
SelectionState Selectable::GetCurrentSelectionState() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    if (pointerDown_) return SelectionState::Pressed;
    if (hasSelection_) return SelectionState::Selected;
    if (pointerInside_) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

bool Selectable::IsPressed() const { return IsActiveAndEnabled() && IsInteractable() && pointerDown_; }
// Ignores selection, so this can be true while the current state is Selected.
bool Selectable::IsHighlighted() const { return IsActiveAndEnabled() && IsInteractable() && pointerInside_ && !pointerDown_; }

void Selectable::Refresh() {
    Graphic* g = targetGraphic_.Get();
    if (!g) return;
    // An inactive widget is drawn as Normal, even if its interactable switch is off.
    SelectionState s = IsActiveAndEnabled() ? GetCurrentSelectionState() : SelectionState::Normal;
    if (transition_ == Transition::ColorTint) {
        Color c = colors_.normalColor;
        if (s == SelectionState::Highlighted) c = colors_.highlightedColor;
        else if (s == SelectionState::Pressed) c = colors_.pressedColor;
        else if (s == SelectionState::Selected) c = colors_.selectedColor;
        else if (s == SelectionState::Disabled) c = colors_.disabledColor;
        g->SetTintColor(c * colors_.colorMultiplier);
    } else if (transition_ == Transition::SpriteSwap) {
        // The target may be a graphic of another kind, in which case there is nothing to swap.
        if (Image* img = GetImage()) {
            // Stays null for Normal, so returning to that state replaces the earlier override with
            // null.
            std::shared_ptr<Sprite> sp;
            if (s == SelectionState::Highlighted) sp = spriteState_.highlightedSprite;
            else if (s == SelectionState::Pressed) sp = spriteState_.pressedSprite;
            else if (s == SelectionState::Selected) sp = spriteState_.selectedSprite;
            else if (s == SelectionState::Disabled) sp = spriteState_.disabledSprite;
            img->SetOverrideSprite(sp);
        }
    }
}

void Selectable::OnPointerDown(PointerEventData& e) {
    if (e.button != InputButton::Left || !IsInteractable()) return;
    // Selection goes through the event system, not by setting hasSelection_ here; that flag
    // changes in OnSelect and OnDeselect.
    if (EventSystem* es = EventSystem::GetCurrent()) es->SetSelectedGameObject(GetGameObject());
    pointerDown_ = true;
    Refresh();
}

// Unlike the press, the release does not test IsInteractable: a widget blocked by a canvas group
// in mid-press must still lose its pressed flag.
void Selectable::OnPointerUp(PointerEventData& e) {
    if (e.button != InputButton::Left) return;
    pointerDown_ = false;
    Refresh();
}

void Selectable::OnPointerEnter(PointerEventData&) {
    pointerInside_ = true;
    Refresh();
}

void Selectable::OnPointerExit(PointerEventData&) {
    pointerInside_ = false;
    Refresh();
}

void Selectable::OnSelect(PointerEventData&) {
    hasSelection_ = true;
    Refresh();
}

void Selectable::OnDeselect(PointerEventData&) {
    hasSelection_ = false;
    Refresh();
}

void Selectable::Awake() {
    // A target that is already set wins; otherwise a graphic on the same object is used, if there
    // is one.
    if (!targetGraphic_.IsValid()) targetGraphic_ = Ref<Graphic>(GetGameObject()->GetComponent<Graphic>());
}

void Selectable::OnEnable() { Refresh(); }

void Selectable::OnDisable() {
    // Cleared together so that a widget enabled again later does not start out hovered, pressed or
    // selected from before.
    pointerDown_ = pointerInside_ = hasSelection_ = false;
    Refresh();
}

}  // namespace engine
