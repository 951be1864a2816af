/*
 * Snaps a scroll bar to evenly spaced entries and reports the first scroll after a hold.
 * FixedUpdate records the bar's value in scroll_pos while a pointer is held, then eases the bar to
 * the entry whose span contains it. setDefaultAge writes the same scroll_pos, so the entry it
 * places also becomes the snap target. Pointerdown and HasFired link the fixed step to the change
 * listener.
 */
#include "services/uikit/TovanaScrollSnap.h"

#include "engine/core/Debug.h"
#include "engine/core/Mathf.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/ui/Scrollbar.h"

#include <cstdio>

using namespace engine;

namespace {
Scrollbar* BarOf(const Ref<GameObject>& go) {
    GameObject* g = go.Get();
    return g ? g->GetComponent<Scrollbar>() : nullptr;
}

std::string ShortText(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.7g", double(v));
    return buf;
}

bool PrimaryPointerHeld() { return Input::GetTouchCount() > 0 || Input::GetMouseButton(0); }
}  // namespace

void TovanaScrollSnap::Reflect(Reflector<TovanaScrollSnap>& r) {
    r.Base<MonoBehaviour>();
    r.Field("scrollbar", &TovanaScrollSnap::scrollbar);
    r.Field("scroll_pos", &TovanaScrollSnap::scroll_pos);
    r.Field("defaultAge", &TovanaScrollSnap::defaultAge);
    r.Method("setDefaultAge", &TovanaScrollSnap::setDefaultAge);
    r.Method("OnSelectAgeValChanged", &TovanaScrollSnap::OnSelectAgeValChanged);
}

// With fewer than two entries the spacing 1 / (n - 1) has no meaning: one entry sits at 0.
void TovanaScrollSnap::ComputePositions() {
    const int n = GetTransform()->GetChildCount();
    pos.assign(size_t(n), 0.0f);
    if (n < 2) return;
    const float a = 1.0f / float(n - 1);
    // Five children give a = 0.25 and positions 0, 0.25, 0.5, 0.75 and 1.
    for (int i = 0; i < n; ++i) pos[size_t(i)] = float(i) * a;
}

void TovanaScrollSnap::setDefaultAge(int age) {
    Transform* t = GetTransform();
    const int n = t->GetChildCount();
    ComputePositions();
    Scrollbar* bar = BarOf(scrollbar);
    if (n > 0) {
        // Landscape too: a wheel left on its first entry would show, and on continue store, another age than
        // the one its page names.
        int index = 0;
        if (AgeOfEntry) {
            for (int i = 0; i < n; ++i) {
                if (AgeOfEntry(t->GetChild(i)->GetGameObject()) == age) {
                    index = i;
                    break;
                }
            }
        }
        // Bar values run against child order here: with five children, index 1 gives 1 - 0.25 =
        // 0.75.
        scroll_pos = 1.0f - pos[size_t(index)];
        Debug::Log(ShortText(scroll_pos));
        if (bar) bar->SetValue(scroll_pos);
    }
    // Added after SetValue, so the listener added by this call does not hear its own placement.
    if (bar) bar->GetOnValueChanged().AddListener(this, &TovanaScrollSnap::OnSelectAgeValChanged);
}

void TovanaScrollSnap::OnSelectAgeValChanged(float) {
    if (!Pointerdown || HasFired) return;
    Debug::Log("Scroll value chnaged");
    // Both flags change before the callback, so a value change made inside it returns early.
    Pointerdown = false;
    HasFired = true;
    if (OnBoardingEvents) OnBoardingEvents(kScrolledEvent);
}

void TovanaScrollSnap::FixedUpdate() {
    ComputePositions();
    Scrollbar* bar = BarOf(scrollbar);
    if (!bar) return;
    if (PrimaryPointerHeld()) {
        scroll_pos = bar->GetValue();
        Pointerdown = true;
        return;
    }
    if (pos.size() < 2) return;
    // With five entries half is 0.125, so a release at 0.6 lies between 0.375 and 0.625 and heads
    // for 0.5; the first step brings the bar to 0.59.
    const float half = 0.5f / float(pos.size() - 1);
    for (float p : pos) {
        if (p - half < scroll_pos && scroll_pos < p + half) bar->SetValue(Mathf::Lerp(bar->GetValue(), p, kEase));
    }
}

void TovanaScrollSnap::OnDisable() {
    Pointerdown = false;
    HasFired = false;
}
