/*
 * Steps through the stations touch by touch and then to off, all driven by one index: -1 is off, 0
 * to kStations - 1 a station. The index picks the clip, the note colour and the lit sprite.
 * OnEnable starts the current station again, while Update pauses and resumes the source as the UI
 * comes and goes.
 */
#include "props/furniture/Radio.h"

#include "engine/core/Transform.h"
#include "props/furniture/TwoStateToggle.h"
#include "world/core/TovanaUI.h"

using namespace engine;

void Radio::Reflect(Reflector<Radio>& r) {
    r.Base<InteractableObject>();
    r.Field("tovanaRadioStatus", &Radio::tovanaRadioStatus);
    r.Field("m_Colors", &Radio::m_Colors);
    r.Field("m_Sounds", &Radio::m_Sounds);
    r.Field("m_SpritesOn", &Radio::m_SpritesOn);
    r.Field("m_SpritesOff", &Radio::m_SpritesOff);
    r.Field("m_Index", &Radio::m_Index);
    // The same index reads all four lists, so each needs an entry for every station.
    r.RequireField("m_Colors", &Radio::m_Colors, kStations);
    r.RequireField("m_Sounds", &Radio::m_Sounds, kStations);
    r.RequireField("m_SpritesOn", &Radio::m_SpritesOn, kStations);
    r.RequireField("m_SpritesOff", &Radio::m_SpritesOff, kStations);
}

AudioSource* Radio::Audio() {
    // The enable step can come before the first frame.
    if (!m_Audio) m_Audio = GetComponent<AudioSource>();
    return m_Audio.Get();
}

void Radio::OnSceneStart() {
    InteractableObject::OnSceneStart();
    m_Audio = GetComponent<AudioSource>();
    if (Transform* notes = GetTransform()->Find("Particle2")) {
        m_Particle = notes->GetGameObject()->GetComponent<ParticleSystem>();
        if (ParticleSystem* p = m_Particle.Get()) m_Particle2 = p->GetEmission();
        SetNotes(false);
    }
}

void Radio::SetNotes(bool on) {
    // The emission handle is set only when a particle system was found, so that is tested first.
    if (m_Particle) m_Particle2.SetEnabled(on);
}

void Radio::PlayStation() {
    // An index of -1 becomes a huge size_t, so the one bounds test refuses it as well.
    size_t i = size_t(m_Index);
    if (i < m_Sounds.size()) toggles::PlayClip(Audio(), m_Sounds[i]);
    SetNotes(true);
}

void Radio::StopMusic() {
    if (AudioSource* a = Audio()) a->Stop();
    SetNotes(false);
}

void Radio::ActionDown(Vector3 mousePosition) {
    toggles::PlayWorldSound(CustomSoundType::RadioClick);
    ++m_Index;
    // If kStations were 3, touches from off would give 0, 1, 2 and then 3, which turns into -1.
    if (m_Index >= kStations) {
        m_Index = -1;
        StopMusic();
    } else {
        PlayStation();
        if (ParticleSystem* p = m_Particle.Get(); p && size_t(m_Index) < m_Colors.size())
            p->GetMain().SetStartColor(m_Colors[size_t(m_Index)]);
    }
    // Off is -1 and equals no i, so every on sprite is hidden and every off sprite shown.
    for (size_t i = 0; i < m_SpritesOn.size(); ++i)
        if (SpriteRenderer* s = m_SpritesOn[i].Get()) s->SetEnabled(int(i) == m_Index);
    for (size_t i = 0; i < m_SpritesOff.size(); ++i)
        if (SpriteRenderer* s = m_SpritesOff[i].Get()) s->SetEnabled(int(i) != m_Index);
    InteractableObject::ActionDown(mousePosition);
}

void Radio::OnEnable() {
    if (m_Index >= 0 && m_Index < kStations) {
        // The station must be started again here, while -1 needs nothing.
        PlayStation();
    } else if (m_Index >= kStations) {
        m_Index = -1;
        StopMusic();
    }
}

void Radio::Update() {
    bool shown = TovanaUI::IsShown();
    // The flag holds what was done last, so the source is paused or resumed once per change and
    // not every frame.
    if (shown && tovanaRadioStatus) {
        if (AudioSource* a = m_Audio.Get()) a->Pause();
        tovanaRadioStatus = false;
    } else if (!shown && !tovanaRadioStatus) {
        if (AudioSource* a = m_Audio.Get()) a->UnPause();
        tovanaRadioStatus = true;
    }
}
