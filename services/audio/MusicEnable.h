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
    // The switch as the grown-ups dialog reads and sets it: through the live component when there is one
    // (it also shows or hides the intro music), else the preference alone.
    static bool IsEnabled();
    static void Enable(bool value);

protected:
    // Becomes m_Instance and applies the stored switch.
    void Start() override;
};
