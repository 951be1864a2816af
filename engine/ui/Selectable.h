/*
 * Declares the shared base of interactive widgets with the settings that define its look. Pointer
 * and selection events arrive through the handler interfaces, and the appearance setters store
 * their value and call Refresh at once. Derived widgets reuse the interaction checks and extend
 * the virtual callbacks, calling the base version so that the visual state keeps up.
 */
#pragma once

#include "engine/core/Assets.h"
#include "engine/core/Color.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/Graphic.h"

#include <memory>

namespace engine {

class Graphic;
class Image;

// Chooses how Refresh shows a state; None leaves the target graphic untouched.
enum class Transition { None, ColorTint, SpriteSwap, Animation };
// Exactly one applies at a time, chosen by priority in GetCurrentSelectionState even when several
// conditions hold.
enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

// Tints for the five selection states. With the defaults, Highlighted and Selected look alike, and
// Disabled differs from Pressed by its lower alpha alone.
struct ColorBlock {
    Color normalColor = Color::white();
    Color highlightedColor{0.9607843f, 0.9607843f, 0.9607843f, 1.0f};
    Color pressedColor{0.7843137f, 0.7843137f, 0.7843137f, 1.0f};
    Color selectedColor{0.9607843f, 0.9607843f, 0.9607843f, 1.0f};
    Color disabledColor{0.7843137f, 0.7843137f, 0.7843137f, 0.5019608f};
    // Scales whichever state colour is chosen before it reaches the graphic; 1 leaves the colour
    // as it is.
    float colorMultiplier = 1.0f;
    float fadeDuration = 0.1f;

    static void Reflect(Reflector<ColorBlock>& r) {
        r.Field("m_NormalColor", &ColorBlock::normalColor);
        r.Field("m_HighlightedColor", &ColorBlock::highlightedColor);
        r.Field("m_PressedColor", &ColorBlock::pressedColor);
        r.Field("m_SelectedColor", &ColorBlock::selectedColor);
        r.Field("m_DisabledColor", &ColorBlock::disabledColor);
        r.Field("m_ColorMultiplier", &ColorBlock::colorMultiplier);
        r.Field("m_FadeDuration", &ColorBlock::fadeDuration);
    }
};

// Override sprites for SpriteSwap. Normal has no entry because it uses a null override. An empty
// entry is also passed on as null, so that state gets the same override as Normal. Copies of this
// struct share ownership of the sprites.
struct SpriteState {
    std::shared_ptr<Sprite> highlightedSprite;
    std::shared_ptr<Sprite> pressedSprite;
    std::shared_ptr<Sprite> selectedSprite;
    std::shared_ptr<Sprite> disabledSprite;

    static void Reflect(Reflector<SpriteState>& r) {
        r.Field("m_HighlightedSprite", &SpriteState::highlightedSprite);
        r.Field("m_PressedSprite", &SpriteState::pressedSprite);
        r.Field("m_SelectedSprite", &SpriteState::selectedSprite);
        r.Field("m_DisabledSprite", &SpriteState::disabledSprite);
    }
};

// Base of the interactive widgets: an interactable switch (also gated by canvas groups), and a
// visual state (normal, highlighted, pressed, selected, disabled) shown on the target graphic by a
// colour tint or a sprite swap.
class Selectable : public MonoBehaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
public:
    // Registers the configuration but not the pointer and selection flags, which are rebuilt from
    // events at run time. A derived class names this one through r.Base, as the scrollbar and
    // slider do, to include these fields.
    static void Reflect(Reflector<Selectable>& r) {
        r.Base<MonoBehaviour>();
        r.Field("m_Interactable", &Selectable::interactable_);
        r.Field("m_Transition", &Selectable::transition_);
        r.Field("m_TargetGraphic", &Selectable::targetGraphic_);
        r.Field("m_Colors", &Selectable::colors_);
        r.Field("m_SpriteState", &Selectable::spriteState_);
    }

    // The widget's own switch alone. It can be true while a canvas group blocks interaction, so
    // use IsInteractable before acting on input.
    bool IsInteractableSelf() const { return interactable_; }
    // The switch and every canvas group above allow interaction.
    bool IsInteractable() const;
    void SetInteractable(bool v);
    Transition GetTransition() const { return transition_; }
    void SetTransition(Transition t) { transition_ = t; Refresh(); }
    Graphic* GetTargetGraphic() const;
    void SetTargetGraphic(Graphic* g);
    // The target graphic as an image (sprite swaps go there); null when it is none.
    Image* GetImage() const;
    const ColorBlock& GetColors() const { return colors_; }
    // Replaces the whole block. To change one colour, copy the result of GetColors, edit the copy
    // and pass it back here.
    void SetColors(const ColorBlock& c) { colors_ = c; Refresh(); }
    const SpriteState& GetSpriteState() const { return spriteState_; }
    void SetSpriteState(const SpriteState& s) { spriteState_ = s; Refresh(); }
    SelectionState GetCurrentSelectionState() const;
    bool IsPressed() const;
    bool IsHighlighted() const;

    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnPointerEnter(PointerEventData& e) override;
    void OnPointerExit(PointerEventData& e) override;
    void OnSelect(PointerEventData& e) override;
    void OnDeselect(PointerEventData& e) override;

protected:
    void Awake() override;
    // An override should call this version, or the target graphic is not refreshed when the widget
    // is enabled.
    void OnEnable() override;
    void OnDisable() override;
    // Shows the current state on the target graphic.
    void Refresh();

private:
    bool interactable_ = true;
    Transition transition_ = Transition::ColorTint;
    Ref<Graphic> targetGraphic_;
    ColorBlock colors_;
    SpriteState spriteState_;
    // Kept up to date even while the widget is not interactable, so the hover look can return once
    // interaction is allowed again.
    bool pointerInside_ = false;
    // Set by a left press on an interactable widget; cleared by the left release, by
    // SetInteractable(false) and by OnDisable.
    bool pointerDown_ = false;
    bool hasSelection_ = false;
};

}  // namespace engine
