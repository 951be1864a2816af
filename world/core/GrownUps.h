#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflect.h"
#include "engine/core/Time.h"

// What the world reads of the grown-ups dialog: whether it is open. The dialog itself belongs to the parental
// area, which derives from this class; the world only reads m_Opened through m_Instance.
class GrownUps : public engine::MonoBehaviour {
public:
    // Set by the dialog on its own first frame; null until then, so readers test it first.
    static inline engine::Ref<GrownUps> m_Instance;
    bool m_Opened = false;

    static void Reflect(engine::Reflector<GrownUps>& r) {
        r.Base<engine::MonoBehaviour>();
        r.Field("m_Opened", &GrownUps::m_Opened);
    }

    virtual void ShowDialog(bool value) {
        if (m_Opened && !value) m_ClosedFrame = engine::Time::GetFrameCount();
        m_Opened = value;
    }
    // Whether the dialog was closed during the current frame (the back key then belongs to it).
    bool ClosedThisFrame() const { return m_ClosedFrame == engine::Time::GetFrameCount(); }
    void CloseDialog() { ShowDialog(false); }

    static void ResetStatics() { m_Instance = nullptr; }

protected:
    void Start() override { m_Instance = this; }

private:
    int m_ClosedFrame = -1;
};
