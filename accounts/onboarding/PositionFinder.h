#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <string>

// An item of the portrait age wheel: its text grows at the wheel's centre (within 40 of the first selector
// mark), and while centred it answers the continue button by storing its age, the grade derived from it and
// the age as the plan's grade label.
class PositionFinder : public engine::MonoBehaviour {
public:
    static constexpr float kCentreBand = 40.0f;

    engine::Ref<engine::Button> myBtn;
    engine::Ref<engine::Text> m_Text;
    float selectorPos1 = 0, selectorPos2 = 0, selectorPos3 = 0;
    float y = 0;
    int initialFont = 100;
    int midFont = 75;
    int selectedFont = 60;
    int currentAge = 0;

    static void Reflect(engine::Reflector<PositionFinder>& r);

    void OnAgeClick();
    static void SaveAge(const std::string& ageString);
    void SetDefaultAge(const std::string& defaultAge);
    // One step of the centre test at height `height` (the physics step runs it with the item's height).
    void Place(float height);
    bool IsCentred() const { return listening_; }

protected:
    void OnEnable() override;
    void FixedUpdate() override;
    void OnDisable() override;

private:
    engine::Button* ContinueButton() const;
    bool listening_ = false;
};
