/*
 * Draws the underline as a thin image stretched between two character positions of the label's
 * cached text layout. Start builds the child object once and keeps references to it; Update then
 * moves and resizes it on each frame, doing nothing while the label or line is gone or the layout
 * holds too few characters.
 */
#include "services/localisation/Underline.h"

#include "engine/core/Debug.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/TextGenerator.h"

#include <cmath>

using namespace engine;

namespace {
// Counts code points, not bytes, so an accented letter stored as two UTF-8 bytes counts once.
int CharacterCount(const Text& t) { return static_cast<int>(TextGenerator::SplitCodePoints(t.GetText()).size()); }
}  // namespace

void Underline::Start() {
    Text* label = GetGameObject()->GetComponent<Text>();
    RectTransform* rect = GetGameObject()->GetComponent<RectTransform>();
    text = label;
    textRectTransform = rect;
    if (!label || !rect) {
        Debug::LogWarning("Underline needs a text element and its rectangle");
        return;
    }
    GameObject* line = GameObject::Create("Underline");
    auto* lineRect = line->AddComponent<RectTransform>();
    line->GetTransform()->SetParent(GetTransform(), false);
    auto* image = line->AddComponent<Image>();
    image->SetColor(label->GetColor());
    // Both anchors meet at the label's pivot, so the line does not stretch with the label and its
    // size delta is its whole size.
    lineRect->SetAnchorMin(rect->GetPivot());
    lineRect->SetAnchorMax(rect->GetPivot());
    lineObject = line;
    lineImage = image;
    lineRectTransform = lineRect;
    underlineStart = 0;
    underlineEnd = CharacterCount(*label);
}

void Underline::Update() {
    try {
        Text* label = text.Get();
        RectTransform* lineRect = lineRectTransform.Get();
        if (!label || !lineRect) return;
        const TextGenerator& layout = label->GetCachedTextGenerator();
        if (!(underlineStart < underlineEnd && underlineEnd < layout.characterCount())) return;
        underlineStart = 0;
        underlineEnd = CharacterCount(*label);
        // underlineEnd is itself used as an index below, so a text of 5 code points needs at least
        // 6 laid-out entries.
        if (layout.lineCount() < 1 || underlineEnd >= layout.characterCount()) return;
        const float h = layout.lines()[0].height;
        const Canvas* canvas = label->GetCanvas();
        const float s = 1.0f / (canvas ? canvas->GetScaleFactor() : 1.0f);
        const Vector2 a = layout.characters()[size_t(underlineStart)].cursorPos;
        const Vector2 b = layout.characters()[size_t(underlineEnd)].cursorPos;
        // With s = 0.5, a = (0, 10), b.x = 200 and h = 40, the line is centred at (50, -15) and is
        // 100 wide.
        lineRect->SetAnchoredPosition({s * (a.x + b.x) / 2.0f, s * (a.y - h)});
        lineRect->SetSizeDelta({s * std::fabs(a.x - b.x), h / 10.0f});
    } catch (const std::exception& e) {
        Debug::Log(e.what());
    }
}
