#pragma once

#include "engine/animation/Animator.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflect.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

#include <functional>
#include <string>

// The title screen's grown-ups dialog: a panel that slides in from the right edge (screen width x 700 / screen
// height anchored units) with a scrollable column (settings with a music switch, information, links) and slides
// out on its back button or the device's back key. m_Opened follows the calls, not the slide, so the title's
// back-key handling can tell the dialog is open. The links stay hidden: they would leave the app ungated.
class GrownUps : public engine::MonoBehaviour {
public:
    // The music switch's state, filled by the platform audio (the "MusicEnabled" preference, default 1,
    // while it is not).
    static inline std::function<bool()> IsMusicEnabledHook;
    static inline std::function<void(bool)> EnableMusicHook;

    // Set by the dialog on its own first frame; null until then, so readers test it first.
    static inline engine::Ref<GrownUps> m_Instance;
    bool m_Opened = false;
    engine::Ref<engine::RectTransform> m_Panel;
    engine::Ref<engine::RectTransform> m_SlideContent;
    engine::Ref<engine::Button> m_BackButton;
    engine::Ref<engine::Animator> m_MusicAnimator;
    std::string m_FaceBookLinkAddress = "https://www.tovana.example/social";
    std::string m_InstagramLinkAddress = "https://www.tovana.example/photos";

    static void Reflect(engine::Reflector<GrownUps>& r);

    const std::string& m_FaceBookLink() const { return m_FaceBookLinkAddress; }
    const std::string& m_InstagramLink() const { return m_InstagramLinkAddress; }
    virtual void ShowDialog(bool value);
    void CloseDialog() { ShowDialog(false); }
    void ToggleMusic();
    void FacebookLike();
    void InstagramLike();
    void ApplyText();
    void ResizeScroll();
    // Whether the dialog was closed during the current frame (the back key then belongs to it).
    bool ClosedThisFrame() const;
    // The slide distance for a screen: width x 700 / height.
    static float SlideDistance(int screenWidth, int screenHeight);

    static bool IsMusicEnabled();
    static void EnableMusic(bool value);

    static void ResetStatics();

protected:
    void Start() override;
    void Update() override;

private:
    int m_ClosedFrame = -1;
};
