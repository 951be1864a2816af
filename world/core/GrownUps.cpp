/*
 * Finds the dialog's parts by child name, slides its panel in and out, and keeps the music switch
 * in step with the sound setting. Start stores the parts as Refs and attaches the button
 * listeners. ShowDialog changes m_Opened at once, then lets a tween move the panel, or places it
 * directly when it has none. The parts are tested before use, so a missing child leaves out
 * whatever depends on it.
 */
#include "world/core/GrownUps.h"

#include "world/tweens/TweenAnchorPosition.h"

#include "engine/core/PlayerPrefs.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/device/UrlOpener.h"
#include "engine/input/Input.h"

void GrownUps::Reflect(engine::Reflector<GrownUps>& r) {
    r.Base<engine::MonoBehaviour>();
    r.Field("m_Opened", &GrownUps::m_Opened);
    // The two link fields are registered under names that differ from their members, so stored
    // data must use the registered names.
    r.Field("m_FaceBookLink", &GrownUps::m_FaceBookLinkAddress);
    r.Field("m_InstagramLink", &GrownUps::m_InstagramLinkAddress);
    r.Method("ShowDialog", &GrownUps::ShowDialog);
    r.Method("CloseDialog", &GrownUps::CloseDialog);
    r.Method("ToggleMusic", &GrownUps::ToggleMusic);
    r.Method("FacebookLike", &GrownUps::FacebookLike);
    r.Method("InstagramLike", &GrownUps::InstagramLike);
    r.Method("ResizeScroll", &GrownUps::ResizeScroll);
}

// A hook replaces the preference entirely. Without one, a missing key means on, and a stored value
// other than 1 means off.
bool GrownUps::IsMusicEnabled() {
    if (IsMusicEnabledHook) return IsMusicEnabledHook();
    return engine::PlayerPrefs::GetInt("MusicEnabled", 1) == 1;
}

void GrownUps::EnableMusic(bool value) {
    // With a hook set the preference is not written here; keeping the choice is then up to the
    // hook.
    if (EnableMusicHook) return EnableMusicHook(value);
    engine::PlayerPrefs::SetInt("MusicEnabled", value ? 1 : 0);
}

// A 1920 by 1080 screen gives 1920 x 700 / 1080, about 1244. A height of 0 gives 0 instead of a
// division by zero.
float GrownUps::SlideDistance(int screenWidth, int screenHeight) {
    return screenHeight > 0 ? float(screenWidth) * 700.0f / float(screenHeight) : 0.0f;
}

bool GrownUps::ClosedThisFrame() const { return m_ClosedFrame == engine::Time::GetFrameCount(); }

void GrownUps::Start() {
    m_Instance = this;
    engine::Transform* t = GetTransform();
    engine::Transform* panel = t->Find("UI/Panel");
    m_Panel = engine::Ref<engine::RectTransform>(panel ? dynamic_cast<engine::RectTransform*>(panel) : nullptr);
    engine::Transform* column = panel ? panel->Find("Scroll View/SlideContent") : nullptr;
    m_SlideContent = engine::Ref<engine::RectTransform>(column ? dynamic_cast<engine::RectTransform*>(column) : nullptr);
    engine::Transform* back = panel ? panel->Find("Back") : nullptr;
    m_BackButton = engine::Ref<engine::Button>(back ? back->GetGameObject()->GetComponent<engine::Button>() : nullptr);
    if (column)
        for (const char* hidden : {"Instagram", "Facebook", "Footer"})
            if (engine::Transform* h = column->Find(hidden)) h->GetGameObject()->SetActive(false);
    if (engine::Transform* music = column ? column->Find("Settings/ButtonMusicToggle") : nullptr) {
        // The animator and the button are looked up separately on the same object, so either may
        // be absent without losing the other.
        m_MusicAnimator = engine::Ref<engine::Animator>(music->GetGameObject()->GetComponent<engine::Animator>());
        if (engine::Button* b = music->GetGameObject()->GetComponent<engine::Button>())
            b->GetOnClick().AddListener(this, &GrownUps::ToggleMusic);
    }
    if (engine::Button* b = m_BackButton.Get()) b->GetOnClick().AddListener(this, &GrownUps::CloseDialog);
    ApplyText();
}

void GrownUps::Update() {
    if (m_Opened && engine::Input::GetKeyDown(engine::KeyCode::Escape)) ShowDialog(false);
}

void GrownUps::ShowDialog(bool value) {
    // Stamped only when an open dialog closes. Closing one that is already closed must not make
    // ClosedThisFrame claim the back key.
    if (m_Opened && !value) m_ClosedFrame = engine::Time::GetFrameCount();
    m_Opened = value;
    engine::RectTransform* panel = m_Panel.Get();
    if (!panel) return;
    if (value) {
        // Closing switched the panel off, so it has to be on again before it slides.
        panel->GetGameObject()->SetActive(true);
        // Read again at each opening, because EnableMusic is static and may have been called from
        // elsewhere since.
        if (engine::Animator* a = m_MusicAnimator.Get()) a->SetBool("IsOn", IsMusicEnabled());
    }
    const engine::RuntimeSettings& screen = engine::Runtime::Current().Settings();
    const float d = SlideDistance(screen.screenWidth, screen.screenHeight);
    TweenAnchorPosition* tween = panel->GetGameObject()->GetComponent<TweenAnchorPosition>();
    if (!tween) {
        panel->SetAnchoredPosition({value ? 0.0f : d, 0.0f});
        if (!value) panel->GetGameObject()->SetActive(false);
    } else {
        // Both ends are fixed, so reopening during a slide out starts again from the edge and not
        // from where the panel is.
        tween->from = value ? engine::Vector3{d, 0, 0} : engine::Vector3{0, 0, 0};
        tween->to = value ? engine::Vector3{0, 0, 0} : engine::Vector3{d, 0, 0};
        engine::Ref<engine::RectTransform> p(panel);
        // Each call replaces the callback. Opening during a slide out thus drops the pending
        // switch-off, which would otherwise hide the newly opened panel.
        tween->onFinished = [p, value] {
            if (!value)
                if (engine::RectTransform* rt = p.Get()) rt->GetGameObject()->SetActive(false);
        };
        // Rewinding before enabling lets a tween that has already run play again with the new
        // ends.
        tween->Reset();
        tween->SetEnabled(true);
    }
    if (value) Invoke("ResizeScroll", 0.5f);
}

void GrownUps::ToggleMusic() {
    const bool on = !IsMusicEnabled();
    EnableMusic(on);
    // Shows the state just requested, without asking the hook or the preference again.
    if (engine::Animator* a = m_MusicAnimator.Get()) a->SetBool("IsOn", on);
}

void GrownUps::FacebookLike() { engine::device::UrlOpener::OpenURL(m_FaceBookLinkAddress); }
void GrownUps::InstagramLike() { engine::device::UrlOpener::OpenURL(m_InstagramLinkAddress); }

// Invoke takes the method by its name as text, so renaming ResizeScroll means changing this
// string, the one in ShowDialog and the registration.
void GrownUps::ApplyText() { Invoke("ResizeScroll", 0.5f); }

void GrownUps::ResizeScroll() {
    engine::RectTransform* column = m_SlideContent.Get();
    if (!column) return;
    // Adds up the child heights, so rows of 120, 300 and 80 make a column of 500. Children without
    // a RectTransform add nothing, and the width is kept.
    float height = 0;
    for (int i = 0; i < column->GetChildCount(); ++i)
        if (auto* child = dynamic_cast<engine::RectTransform*>(column->GetChild(i))) height += child->GetRect().height;
    engine::Vector2 size = column->GetSizeDelta();
    column->SetSizeDelta({size.x, height});
}

// Statics outlive the dialog; without this a later one would start with the former hooks and
// instance.
void GrownUps::ResetStatics() {
    m_Instance = nullptr;
    IsMusicEnabledHook = nullptr;
    EnableMusicHook = nullptr;
}
