/*
 * A tap flips the stored state once, and the value Flip returns then drives both colliders, the
 * tween and the sound, so these agree within one tap. OnSceneStart has to come first, as it fills
 * the audio source that the tap plays on.
 */
#include "props/furniture/ShelvesDoorTwoColl.h"

#include "world/tweens/UITweener.h"

using namespace engine;

void ShelvesDoorTwoColl::Reflect(Reflector<ShelvesDoorTwoColl>& r) {
    r.Base<TwoStateToggle<>>();
    r.Field("m_Open", &ShelvesDoorTwoColl::m_Open);
    r.Field("m_Coll1", &ShelvesDoorTwoColl::m_Coll1);
    r.Field("m_Coll2", &ShelvesDoorTwoColl::m_Coll2);
    r.Field("m_SoundOpen", &ShelvesDoorTwoColl::m_SoundOpen);
    r.Field("m_SoundClose", &ShelvesDoorTwoColl::m_SoundClose);
    r.RequireField("m_Coll1", &ShelvesDoorTwoColl::m_Coll1);
    r.RequireField("m_Coll2", &ShelvesDoorTwoColl::m_Coll2);
    r.RequireComponent<UITweener>();
}

void ShelvesDoorTwoColl::OnSceneStart() {
    TwoStateToggle::OnSceneStart();
    TakeOwnAudio(m_Audio);
}

void ShelvesDoorTwoColl::ActionDown(Vector3 mousePosition) {
    InteractableObject::ActionDown(mousePosition);
    bool open = Flip();
    toggles::SetCollider(m_Coll1.Get(), open);
    toggles::SetCollider(m_Coll2.Get(), open);
    // The state is passed as the tween's direction, so a tap in mid-swing turns the door back.
    toggles::PlayTween(GetComponent<UITweener>(), open);
    PlayStateClip(m_Audio.Get(), open, m_SoundOpen, m_SoundClose, 0.4f);
}
