#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflect.h"
#include "engine/ui/RectTransform.h"

// A horizontal bar with a moving number: the questions already answered towards a coin pack.
class TovanaProgressBar : public engine::MonoBehaviour {
public:
    engine::Ref<engine::GameObject> ProgressContainer;
    engine::Ref<engine::RectTransform> ProgressText;
    engine::Ref<engine::RectTransform> ProgressBar;  // its first child is the full-width fill
    int MaxQuestions = 0;
    float ProgressTextStartX = 0.0f;

    static void Reflect(engine::Reflector<TovanaProgressBar>& r);

    // The bar at progress / MaxQuestions of its fill's width, the number at the bar's end; a MaxQuestions of
    // 0 is outside the contract.
    void SetProgressBar(int progress);
    // Only the fill goes; container, number and size stay.
    void HideProgressBar();
};
