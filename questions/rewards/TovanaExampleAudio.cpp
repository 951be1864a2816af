/*
 * Ties an audio source to the interface's toggle event: Start subscribes HandleAudio, which plays
 * on true and stops on false. Reflect also exposes playing and stopping by name, so they can be
 * used without the event.
 */
#include "questions/rewards/TovanaExampleAudio.h"

#include "world/core/TovanaUI.h"

#include "engine/core/Debug.h"

using namespace engine;

void TovanaExampleAudio::Reflect(Reflector<TovanaExampleAudio>& r) {
    r.Base<MonoBehaviour>();
    r.Field("audioSource", &TovanaExampleAudio::audioSource);
    r.Method("PlayAudio", &TovanaExampleAudio::PlayAudio);
    r.Method("StopAudio", &TovanaExampleAudio::StopAudio);
}

void TovanaExampleAudio::Start() {
    // Looked up once: without an interface at this point no subscription is made.
    if (TovanaUI* ui = TovanaUI::Instance.Get())
        ui->UIToggleEvent.Add(Ref<TovanaExampleAudio>(this), &TovanaExampleAudio::HandleAudio);
}

void TovanaExampleAudio::HandleAudio(bool val) {
    if (val) PlayAudio();
    else StopAudio();
}

void TovanaExampleAudio::PlayAudio() {
    Debug::Log("Play Audio");
    if (AudioSource* s = audioSource.Get()) s->Play();
}

void TovanaExampleAudio::StopAudio() {
    Debug::Log("Audio Stopped");
    if (AudioSource* s = audioSource.Get()) s->Stop();
}
