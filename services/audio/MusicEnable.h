#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

#include <string>

// The music switch of the grown-ups dialog, kept in the preference "MusicEnabled" (1 on, 0 off; absent
// counts as on); the intro music object shows the switch's state.
class MusicEnable : public engine::MonoBehaviour {
public:
    static inline const std::string kMusicEnabledKey = "MusicEnabled";
    static inline engine::Ref<MusicEnable> m_Instance;
    engine::Ref<engine::GameObject> m_MusicIntro;

    static void Reflect(engine::Reflector<MusicEnable>& r) {
        r.Base<engine::MonoBehaviour>();
        r.Field("m_MusicIntro", &MusicEnable::m_MusicIntro);
        r.Method("EnableMusic", &MusicEnable::EnableMusic);
    }

    bool IsMusicEnabled() const;
    // Stores 1 or 0 and shows or hides the intro music object.
    void EnableMusic(bool value);

    static void ResetStatics() { m_Instance = engine::Ref<MusicEnable>(); }

protected:
    // Becomes m_Instance and applies the stored switch.
    void Start() override;
};
