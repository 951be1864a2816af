#pragma once

#include "engine/core/Color.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflect.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// One cell of an answer grid: a checkerboard of remote colours (even cells dark with light text, odd cells
// light with dark text), a highlight while selected, and right and wrong looks.
class GridOptionUI : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Image> bgImg;
    engine::Ref<engine::Image> highlightImg;
    engine::Ref<engine::Text> text;
    float scaleVal = 0.9f;
    float duration = 0.5f;
    engine::Color bgColorEven, bgColorOdd;
    engine::Color fontColorEven, fontColorOdd;
    engine::Color highlightColor;
    engine::Color bgColorCorrectAns, bgColorWrongAns;
    bool isSelected = false;

    static void Reflect(engine::Reflector<GridOptionUI>& r);

    // Unselected; for a subject other than Math the scene's look stays.
    void SetOptionUI(bool isEven, bool isMath);
    void InitialiseColors();
    void ShowSelection(bool val);
    // The right-answer background and an endless highlight pulse.
    void ShowCorrectAns();
    void AnimateHighlight();
    void ShowWrongAns();
    bool IsSelected() const { return isSelected; }
};
