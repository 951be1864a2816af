// Bodies of the touch-sound components and the distance and UI-flag audio helpers.
#include "engine/core/Mathf.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "world/core/App.h"
#include "world/core/AudioController.h"
#include "world/core/LoopSoundWhileDragging.h"
#include "world/core/MuteAudio.h"
#include "world/core/SoundDownObject.h"
#include "world/core/SoundOnClick.h"
#include "world/core/TovanaUI.h"

#include <cmath>

using namespace engine;

// A missing app or sound manager skips only the sound; the base touch-down still runs.
void SoundDownObject::ActionDown(Vector3 mousePosition) {
    if (App* app = App::_Instance.Get())
        if (SoundManager* s = app->m_Sounds.Get()) s->PlayOneShot(m_Sound);
    InteractableObject::ActionDown(mousePosition);
}

void SoundOnClick::ActionDown(Vector3 mousePosition) {
    InteractableObject::ActionDown(mousePosition);
    AudioSource* a = m_Audio.Get();
    // The empty check must come before the pick, whose upper bound would otherwise be -1.
    if (!a || m_Sounds.empty()) return;
    a->SetClip(m_Sounds[size_t(Random::Range(0, int(m_Sounds.size()) - 1))]);
    a->Play();
}

void LoopSoundWhileDragging::ActionDown(Vector3 mousePosition) {
    InteractableObject::ActionDown(mousePosition);
    if (AudioSource* a = m_Audio.Get()) a->SetEnabled(true);
}

void LoopSoundWhileDragging::ActionStay(Vector3 mousePosition) {
    InteractableObject::ActionStay(mousePosition);
    Vector3 p = GetTransform()->GetPosition();
    float dt = Time::GetDeltaTime();
    // A frame with zero delta time counts as standing still, which avoids a division by zero.
    float speed = dt > 0 ? Vector3::Distance(p, m_LastPosition) / dt : 0.0f;
    float target = std::min(speed / 10.0f, 1.0f);
    // Covers half of the remaining gap on each call, so the volume glides instead of jumping. At a
    // steady speed of 5 the target is 0.5, and from 0 the volume goes 0.25, 0.375, 0.4375. Speeds
    // of 10 and above aim at 1.
    m_SoundVolume = m_SoundVolume + (target - m_SoundVolume) * 0.5f;
    if (AudioSource* a = m_Audio.Get()) a->SetVolume(m_SoundVolume);
    m_LastPosition = p;
}

void LoopSoundWhileDragging::ActionUp(Vector3 mousePosition) {
    InteractableObject::ActionUp(mousePosition);
    if (AudioSource* a = m_Audio.Get()) a->SetEnabled(false);
}

float AudioController::VolumeAt(float d, float maxVolume) {
    if (d < 5.0f) return maxVolume;
    // Falls linearly from full at distance 5 to silent at 15 and beyond: at 10 the factor is 1 - 5
    // / 10, half of maxVolume.
    return (1.0f - (Mathf::Clamp(d, 5.0f, 15.0f) - 5.0f) / 10.0f) * maxVolume;
}

void AudioController::Start() {
    if (Camera* main = Camera::GetMain()) m_Camera = main->GetTransform();
    m_Source = GetComponent<AudioSource>();
}

void AudioController::Update() {
    AudioSource* s = m_Source.Get();
    if (!s || !s->IsPlaying()) return;
    if (TovanaUI::IsShown()) {
        // Only the volume drops here; the source plays on, and a later Update with the UI down
        // sets the volume by distance again.
        s->SetVolume(0);
        return;
    }
    Transform* cam = m_Camera.Get();
    if (!cam) return;
    Vector3 a = cam->GetPosition(), b = GetTransform()->GetPosition();
    // Depth is left out, since z serves as drawing order and would distort the distance.
    float d = std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y));
    s->SetVolume(VolumeAt(d, m_MaxVolume));
}

void MuteAudio::Start() {
    getAudio.clear();
    for (AudioSource* s : GetComponents<AudioSource>()) getAudio.emplace_back(s);
    // True means the next change to act on is a pause. Copying the flag makes the first Update act
    // in either case: with the UI shown it pauses and stores false, with the UI hidden it unpauses
    // and stores true. After that, only a change of the flag does anything.
    tovanaStatus = TovanaUI::IsShown();
}

void MuteAudio::Update() {
    bool shown = TovanaUI::IsShown();
    if (!shown && !tovanaStatus) {
        for (auto& ref : getAudio)
            if (AudioSource* s = ref.Get()) s->UnPause();
        tovanaStatus = true;
    } else if (shown && tovanaStatus) {
        for (auto& ref : getAudio)
            if (AudioSource* s = ref.Get()) s->Pause();
        tovanaStatus = false;
    }
}
