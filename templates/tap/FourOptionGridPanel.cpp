/*
 * Runs a tap question on a two-by-two grid, replacing the base's wrong-tap step with one that
 * moves the placeholders. SetupQuestion fills and binds through the base, and right taps go
 * through the base RightAnswer. WrongAnswer uses optionOnScreen to tell the first removal, from
 * four to two, from the next, which leaves one slot in the centre. Both the solved and the hint
 * road end in ShrinkAnswerArea, which completes the question. ResetTemplate must run before the
 * next question to put the placeholders back on kGrid.
 */
#include "templates/tap/FourOptionGridPanel.h"

#include "engine/ui/CanvasGroup.h"

using namespace engine;
using Tovana::Tween::Utility::TweenPanel;

void FourOptionGridPanel::Reflect(Reflector<FourOptionGridPanel>& r) {
    r.Base<ButtonTemplate>();
    r.Field("type", &FourOptionGridPanel::type);
    r.Field("dummyPanel", &FourOptionGridPanel::dummyPanel);
    r.Field("buttonSprite", &FourOptionGridPanel::buttonSprite);
    // Four is fixed in this class: kGrid has four entries, the removal step loops over slots 0 to
    // 3, and HintCondition is false for any other number.
    r.Check([](const FourOptionGridPanel& t) -> std::string {
        if (t.options.size() != 4) return "the grid has " + std::to_string(t.options.size()) + " slots, not 4";
        for (const OptionData& o : t.options)
            if (!o.m_tweenButton || !o.m_tweenButton->dummy) return "a grid slot lacks its placeholder";
        return "";
    });
}

// Gives null for a bad index, a missing button or a missing placeholder, so callers test the
// result before moving it.
Transform* FourOptionGridPanel::Placeholder(int i) const {
    if (i < 0 || i >= int(options.size())) return nullptr;
    const auto& b = options[size_t(i)].m_tweenButton;
    return b ? b->dummy.Get() : nullptr;
}

void FourOptionGridPanel::SetupQuestion(QuestionDataJson JsonData) {
    // The layout name is parsed before FillOptions, so an unknown name is refused while type,
    // texts and rightIndex are still untouched.
    std::optional<TemplateType> t = ParseTemplateType(JsonData.SdkSubTemplateIndentifier);
    if (!t) {
        session_.Unfit(this, *this, JsonData, "sub-layout \"" + JsonData.SdkSubTemplateIndentifier + "\" is no layout name");
        return;
    }
    if (!FillOptions(JsonData)) return;
    type = *t;
    // Type1 takes sprite 0 and any other layout sprite 1. If the list is too short for that index,
    // the images keep the sprite they have.
    buttonSpriteIndex = type == TemplateType::Type1 ? 0 : 1;
    if (buttonSpriteIndex < int(buttonSprite.size()))
        for (size_t i = 0; i < JsonData.OptionData.size(); ++i)
            if (Image* img = options[i].m_buttonImage.Get()) img->SetSprite(buttonSprite[size_t(buttonSpriteIndex)]);
    // With two options a single wrong tap already brings the hint; with any other number it takes
    // two.
    maximumWrongAllowed = totalOptions == 2 ? 1 : 2;
    BindListeners();
    if (GameObject* l = lowerPanel.Get()) {
        l->GetTransform()->SetLocalScale({1.0f, 1.0f, 1.0f});
        if (CanvasGroup* cg = l->GetComponent<CanvasGroup>()) cg->SetAlpha(1.0f);
        l->SetActive(true);
    }
    session_.After(this, 2.0f, [self = Ref<FourOptionGridPanel>(this)] {
        if (FourOptionGridPanel* p = self.Get()) p->CloseButtonPanel();
    });
    can_Click = true;
    totalCorrectOptions.Invoke(int(rightIndex.size()));
}

void FourOptionGridPanel::ResetTemplate() {
    ResetCommon();
    can_Click = false;
    optionOnScreen = 4;
    for (std::optional<tween::TweenId>* id : {&tweenId1, &tweenId2, &tweenId3, &tweenId4, &tweenId5, &tweenId6}) id->reset();
    for (int i = 0; i < int(options.size()); ++i) {
        // The slots get 0.3, 0.8, 1.3 and 1.8. The next line undoes the moves WrongAnswer made.
        if (TweenPanel* p = options[size_t(i)].m_tweenPanel.Get()) p->showDelay = 0.5f * float(i) + 0.3f;
        if (Transform* d = Placeholder(i); d && i < 4) d->SetLocalPosition(kGrid[i]);
    }
}

bool FourOptionGridPanel::HintCondition() const {
    return options.size() == 4 && totalWrongAnswered == maximumWrongAllowed;
}

// Replaces the base step completely, so the guards, the pause and the count are repeated here. The
// counter is raised after the removals and before HintCondition, which compares it for equality.
void FourOptionGridPanel::WrongAnswer(int index) {
    if (!can_Click || isQuestionAnsweredCorrectly || session_.IsComplete() || voiceOverDone_) return;
    if (index < 0 || index >= totalOptions || IsRightIndex(index)) return;
    OptionData& tapped = options[size_t(index)];
    if (tapped.m_tweenButton->deactivated) return;
    tapped.m_tweenButton->Click();
    can_Click = false;
    // The id is stored twice because the base voice-over step cancels the pause through
    // wrongPauseId_.
    tweenId5 = wrongPauseId_ = session_.After(this, 1.0f, [self = Ref<FourOptionGridPanel>(this)] {
        if (FourOptionGridPanel* p = self.Get()) p->StartOnClick();
    });
    if (animateLayout) {
        int extra = -1;
        // The others start to follow 0.2 seconds after the last removed panel is closed: the extra
        // one closes at 1.5 and the tapped one at 0.5, which gives 1.7 and 0.7.
        const float followAfter = optionOnScreen == 4 ? 1.7f : 0.7f;
        for (int j = 0; j < int(options.size()); ++j) {
            if (j == index) continue;
            if (extra < 0 && optionOnScreen == 4 && !IsRightIndex(j)) {
                extra = j;
                continue;
            }
            options[size_t(j)].m_tweenButton->FollowWithDelay(500, followAfter);
        }
        // Two slots were left and one was just tapped, so the other moves to the centre. The
        // tapped slot is excluded by index because its deactivated flag is set further down.
        if (extra < 0 && optionOnScreen == 2) {
            for (int j = 0; j < int(options.size()); ++j)
                if (j != index && !options[size_t(j)].m_tweenButton->deactivated)
                    if (Transform* d = Placeholder(j)) d->SetLocalPosition({0.0f, 0.0f, 0.0f});
        }
        if (extra >= 0) {
            // Sorting the pair means a row is recognised whichever of its slots was tapped.
            // Removing 0 and 1 brings 2 and 3 to y 0 with their x kept. Removing 0 and 3 leaves 1
            // at (0, 213.5) and 2 at (0, -261.5).
            const int a = std::min(index, extra), b = std::max(index, extra);
            // Two taken from one row leave the other row, which moves to the middle; any other pair leaves
            // two slots that line up in the middle column.
            const bool sameRow = (a == 0 && b == 1) || (a == 2 && b == 3);
            for (int j = 0; j < 4; ++j) {
                if (j == a || j == b) continue;
                if (Transform* d = Placeholder(j)) {
                    Vector3 p = d->GetLocalPosition();
                    (sameRow ? p.y : p.x) = 0.0f;
                    d->SetLocalPosition(p);
                }
            }
            optionOnScreen = 2;
            OptionData& e = options[size_t(extra)];
            e.m_tweenButton->deactivated = true;
            e.m_tweenButton->Click();
            Ref<TweenPanel> panel = e.m_tweenPanel;
            // The extra option leaves one second after the tapped one: it scales down at 1.0 and
            // closes at 1.5, against 0 and 0.5.
            session_.After(this, 1.5f, [panel] {
                if (TweenPanel* p = panel.Get()) p->CloseDisable();
            });
            session_.After(this, 1.0f, [panel] {
                if (TweenPanel* p = panel.Get()) p->ScaleDown(true, 0.0f);
            });
        }
        tapped.m_tweenButton->deactivated = true;
        Ref<TweenPanel> panel = tapped.m_tweenPanel;
        session_.After(this, 0.5f, [panel] {
            if (TweenPanel* p = panel.Get()) p->CloseDisable();
        });
        tapped.m_tweenPanel->ScaleDown(true, 0.0f);
    }
    ++totalWrongAnswered;
    if (HintCondition()) StartHint();
    onWrongAnswer.Invoke(totalWrongAnswered);
}

// Completion falls at delay plus seconds on all three paths: no panel, panel with a canvas group,
// and panel without one.
void FourOptionGridPanel::ShrinkAnswerArea(float delay, float seconds) {
    GameObject* l = lowerPanel.Get();
    Ref<FourOptionGridPanel> self(this);
    auto complete = [self] {
        if (FourOptionGridPanel* p = self.Get()) p->session_.Complete(*p);
    };
    if (!l) {
        session_.After(this, delay + seconds, complete);
        return;
    }
    const Vector3 s = l->GetTransform()->GetLocalScale();
    tweenId2 = session_.Keep(tween::Tween::Scale(l, {0.0f, s.y, s.z}, seconds).SetDelay(delay).SetEase(tween::Ease::Linear));
    if (CanvasGroup* cg = l->GetComponent<CanvasGroup>()) {
        // The fade alone carries the completion, not the scale tween beside it, so the question is
        // completed once.
        tweenId3 = session_.Keep(tween::Tween::Alpha(cg, 0.0f, seconds).SetDelay(delay).SetOnComplete(complete));
    } else {
        session_.After(this, delay + seconds, complete);
    }
}

void FourOptionGridPanel::CloseAnswerArea(float delay) { ShrinkAnswerArea(delay, 0.3f); }

void FourOptionGridPanel::ScheduleHintCompletion(int k) { ShrinkAnswerArea(0.5f * float(k) + 7.0f, 0.5f); }

// Also stops a hint shrink that is waiting in tweenId2 and tweenId3; the base then calls
// CloseAnswerArea, which stores new ids there. The pause in tweenId5 is not part of the hint and
// is left out.
void FourOptionGridPanel::CancelHintSteps() {
    ButtonTemplate::CancelHintSteps();
    for (std::optional<tween::TweenId>* id : {&tweenId1, &tweenId2, &tweenId3, &tweenId4, &tweenId6})
        if (*id) tween::Tween::Cancel(**id);
}
