/*
 * Cycles through child logos with a two-part slide. Start rebuilds the list in child order, so
 * m_Index is a child index, and it must run before SwitchLogo has anything to switch. The
 * chooser's own position is the resting place of the shown logo.
 */
#include "props/beauty/ClothesMashineLogos.h"

#include "world/tweens/TweenPosition.h"
#include "world/tweens/TweenUVOffset.h"

using namespace engine;

void ClothesMashineLogos::Reflect(Reflector<ClothesMashineLogos>& r) {
    r.Field("m_Index", &ClothesMashineLogos::m_Index);
    r.Field("m_Logos", &ClothesMashineLogos::m_Logos);
    r.Field("m_Shirts", &ClothesMashineLogos::m_Shirts);
    r.Method("SwitchLogo", &ClothesMashineLogos::SwitchLogo);
    r.Check([](const ClothesMashineLogos& c) -> std::string {
        return c.GetTransform()->GetChildCount() > 0 ? "" : "needs at least one logo child";
    });
}

void ClothesMashineLogos::Start() {
    m_Logos.clear();
    Transform* t = GetTransform();
    for (int i = 0; i < t->GetChildCount(); ++i) m_Logos.emplace_back(t->GetChild(i)->GetGameObject());
    if (Transform* parent = t->GetParent()) m_Shirts = parent->Find("Shirts");
}

void ClothesMashineLogos::SwitchLogo(int step) {
    const int count = int(m_Logos.size());
    if (count == 0) return;
    const Vector3 home = GetTransform()->GetPosition();
    // m_Index is a reflected field and may lie outside the list, so it is wrapped before use: 5
    // with four logos reads entry 1.
    if (GameObject* old = m_Logos[size_t(((m_Index % count) + count) % count)].Get()) {
        Vector3 out = old->GetTransform()->GetPosition() + Vector3{float(step) * kSlideDistance, 0, 0};
        Ref<GameObject> leaving(old);
        // The old logo is hidden only when its slide ends, through a Ref in case it is gone by
        // then.
        TweenPosition::Begin(old, kSlideSeconds, out, home, [leaving] {
            if (GameObject* g = leaving.Get()) g->SetActive(false);
        }, UITweener::Method::Linear);
    }
    // The % operator keeps the sign in C++, hence the added count: index 0, step -1 and four logos
    // give -1, then 3.
    m_Index = ((m_Index + step) % count + count) % count;
    // The shirts scroll for 0.28 s, the length of both logo slides together.
    if (Transform* shirts = m_Shirts.Get()) TweenUVOffset::Begin(shirts->GetGameObject(), 2 * kSlideSeconds, step > 0 ? -1.0f : 1.0f, 0.0f);
    if (GameObject* next = m_Logos[size_t(m_Index)].Get()) {
        next->SetActive(true);
        Vector3 in = home + Vector3{float(step) * -kSlideDistance, 0, 0};
        // Placed at its entry point at once, since its tween waits 0.14 s for the old logo to
        // leave.
        next->GetTransform()->SetPosition(in);
        TweenPosition::Begin(next, kSlideSeconds, kSlideSeconds, home, in, nullptr, UITweener::Method::Linear);
    }
}
