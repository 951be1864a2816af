#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

// The landscape age item: the same centre test with fixed sizes and its own marks. Coming to the centre it
// shows its age in the age text; while centred it answers the continue button by showing its age and storing
// it as the portrait item does.
class PositionFinderLandscape : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Button> myBtn;
    engine::Ref<engine::Text> m_Text;
    float selectorPos1 = 0, selectorPos2 = 0, selectorPos3 = 0;
    float y = 0;
    int currentAge = 0;  // set by the age panel; the wheel finds the default age by it
    engine::Ref<engine::GameObject> Selector1, Selector2, Selector3;
    engine::Ref<engine::Button> continueAge;
    engine::Ref<engine::Text> ageContainer;

    static void Reflect(engine::Reflector<PositionFinderLandscape>& r);
    void OnAgeClick();
    void Place(float height);

protected:
    void Start() override;
    void FixedUpdate() override;

private:
    bool listening_ = false;
    bool started_ = false;
};
