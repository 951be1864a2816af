/*
 * Draws progress by resizing a masked bar over a fill of constant width and moving a number to the
 * bar's end. SetProgressBar does the drawing and switches the fill image on; HideProgressBar
 * switches that image off again.
 */
#include "questions/screens/TovanaProgressBar.h"

#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"

using namespace engine;

void TovanaProgressBar::Reflect(Reflector<TovanaProgressBar>& r) {
    r.Base<MonoBehaviour>();
    r.Field("ProgressContainer", &TovanaProgressBar::ProgressContainer);
    r.Field("ProgressText", &TovanaProgressBar::ProgressText);
    r.Field("ProgressBar", &TovanaProgressBar::ProgressBar);
    r.Field("MaxQuestions", &TovanaProgressBar::MaxQuestions);
    r.Field("ProgressTextStartX", &TovanaProgressBar::ProgressTextStartX);
    r.RequireField("ProgressBar", &TovanaProgressBar::ProgressBar);
    r.RequireField("ProgressText", &TovanaProgressBar::ProgressText);
}

void TovanaProgressBar::SetProgressBar(int progress) {
    // The number is written even if the bar turns out to have no fill and the method stops below.
    if (RectTransform* number = ProgressText.Get())
        if (Text* t = number->GetGameObject()->GetComponent<Text>()) t->SetText(std::to_string(progress));
    RectTransform* bar = ProgressBar.Get();
    if (!bar || bar->GetChildCount() == 0) return;
    auto* fill = dynamic_cast<RectTransform*>(bar->GetChild(0));
    if (!fill) return;
    // For progress 3, MaxQuestions 10 and a fill 200 wide, f is 0.3: the bar becomes 60 wide and
    // the number sits at ProgressTextStartX + 60.
    const float f = float(progress) / float(MaxQuestions);
    // Measured on the fill, because the bar itself still has the width of the last call.
    const Rect full = fill->GetRect();
    bar->SetSizeDelta({f * full.width, full.height});
    if (RectMask2D* mask = bar->GetGameObject()->GetComponent<RectMask2D>()) mask->SetEnabled(true);
    // Brings back the image that HideProgressBar disabled.
    if (Image* image = fill->GetGameObject()->GetComponent<Image>()) image->SetEnabled(true);
    if (RectTransform* number = ProgressText.Get()) {
        const Vector2 at = number->GetAnchoredPosition();
        number->SetAnchoredPosition({ProgressTextStartX + f * full.width, at.y});
    }
    if (GameObject* c = ProgressContainer.Get()) c->SetActive(true);
}

void TovanaProgressBar::HideProgressBar() {
    RectTransform* bar = ProgressBar.Get();
    if (!bar || bar->GetChildCount() == 0) return;
    if (Image* image = bar->GetChild(0)->GetGameObject()->GetComponent<Image>()) image->SetEnabled(false);
}
