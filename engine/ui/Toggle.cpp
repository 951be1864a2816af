/*
 * Keeps on/off switches and their group in step. Setters and clicks both end in Toggle::Set, which
 * consults the group; the group in turn calls the setters of the other toggles, so these calls
 * nest. A group knows only registered toggles: OnEnable adds them, OnDisable removes them, and
 * registration order decides which one counts as first.
 */
#include "engine/ui/Toggle.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

namespace engine {

ToggleGroup* Toggle::GetGroup() const { return group_.Get(); }

void Toggle::SetGroup(ToggleGroup* group) {
    if (ToggleGroup* old = group_.Get()) old->UnregisterToggle(this);
    group_ = Ref<ToggleGroup>(group);
    // A toggle that is not active yet joins later, in OnEnable.
    if (group && IsActiveAndEnabled()) {
        group->RegisterToggle(this);
        if (isOn_) group->NotifyToggleOn(this);
    }
}

Graphic* Toggle::GetGraphic() const { return graphic_.Get(); }
void Toggle::SetGraphic(Graphic* g) {
    graphic_ = Ref<Graphic>(g);
    ShowGraphic();
}

void Toggle::Set(bool on, bool send) {
    if (on == isOn_) return;
    // The value must change before the group is consulted. When A goes on, the group switches B
    // off, and B's own Set has to find A already on, or B would turn itself back on. B's change
    // event runs before A's.
    isOn_ = on;
    ToggleGroup* g = group_.Get();
    if (g && g->IsActiveAndEnabled() && IsActiveAndEnabled()) {
        if (isOn_ || (!g->AnyTogglesOn() && !g->IsAllowSwitchOff())) {
            isOn_ = true;
            g->NotifyToggleOn(this, send);
        }
        if (!on && isOn_) {
            ShowGraphic();
            return;  // the group kept it on: nothing changed
        }
    }
    ShowGraphic();
    if (send) onValueChanged_.Invoke(isOn_);
}

void Toggle::ShowGraphic() {
    if (Graphic* gr = graphic_.Get()) {
        Color c = gr->GetTintColor();
        c.a = isOn_ ? 1.0f : 0.0f;
        gr->SetTintColor(c);
    }
}

void Toggle::OnPointerClick(PointerEventData& e) {
    if (e.button != InputButton::Left || !IsActiveAndEnabled() || !IsInteractable()) return;
    SetIsOn(!isOn_);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    if (ToggleGroup* g = group_.Get()) {
        g->RegisterToggle(this);
        // When two toggles of one group both start on, the one enabled later stays on.
        if (isOn_) g->NotifyToggleOn(this);
    }
    ShowGraphic();
}

void Toggle::OnDisable() {
    if (ToggleGroup* g = group_.Get()) g->UnregisterToggle(this);
    Selectable::OnDisable();
}

void ToggleGroup::RegisterToggle(Toggle* t) {
    Ref<Toggle> r(t);
    if (std::find(toggles_.begin(), toggles_.end(), r) == toggles_.end()) toggles_.push_back(r);
}

void ToggleGroup::UnregisterToggle(Toggle* t) { std::erase(toggles_, Ref<Toggle>(t)); }

void ToggleGroup::NotifyToggleOn(Toggle* t, bool sendCallback) {
    // Walks a copy, because change listeners may register or unregister toggles during the loop.
    for (const Ref<Toggle>& r : std::vector<Ref<Toggle>>(toggles_)) {
        Toggle* other = r.Get();
        if (!other || other == t) continue;
        if (sendCallback) other->SetIsOn(false);
        else other->SetIsOnWithoutNotify(false);
    }
}

bool ToggleGroup::AnyTogglesOn() const {
    for (const Ref<Toggle>& r : toggles_)
        if (Toggle* t = r.Get(); t && t->IsOn()) return true;
    return false;
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (const Ref<Toggle>& r : toggles_)
        if (Toggle* t = r.Get(); t && t->IsOn()) out.push_back(t);
    return out;
}

Toggle* ToggleGroup::GetFirstActiveToggle() const {
    auto on = ActiveToggles();
    return on.empty() ? nullptr : on.front();
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
    bool old = allowSwitchOff_;
    // With the flag left false, the last toggle still on would find none on in its Set and switch
    // itself back on.
    allowSwitchOff_ = true;
    for (const Ref<Toggle>& r : std::vector<Ref<Toggle>>(toggles_))
        if (Toggle* t = r.Get()) {
            if (sendCallback) t->SetIsOn(false);
            else t->SetIsOnWithoutNotify(false);
        }
    allowSwitchOff_ = old;
}

void ToggleGroup::EnsureValidState() {
    if (allowSwitchOff_ || AnyTogglesOn()) return;
    for (const Ref<Toggle>& r : toggles_)
        if (Toggle* t = r.Get()) {
            // The loop ends right after this call, since listeners it runs may alter toggles_.
            t->SetIsOn(true);
            return;
        }
}

void ToggleGroup::Start() { EnsureValidState(); }

}  // namespace engine
