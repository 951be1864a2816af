// The drinks machine's run button.

#include "props/service/DrinksMashineButton.h"

#include "world/core/App.h"

#include <vector>

using namespace engine;

void DrinksMashineButton::Reflect(Reflector<DrinksMashineButton>& r) {
    r.Base<InteractableObject>();
    r.Field("m_Particle", &DrinksMashineButton::m_Particle);
    r.Field("m_SoundRun", &DrinksMashineButton::m_SoundRun);
    r.RequireField("m_Particle", &DrinksMashineButton::m_Particle);
}

void DrinksMashineButton::ActionClick(Vector3 mousePosition) {
    InteractableObject::ActionClick(mousePosition);
    StartCoroutine(EnableParticles());
}

// Every click starts its own run with its own sound object. The sound is also kept in m_RunSounds,
// because OnDisable stops the coroutine and the line after the wait is then not reached.
Sequence DrinksMashineButton::EnableParticles() {
    if (ParticleSystem* p = m_Particle.Get()) p->GetEmission().SetEnabled(true);
    App* app = App::_Instance.Get();
    SoundManager* s = app ? app->m_Sounds.Get() : nullptr;
    Ref<GameObject> sound(s ? s->CreateAudioShot(m_SoundRun) : nullptr);
    m_RunSounds.push_back(sound);
    co_await WaitForSeconds(kRunTime);
    Stop(sound.Get());
}

void DrinksMashineButton::Stop(GameObject* sound) {
    // Entries whose object has already gone are cleared out along with this run's sound.
    std::erase_if(m_RunSounds, [sound](const Ref<GameObject>& g) { return !g.Get() || g.Get() == sound; });
    if (sound) Destroy(sound);
    if (ParticleSystem* p = m_Particle.Get()) p->GetEmission().SetEnabled(false);
}

void DrinksMashineButton::OnDisable() {
    StopAllCoroutines();
    // Stop erases from m_RunSounds, so the loop walks a list moved out of it; looping over the
    // member itself would break the iteration.
    std::vector<Ref<GameObject>> cut = std::move(m_RunSounds);
    m_RunSounds.clear();
    for (const Ref<GameObject>& g : cut) Stop(g.Get());
    // Switches the particles off even when the list was empty.
    Stop(nullptr);
}
