/*
 * Each door flips only its own state and moves only its own tween, but works out the shared
 * collider from both doors' states. OnSceneStart must run before the first tap to supply the audio
 * source.
 */
#include "props/furniture/ShelvesDoubleDoor.h"

#include "world/tweens/UITweener.h"

using namespace engine;

void ShelvesDoubleDoor::Reflect(Reflector<ShelvesDoubleDoor>& r) {
    r.Base<TwoStateToggle<>>();
    r.Field("m_Open", &ShelvesDoubleDoor::m_Open);
    r.Field("m_Coll", &ShelvesDoubleDoor::m_Coll);
    r.Field("m_OtherDoor", &ShelvesDoubleDoor::m_OtherDoor);
    r.Field("m_SoundOpen", &ShelvesDoubleDoor::m_SoundOpen);
    r.Field("m_SoundClose", &ShelvesDoubleDoor::m_SoundClose);
    r.RequireField("m_Coll", &ShelvesDoubleDoor::m_Coll);
    r.RequireField("m_OtherDoor", &ShelvesDoubleDoor::m_OtherDoor);
    r.RequireComponent<UITweener>();
}

void ShelvesDoubleDoor::OnSceneStart() {
    TwoStateToggle::OnSceneStart();
    TakeOwnAudio(m_Audio);
}

void ShelvesDoubleDoor::ActionDown(Vector3 mousePosition) {
    InteractableObject::ActionDown(mousePosition);
    bool open = Flip();
    ShelvesDoubleDoor* other = m_OtherDoor.Get();
    // Closing this door while the other stands open gives false || true, so the compartment stays
    // on. A missing other door counts as closed.
    toggles::SetCollider(m_Coll.Get(), open || (other && other->m_Open));
    toggles::PlayTween(GetComponent<UITweener>(), open);
    PlayStateClip(m_Audio.Get(), open, m_SoundOpen, m_SoundClose, 0.4f);
}
