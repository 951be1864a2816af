#pragma once

#include "engine/ui/Selectable.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/ToolkitEvent.h"

namespace engine {

class Graphic;
class ToggleGroup;

// An on/off switch; a click flips it. In a group, switching one on switches the others off, and the
// last one on cannot be switched off unless the group allows it. Its graphic (the tick) is shown
// only while on.
class Toggle : public Selectable, public IPointerClickHandler {
public:
    static void Reflect(Reflector<Toggle>& r) {
        r.Base<Selectable>();
        r.Field("m_IsOn", &Toggle::isOn_);
        r.Field("m_Group", &Toggle::group_);
        r.Field("graphic", &Toggle::graphic_);
        r.Field("onValueChanged", &Toggle::onValueChanged_);
    }

    bool IsOn() const { return isOn_; }
    // Runs onValueChanged when the value changes.
    void SetIsOn(bool on) { Set(on, true); }
    void SetIsOnWithoutNotify(bool on) { Set(on, false); }
    ToggleGroup* GetGroup() const;
    void SetGroup(ToggleGroup* group);
    Graphic* GetGraphic() const;
    void SetGraphic(Graphic* g);
    ToolkitEvent<bool>& GetOnValueChanged() { return onValueChanged_; }

    void OnPointerClick(PointerEventData& e) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Set(bool on, bool send);
    void ShowGraphic();

    bool isOn_ = false;
    Ref<ToggleGroup> group_;
    Ref<Graphic> graphic_;
    ToolkitEvent<bool> onValueChanged_;
};

}  // namespace engine
