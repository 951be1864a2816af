/*
 * Keeps the music switch in the preferences and mirrors it on the intro music object; a change
 * made through the static Enable before Start has run is only stored, and Start applies it later.
 */
#include "services/audio/MusicEnable.h"

#include "engine/core/PlayerPrefs.h"

bool MusicEnable::IsMusicEnabled() const { return engine::PlayerPrefs::GetInt(kMusicEnabledKey, 1) == 1; }

void MusicEnable::EnableMusic(bool value) {
    engine::PlayerPrefs::SetInt(kMusicEnabledKey, value ? 1 : 0);
    if (engine::GameObject* music = m_MusicIntro.Get()) music->SetActive(value);
}

void MusicEnable::Start() {
    m_Instance = engine::Ref<MusicEnable>(this);
    // Reading and writing back also stores the default: with no key yet, 1 is written and the
    // music object is shown.
    EnableMusic(IsMusicEnabled());
}

bool MusicEnable::IsEnabled() {
    if (MusicEnable* music = m_Instance.Get()) return music->IsMusicEnabled();
    return engine::PlayerPrefs::GetInt(kMusicEnabledKey, 1) == 1;
}

void MusicEnable::Enable(bool value) {
    if (MusicEnable* music = m_Instance.Get()) return music->EnableMusic(value);
    engine::PlayerPrefs::SetInt(kMusicEnabledKey, value ? 1 : 0);
}
