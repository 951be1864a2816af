#pragma once
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Sequence.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

// The parental gate's puzzle: two trees grown by two sliders (100 = a full-size tree) and an instruction.
// Slider 1 is judged against the second target and slider 2 against the first; a slider stands on its
// target within 3.0 either way. When both stand at once the sliders lock, and 0.5 s plus the close
// animation later the success event is raised, once. The close control raises the failure event after the
// close animation. The panel knows nothing of its caller.
class TovanaParentalLock : public engine::MonoBehaviour {
public:
    static constexpr float kMatchWindow = 3.0f;
    static constexpr float kStartValue = 25.0f;

    engine::Event<> isAuthorizedNotBool;
    engine::Event<> isFailedNotBool;
    engine::Ref<engine::Slider> _slider1;
    engine::Ref<engine::Slider> _slider2;
    engine::Ref<engine::GameObject> tree1;
    engine::Ref<engine::GameObject> tree2;
    engine::Ref<engine::GameObject> TouchBlocker;
    engine::Ref<engine::Text> lockedText;
    engine::Ref<engine::Button> closeButton;
    float tree1_SlideVal = 0.0f;  // the first target
    float tree2_SlideVal = 0.0f;  // the second target
    bool slide_1 = false;
    bool slide_2 = false;
    bool Slided = false;
    bool Slided2 = false;

    static void Reflect(engine::Reflector<TovanaParentalLock>& r);

    void SetSliderValue(float tree1Target, float tree2Target, const std::string& data);
    void SetSlider1Value(int i) { tree1_SlideVal = float(i); }
    void SetSlider2Value(int i) { tree2_SlideVal = float(i); }
    // Tree updates, bound to the sliders' value changes (a null slider means the panel's own).
    void OnTree1ValueChange(engine::Slider* slider);
    void OnTree2ValueChange(engine::Slider* slider);
    void Silder1ValChanged(float);
    void Silder2ValChanged(float);
    void checkForParentalCompletion();
    engine::Sequence ClosePanel();
    void OnClickClose(bool val);
    void SetNextScreen(engine::GameObject*, std::function<void()> action) { if (action) action(); }
    void SetPreviousScreen(engine::GameObject*, std::function<void()> action) { if (action) action(); }

protected:
    void OnEnable() override;

private:
    void PlayClose(std::function<void()> done);
    void SetInteractable(bool on);
    bool solved_ = false;
};
