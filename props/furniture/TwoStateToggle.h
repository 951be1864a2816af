#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/core/Vector2.h"
#include "world/core/InteractableObject.h"
#include "world/core/SoundManager.h"

#include <memory>

namespace engine {
class BoxCollider2D;
class Collider2D;
}  // namespace engine
class UITweener;

// The steps that two-state props share, for classes whose base is not a TwoStateToggle.
namespace toggles {
using Clip = std::shared_ptr<engine::AudioClip>;

// `clip` becomes the source's clip and starts; a null source or clip plays nothing.
void PlayClip(engine::AudioSource* source, const Clip& clip);
// PlayClip after `delay` s of game time, as a sequence on `owner` (dropped when its object is deactivated or
// destroyed first); a delay <= 0 plays at once.
void PlayClipAfter(engine::MonoBehaviour* owner, engine::AudioSource* source, Clip clip, float delay);
// The world's effect-sound table through App's sound manager: silent without a root, a manager or while the
// platform's screens are shown.
void PlayWorldSound(CustomSoundType sound);
// Forward when `forward`, backward otherwise, from where the tween stands. Null: nothing.
void PlayTween(UITweener* tween, bool forward);
// Rewinds the tween to its start and runs it again (Reset, then enable). Null: nothing.
void RestartTween(UITweener* tween);
// Null: nothing.
void SetCollider(engine::Collider2D* collider, bool enabled);
// Every 2D collider of `root` and of all its descendants, inactive ones included. Null: nothing.
void SetCollidersUnder(engine::GameObject* root, bool enabled);
// The box's touch area. Null: nothing.
void SetBox(engine::BoxCollider2D* box, engine::Vector2 offset, engine::Vector2 size);
}  // namespace toggles

// Base of the props that a tap flips between two states: doors, drawers, curtains, shelves, switches and lids.
// `Parent` is the class the prop derives from (InteractableObject or one of its descendants). Each prop keeps its
// own state field, with the name and default its scene data uses, and hands it out through ToggleState; the
// order of the steps of one tap is the prop's own.
template <class Parent = InteractableObject>
class TwoStateToggle : public Parent {
public:
    using Clip = toggles::Clip;

    static void Reflect(engine::Reflector<TwoStateToggle>& r) { r.template Base<Parent>(); }

protected:
    // The prop's state field (true: open, on, shrunk, ...).
    virtual bool& ToggleState() = 0;

    // Inverts the state and returns the new one.
    bool Flip() {
        bool& state = ToggleState();
        state = !state;
        return state;
    }
    // The source of the prop's own object, unless one is set already.
    void TakeOwnAudio(engine::Ref<engine::AudioSource>& field) {
        if (!field) field = this->template GetComponent<engine::AudioSource>();
    }
    // The clip of the new state on the prop's own source: `onClip` at once when on, `offClip` after `offDelay` s
    // when off (a closing door sounds when its swing shuts).
    void PlayStateClip(engine::AudioSource* source, bool on, const Clip& onClip, const Clip& offClip,
                       float offDelay = 0) {
        if (on) toggles::PlayClip(source, onClip);
        else toggles::PlayClipAfter(this, source, offClip, offDelay);
    }
    // The world sound of the new state.
    static void PlayStateSound(bool on, CustomSoundType onSound, CustomSoundType offSound) {
        toggles::PlayWorldSound(on ? onSound : offSound);
    }
};
