/*
 * Keeps the pens, the chosen colour and the options' plain texts for the colouring templates, and
 * runs their closing sequence. PensUnfit must pass before FillPens loads a question; SetColor then
 * picks a pen, and ColourSlot builds the option text through the subclass's Coloured. For closing,
 * the caller zeroes closebutton, calls CloseSlots and ClosePens, and passes a delay based on the
 * resulting count to ShrinkAnswerArea, which completes the session.
 */
#include "templates/color/ColourPenTemplate.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextGenerator.h"

using namespace engine;
using Tovana::Tween::Utility::TweenPanel;

namespace {
constexpr float kPenScaleSeconds = 0.2f;
constexpr float kPenChosenScale = 1.2f;
constexpr float kAreaSeconds = 0.3f;
// Lives as long as the program, because PlainText returns a reference to it for an index out of
// range.
const std::string kNoText;
}  // namespace

void ColourPenTemplate::Reflect(Reflector<ColourPenTemplate>& r) {
    r.Base<ButtonTemplate>();
    r.Field("colorButtons", &ColourPenTemplate::colorButtons);
    r.Field("colorButtonsText", &ColourPenTemplate::colorButtonsText);
    r.Method("SetColor", &ColourPenTemplate::SetColor);
    r.RequireField("colorButtons", &ColourPenTemplate::colorButtons);
    r.Check([](const ColourPenTemplate& t) -> std::string {
        if (t.colorButtonsText.size() != t.colorButtons.size()) return "every pen needs its label";
        return "";
    });
}

void ColourPenTemplate::SetColor(int colorIndex) {
    if (!CanChooseColor() || session_.IsComplete()) return;
    // colorsofButton is empty between ResetPens and FillPens, so pens tapped in that time are
    // ignored.
    if (colorIndex < 0 || colorIndex >= int(colorButtons.size()) || colorIndex >= int(colorsofButton.size())) return;
    TemplateSession::Analytics("QuestionScreen_ColorPen_Selected");
    auto scale = [this](int pen, float to) {
        if (Button* b = colorButtons[size_t(pen)].Get())
            session_.Keep(tween::Tween::Scale(b->GetGameObject(), {to, to, to}, kPenScaleSeconds));
    };
    // Shrinks the earlier pen while selectedColorIndex still names it; after the assignment below
    // it could no longer be found.
    if (selectedColorIndex >= 0 && selectedColorIndex < int(colorButtons.size())) scale(selectedColorIndex, 1.0f);
    selectedColorIndex = colorIndex;
    scale(colorIndex, kPenChosenScale);
}

std::string ColourPenTemplate::PensUnfit(const QuestionDataJson& q) const {
    // Surplus entries are accepted and ignored: 5 entries fit 4 pens, 3 do not.
    if (q.MatchingData.size() < colorButtons.size())
        return std::to_string(q.MatchingData.size()) + " pen entries for " + std::to_string(colorButtons.size()) +
               " pens";
    return "";
}

void ColourPenTemplate::FillPens(const QuestionDataJson& q) {
    colorsofButton.clear();
    Ref<ColourPenTemplate> self(this);
    for (size_t a = 0; a < colorButtons.size(); ++a) {
        if (Button* b = colorButtons[a].Get()) {
            // Pens are filled again for each question, so the old listener is removed first;
            // otherwise one tap would call SetColor several times.
            b->GetOnClick().RemoveAllListeners();
            b->GetOnClick().AddListener([self, a] {
                if (ColourPenTemplate* t = self.Get()) t->SetColor(int(a));
            });
        }
        if (a < colorButtonsText.size())
            if (Text* label = colorButtonsText[a].Get()) label->SetText(q.MatchingData[a].Text1);
        // The pen shows the colour it paints, so a child who cannot read its label can pick it.
        Color pen;
        if (Button* b = colorButtons[a].Get())
            if (Image* image = b->GetGameObject()->GetComponent<Image>();
                image && TextGenerator::ParseColour(q.MatchingData[a].ColorCode, pen))
                image->SetColor(pen);
        // Pushed even when the pen's button is missing, so that positions in colorsofButton keep
        // matching those in colorButtons.
        colorsofButton.push_back(q.MatchingData[a].ColorCode);
    }
    plainTexts_.clear();
    for (const OptionJsonData& o : q.OptionData) plainTexts_.push_back(o.Text1);
}

void ColourPenTemplate::ResetPens() {
    selectedColorIndex = -1;
    colorsofButton.clear();
    plainTexts_.clear();
    for (Ref<Button>& pen : colorButtons) {
        Button* b = pen.Get();
        if (!b) continue;
        GameObject* g = b->GetGameObject();
        // Running tweens are stopped before scale and alpha are written, or they would go on
        // changing the values just restored.
        tween::Tween::Cancel(g);
        if (TweenPanel* p = g->GetComponent<TweenPanel>()) p->CancelTween();
        g->GetTransform()->SetLocalScale({1.0f, 1.0f, 1.0f});
        g->SetActive(true);
        if (CanvasGroup* cg = g->GetComponent<CanvasGroup>()) cg->SetAlpha(1.0f);
    }
}

const std::string& ColourPenTemplate::PlainText(int i) const {
    return i >= 0 && i < int(plainTexts_.size()) ? plainTexts_[size_t(i)] : kNoText;
}

// Starts from the plain text, not from what the slot shows, so colouring twice never stacks two
// colour attributes. Without a chosen pen, or for an option without stored text, it does nothing.
void ColourPenTemplate::ColourSlot(int i) {
    if (i < 0 || i >= int(options.size()) || i >= int(plainTexts_.size())) return;
    if (selectedColorIndex < 0 || selectedColorIndex >= int(colorsofButton.size())) return;
    if (Text* t = options[size_t(i)].m_buttonText.Get())
        t->SetText(Coloured(plainTexts_[size_t(i)], colorsofButton[size_t(selectedColorIndex)]));
}

void ColourPenTemplate::UncolourSlot(int i) {
    if (i < 0 || i >= int(options.size()) || i >= int(plainTexts_.size())) return;
    if (Text* t = options[size_t(i)].m_buttonText.Get()) t->SetText(plainTexts_[size_t(i)]);
}

void ColourPenTemplate::CloseSlots(float after) {
    for (OptionData& o : options) {
        if (o.m_tweenButton->deactivated) continue;
        // closebutton is the place in the closing order. Three open slots get delays 0.2, 0.7 and
        // 1.2 s, and ClosePens goes on from there with 1.7 s.
        o.m_tweenPanel->showDelay = float(closebutton) * 0.5f + 0.2f;
        Ref<TweenPanel> panel = o.m_tweenPanel;
        session_.After(this, after, [panel] {
            if (TweenPanel* p = panel.Get()) p->Close();
        });
        ++closebutton;
    }
}

void ColourPenTemplate::ClosePens(float after) {
    for (Ref<Button>& pen : colorButtons) {
        Button* b = pen.Get();
        TweenPanel* p = b ? b->GetGameObject()->GetComponent<TweenPanel>() : nullptr;
        if (p) {
            p->showDelay = float(closebutton) * 0.5f + 0.2f;
            Ref<TweenPanel> panel(p);
            session_.After(this, after, [panel] {
                if (TweenPanel* x = panel.Get()) x->Close();
            });
        }
        // Counts a missing pen too, so the others keep their places and the caller's total delay
        // still covers the full row.
        ++closebutton;
    }
}

void ColourPenTemplate::ShrinkAnswerArea(float delay, std::optional<tween::TweenId>* widthId,
                                         std::optional<tween::TweenId>* fadeId) {
    GameObject* l = lowerPanel.Get();
    Ref<ColourPenTemplate> self(this);
    auto complete = [self] {
        if (ColourPenTemplate* t = self.Get()) t->session_.Complete(*t);
    };
    CanvasGroup* cg = l ? l->GetComponent<CanvasGroup>() : nullptr;
    // Without a canvas group there is no fade to wait for, so a timer of the same total length
    // completes the question instead.
    if (!cg) {
        session_.After(this, delay + kAreaSeconds, complete);
        return;
    }
    const Vector3 s = l->GetTransform()->GetLocalScale();
    // Only the width shrinks; height and depth keep their present scale. Completion hangs on the
    // fade alone, so the session is completed once.
    const tween::TweenId w = session_.Keep(
        tween::Tween::Scale(l, {0.0f, s.y, s.z}, kAreaSeconds).SetDelay(delay).SetEase(tween::Ease::Linear));
    const tween::TweenId f =
        session_.Keep(tween::Tween::Alpha(cg, 0.0f, kAreaSeconds).SetDelay(delay).SetOnComplete(complete));
    if (widthId) *widthId = w;
    if (fadeId) *fadeId = f;
}
