#pragma once

#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflect.h"

// Whether the learning platform's screens cover the world. While raised, world input, one-shot sounds and
// the world's looping audio are off. A new flag starts raised, so the world is inert until it is lowered.
class TovanaUI : public engine::MonoBehaviour {
public:
    static inline engine::Ref<TovanaUI> Instance;
    // Handlers get the new value; they run in the order added over a snapshot of the list.
    engine::Event<bool> UIToggleEvent;
    bool _uienabled = true;

    static void Reflect(engine::Reflector<TovanaUI>& r) {
        r.Base<engine::MonoBehaviour>();
        r.Field("_uienabled", &TovanaUI::_uienabled);
        r.Method("Toggle", &TovanaUI::Toggle);
    }

    // Sets the flag and raises UIToggleEvent, only when the value changes.
    void Toggle(bool enabled);
    bool IsEnabled() const { return _uienabled; }

    // What world code reads: the flag of Instance, or true (shown) when there is no flag at all, so a world
    // without the platform stays inert instead of failing.
    static bool IsShown();

    static void ResetStatics() { Instance = nullptr; }

protected:
    // A second copy logs "TovanaUI already exists!" as a warning and destroys itself.
    void Awake() override;
};
