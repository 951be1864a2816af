#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

// Draws a line under its label: a child "Underline" with an image in the text's colour, laid out from the
// label's character positions every frame.
class Underline : public engine::MonoBehaviour {
public:
    int underlineStart = 0;  // first character underlined
    int underlineEnd = 0;    // the character after the last one underlined
    engine::Ref<engine::Text> text;
    engine::Ref<engine::RectTransform> textRectTransform;
    engine::Ref<engine::GameObject> lineObject;
    engine::Ref<engine::Image> lineImage;
    engine::Ref<engine::RectTransform> lineRectTransform;

    static void Reflect(engine::Reflector<Underline>& r) {
        r.Base<engine::MonoBehaviour>();
        r.Field("underlineStart", &Underline::underlineStart);
        r.Field("underlineEnd", &Underline::underlineEnd);
    }

protected:
    void Start() override;
    void Update() override;
};
