#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

#include <vector>

namespace engine {

class Toggle;

// Keeps at most one of its toggles on; unless switching off is allowed, one stays on.
class ToggleGroup : public MonoBehaviour {
public:
    static void Reflect(Reflector<ToggleGroup>& r) {
        r.Base<MonoBehaviour>();
        r.Field("m_AllowSwitchOff", &ToggleGroup::allowSwitchOff_);
    }

    bool IsAllowSwitchOff() const { return allowSwitchOff_; }
    void SetAllowSwitchOff(bool v) { allowSwitchOff_ = v; }
    void RegisterToggle(Toggle* t);
    void UnregisterToggle(Toggle* t);
    // Switches every other toggle off (their change events run when `sendCallback`).
    void NotifyToggleOn(Toggle* t, bool sendCallback = true);
    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    Toggle* GetFirstActiveToggle() const;
    void SetAllTogglesOff(bool sendCallback = true);
    // With switching off refused and none on, switches the first toggle on.
    void EnsureValidState();

protected:
    void Start() override;

private:
    bool allowSwitchOff_ = false;
    std::vector<Ref<Toggle>> toggles_;
};

}  // namespace engine
