/*
 * Runs one tap question in one of five layouts, from choosing the layout and filling its texts to
 * fading everything out at the end. SetupQuestion hides all layouts, checks the question's rows,
 * and only then fills and shows the chosen one, so later code can index the rows without checking
 * again. The fifth layout also starts a coroutine that builds tiles and highlights pairs of them
 * before it reveals the options. Both ways of closing shown here go through ScaleFade, and the
 * bottom panel's fade is what completes the session. ResetTemplate must run between questions,
 * because tile positions count from the start of the factor lists.
 */
#include "templates/tap/ButtonMechanismPanel.h"

#include "engine/core/Instantiate.h"
#include "engine/ui/CanvasGroup.h"

using namespace engine;
using Tovana::Tween::Utility::TweenPanel;

namespace {
// Shared by the tweens and by ScaleFade's fallback timer, so completion comes at the same moment
// whichever of them carries the callback.
constexpr float kFadeSeconds = 0.3f;
constexpr float kStep = 0.5f;

void SetText(const Ref<Text>& t, const std::string& s) {
    if (Text* x = t.Get()) x->SetText(s);
}
void Show(const Ref<GameObject>& o, bool active) {
    if (GameObject* g = o.Get()) g->SetActive(active);
}
void ShowText(const Ref<Text>& t, bool active) {
    if (Text* x = t.Get()) x->GetGameObject()->SetActive(active);
}
// Undoes the end state of ScaleFade, which leaves an object at scale 0 and alpha 0. Without this a
// panel reused for the next question would be active but invisible. A null object is ignored, and
// one without a canvas group only gets its scale back.
void Restore(GameObject* g) {
    if (!g) return;
    g->GetTransform()->SetLocalScale({1.0f, 1.0f, 1.0f});
    if (CanvasGroup* cg = g->GetComponent<CanvasGroup>()) cg->SetAlpha(1.0f);
}
}  // namespace

// Registers each field under its name as a string. The text, layout and panel references are
// mostly null-checked where they are used, but set-up uses m_bottomPanel and the factor step
// copies factorTile without a check, so both have to be assigned.
void ButtonMechanismPanel::Reflect(Reflector<ButtonMechanismPanel>& r) {
    r.Base<ButtonTemplate>();
    r.Field("m_bottomPanel", &ButtonMechanismPanel::m_bottomPanel);
    r.Field("m_templateType", &ButtonMechanismPanel::m_templateType);
    r.Field("type1Panel", &ButtonMechanismPanel::type1Panel);
    r.Field("type2Panel", &ButtonMechanismPanel::type2Panel);
    r.Field("type3Panel", &ButtonMechanismPanel::type3Panel);
    r.Field("type4Panel", &ButtonMechanismPanel::type4Panel);
    r.Field("type5Panel", &ButtonMechanismPanel::type5Panel);
    r.Field("type1Question", &ButtonMechanismPanel::type1Question);
    r.Field("type2TopText", &ButtonMechanismPanel::type2TopText);
    r.Field("type2LeftText", &ButtonMechanismPanel::type2LeftText);
    r.Field("type2RightText", &ButtonMechanismPanel::type2RightText);
    r.Field("type3LeftText", &ButtonMechanismPanel::type3LeftText);
    r.Field("type3RightText", &ButtonMechanismPanel::type3RightText);
    r.Field("type4Question", &ButtonMechanismPanel::type4Question);
    r.Field("type4FieldImg1", &ButtonMechanismPanel::type4FieldImg1);
    r.Field("type4FieldValue1", &ButtonMechanismPanel::type4FieldValue1);
    r.Field("type4FieldImg2", &ButtonMechanismPanel::type4FieldImg2);
    r.Field("type4FieldValue2", &ButtonMechanismPanel::type4FieldValue2);
    r.Field("type4FieldImg3", &ButtonMechanismPanel::type4FieldImg3);
    r.Field("type4FieldValue3", &ButtonMechanismPanel::type4FieldValue3);
    r.Field("type5_leftPanel", &ButtonMechanismPanel::type5_leftPanel);
    r.Field("type5_rightPanel", &ButtonMechanismPanel::type5_rightPanel);
    r.Field("type5_leftPanelLayout", &ButtonMechanismPanel::type5_leftPanelLayout);
    r.Field("type5_rightPanelLayout", &ButtonMechanismPanel::type5_rightPanelLayout);
    r.Field("type5leftHeading", &ButtonMechanismPanel::type5leftHeading);
    r.Field("type5rightHeading", &ButtonMechanismPanel::type5rightHeading);
    r.Field("factorTile", &ButtonMechanismPanel::factorTile);
    r.Field("whiteColor", &ButtonMechanismPanel::whiteColor);
    r.Field("pinkColor", &ButtonMechanismPanel::pinkColor);
    r.Field("maxOptionsvalue", &ButtonMechanismPanel::maxOptionsvalue);
    r.Method("PlayCorrectAnswerHIntVO", &ButtonMechanismPanel::PlayCorrectAnswerHIntVO);
    r.RequireField("m_bottomPanel", &ButtonMechanismPanel::m_bottomPanel);
    r.RequireField("type1Panel", &ButtonMechanismPanel::type1Panel);
    r.RequireField("type5Panel", &ButtonMechanismPanel::type5Panel);
    r.RequireField("factorTile", &ButtonMechanismPanel::factorTile);
}

// Indexes by the numeric value of the layout, so the array order must follow the TemplateType
// enumerators; kRows and kShowDelay rely on the same numbering. The result is null when that panel
// is not assigned, which Restore, ScaleFade and the callers accept.
GameObject* ButtonMechanismPanel::LayoutPanel() const {
    const Ref<GameObject>* panels[] = {&type1Panel, &type2Panel, &type3Panel, &type4Panel, &type5Panel};
    return panels[int(m_templateType)]->Get();
}

// Reads m_templateType, so SetupQuestion has to store the parsed layout before calling this. An
// empty result is the go-ahead for the unchecked row accesses in SetupQuestion and
// NumberFactorQuestion.
std::string ButtonMechanismPanel::CheckRows(const QuestionDataJson& q) const {
    static constexpr size_t kRows[5] = {1, 2, 1, 4, 3};
    const size_t need = kRows[int(m_templateType)];
    if (q.QuestionData.size() < need)
        return "layout " + q.SdkSubTemplateIndentifier + " needs " + std::to_string(need) + " QuestionData rows, got " +
               std::to_string(q.QuestionData.size());
    if (m_templateType != TemplateType::Type5) return "";
    // Counts the tiles with the same Split that NumberFactorQuestion later uses to create them, so
    // a position accepted here is a valid index into leftFactors or rightFactors once the tiles
    // exist.
    const size_t leftTiles = TemplateSession::Split(q.QuestionData[1].Text1).size();
    const size_t rightTiles = TemplateSession::Split(q.QuestionData[1].Text2).size();
    const std::vector<std::string> left = TemplateSession::Split(q.QuestionData[2].Text1);
    const std::vector<std::string> right = TemplateSession::Split(q.QuestionData[2].Text2);
    // Pairs are walked by the left list, so each left position needs a right partner. Surplus
    // right positions are neither checked nor used.
    if (right.size() < left.size()) return "fewer right highlight positions than left ones";
    for (size_t p = 0; p < left.size(); ++p) {
        std::optional<int> l = TemplateSession::ParseInt(left[p]);
        std::optional<int> r = TemplateSession::ParseInt(right[p]);
        // The empty-optional tests come first because the later ones dereference the values.
        // Positions count from 0: with 4 left tiles, position 3 passes and position 4 rejects the
        // question.
        if (!l || !r || *l < 0 || *r < 0 || size_t(*l) >= leftTiles || size_t(*r) >= rightTiles)
            return "highlight pair " + std::to_string(p) + " is outside the factor lists";
    }
    return "";
}

// Every early return happens before a layout panel or lowerPanel is activated, so a rejected
// question leaves them hidden. The delays and initial visibility are written before lowerPanel is
// turned on.
void ButtonMechanismPanel::SetupQuestion(QuestionDataJson dataJson) {
    for (const Ref<GameObject>* p : {&type1Panel, &type2Panel, &type3Panel, &type4Panel, &type5Panel}) Show(*p, false);
    if (GameObject* l = lowerPanel.Get()) {
        Restore(l);
        l->SetActive(false);
    }
    totalOptions = int(dataJson.OptionData.size());
    std::optional<TemplateType> type = ParseTemplateType(dataJson.SdkSubTemplateIndentifier);
    if (!type) {
        session_.Unfit(this, *this, dataJson,
                       "sub-layout \"" + dataJson.SdkSubTemplateIndentifier + "\" is no layout name");
        return;
    }
    m_templateType = *type;
    if (std::string why = CheckRows(dataJson); !why.empty()) {
        session_.Unfit(this, *this, dataJson, why);
        return;
    }
    // Two options allow one wrong answer; any other count allows two.
    maximumWrongAllowed = totalOptions == 2 ? 1 : 2;
    if (!FillOptions(dataJson)) return;

    const std::vector<::QuestionData>& q = dataJson.QuestionData;
    switch (m_templateType) {
        case TemplateType::Type1: SetText(type1Question, q[0].Text1); break;
        case TemplateType::Type2:
            SetText(type2TopText, q[0].Text1);
            SetText(type2LeftText, q[1].Text1);
            SetText(type2RightText, q[1].Text2);
            break;
        case TemplateType::Type3:
            SetText(type3LeftText, q[0].Text1);
            SetText(type3RightText, q[0].Text2);
            break;
        case TemplateType::Type4:
            SetText(type4Question, q[0].Text1);
            SetText(type4FieldImg1, q[1].Text1);
            SetText(type4FieldValue1, q[1].Text2);
            SetText(type4FieldImg2, q[2].Text1);
            SetText(type4FieldValue2, q[2].Text2);
            SetText(type4FieldImg3, q[3].Text1);
            SetText(type4FieldValue3, q[3].Text2);
            break;
        case TemplateType::Type5: break;
    }
    GameObject* panel = LayoutPanel();
    // The panel may still be shrunk and transparent from the closing of an earlier question.
    Restore(panel);
    if (panel) panel->SetActive(true);
    const float d = kShowDelay[int(m_templateType)];
    TweenPanel* bottom = m_bottomPanel.Get();
    Restore(bottom->GetGameObject());
    bottom->showDelay = d;

    BindListeners();
    for (int i = 0; i < int(options.size()); ++i) {
        OptionData& o = options[size_t(i)];
        if (CanvasGroup* cg = o.m_buttonObject->GetComponent<CanvasGroup>()) cg->SetAlpha(1.0f);
        // The options follow the bottom panel one after another, 0.3 s apart. In the first layout
        // the panel's delay is 1.5 s, so option 0 gets 1.8 s, option 1 gets 2.1 s and option 2
        // gets 2.4 s.
        o.m_tweenPanel->showDelay = d + 0.3f + 0.3f * float(i);
    }
    // The factor picture comes first here, so the bottom panel and the option buttons stay off
    // until the end of NumberFactorQuestion, which turns them on itself.
    if (m_templateType == TemplateType::Type5) {
        bottom->GetGameObject()->SetActive(false);
        for (OptionData& o : options) o.m_buttonObject->SetActive(false);
    }
    // Captures a Ref instead of the bare pointer, so the delayed call can check that the component
    // still exists.
    session_.After(this, 1.0f, [self = Ref<ButtonMechanismPanel>(this)] {
        if (ButtonMechanismPanel* t = self.Get()) t->CloseButtonPanel();
    });
    if (GameObject* l = lowerPanel.Get()) l->SetActive(true);
    totalCorrectOptions.Invoke(int(rightIndex.size()));
    if (m_templateType == TemplateType::Type5) StartCoroutine(NumberFactorQuestion(dataJson));
}

// Takes the question by value: the coroutine outlives the SetupQuestion call that starts it, and q
// refers to this copy across every wait.
Sequence ButtonMechanismPanel::NumberFactorQuestion(QuestionDataJson dataJson) {
    const std::vector<::QuestionData>& q = dataJson.QuestionData;
    co_await WaitForSeconds{kStep};
    ShowText(type5leftHeading, false);
    ShowText(type5rightHeading, false);
    SetText(type5leftHeading, q[0].Text1);
    ShowText(type5leftHeading, true);
    co_await WaitForSeconds{kStep};

    struct Side {
        Ref<Transform> holder;
        Ref<GridLayoutGroup> layout;
        // Points at the member list, so the tiles stay reachable for the highlighting below and
        // for ResetTemplate.
        std::vector<Ref<GameObject>>* tiles;
        std::string pieces;
    };
    Side sides[2] = {{type5_leftPanel, type5_leftPanelLayout, &leftFactors, q[1].Text1},
                     {type5_rightPanel, type5_rightPanelLayout, &rightFactors, q[1].Text2}};
    for (int side = 0; side < 2; ++side) {
        if (side == 1) {
            co_await WaitForSeconds{kStep};
            SetText(type5rightHeading, q[0].Text2);
            ShowText(type5rightHeading, true);
            co_await WaitForSeconds{kStep};
        }
        for (const std::string& piece : TemplateSession::Split(sides[side].pieces)) {
            GameObject* tile = Instantiate(factorTile.Get(), sides[side].holder.Get());
            tile->SetActive(true);
            if (Text* t = tile->GetComponentInChildren<Text>(true)) t->SetText(piece);
            sides[side].tiles->push_back(tile);
            // The grid is switched off for one frame and on again after each new tile, so it is
            // enabled afresh with the tile already in place.
            if (GridLayoutGroup* g = sides[side].layout.Get()) g->SetEnabled(false);
            co_await NextFrame{};
            if (GridLayoutGroup* g = sides[side].layout.Get()) g->SetEnabled(true);
            co_await WaitForSeconds{kStep};
        }
    }
    // With the last tile placed, both grids stay off while the highlights scale the tiles.
    for (const Ref<GridLayoutGroup>* g : {&type5_leftPanelLayout, &type5_rightPanelLayout})
        if (GridLayoutGroup* layout = g->Get()) layout->SetEnabled(false);
    co_await WaitForSeconds{kStep};

    const std::vector<std::string> left = TemplateSession::Split(q[2].Text1);
    const std::vector<std::string> right = TemplateSession::Split(q[2].Text2);
    // One pair takes 0.8 s: 0.3 s for growing, then 0.5 s during which both tiles shrink back.
    // Three pairs therefore take 2.4 s.
    for (size_t p = 0; p < left.size(); ++p) {
        // Positions were checked at set-up against the same lists.
        GameObject* l = leftFactors[size_t(*TemplateSession::ParseInt(left[p]))].Get();
        GameObject* r = rightFactors[size_t(*TemplateSession::ParseInt(right[p]))].Get();
        Highlight(l, 1.2f);
        Highlight(r, 1.1f);
        co_await WaitForSeconds{0.3f};
        for (GameObject* g : {l, r})
            if (g) session_.Keep(tween::Tween::Scale(g, {1.0f, 1.0f, 1.0f}, 0.2f));
        co_await WaitForSeconds{kStep};
    }
    m_bottomPanel->GetGameObject()->SetActive(true);
    co_await WaitForSeconds{kStep};
    // Bounded by both counts, so slots beyond the question's options stay hidden.
    for (int i = 0; i < totalOptions && i < int(options.size()); ++i) {
        options[size_t(i)].m_buttonObject->SetActive(true);
        co_await WaitForSeconds{kStep};
    }
}

// The colours stay after the highlight; only the scale is brought back by the caller. Growing
// takes 0.2 s and the caller waits 0.3 s, so growing and shrinking do not overlap.
void ButtonMechanismPanel::Highlight(GameObject* tile, float scale) {
    if (!tile) return;
    if (Text* t = tile->GetComponentInChildren<Text>(true)) t->SetColor(whiteColor);
    if (Image* img = tile->GetComponent<Image>()) img->SetColor(pinkColor);
    session_.Keep(tween::Tween::Scale(tile, {scale, scale, scale}, 0.2f));
}

// onFaded still runs when there is nothing to fade: without a target or a canvas group, a timer of
// the same total length replaces the fade's completion. With a delay of 3.5 s both fire at 3.8 s.
// An id is written only when its tween is created.
void ButtonMechanismPanel::ScaleFade(GameObject* target, float delay, std::optional<tween::TweenId>& scaleId,
                                     std::optional<tween::TweenId>& fadeId, std::function<void()> onFaded) {
    if (!target) {
        if (onFaded) session_.After(this, delay + kFadeSeconds, std::move(onFaded));
        return;
    }
    scaleId = session_.Keep(tween::Tween::Scale(target, {0.0f, 0.0f, 0.0f}, kFadeSeconds).SetDelay(delay));
    CanvasGroup* cg = target->GetComponent<CanvasGroup>();
    if (!cg) {
        if (onFaded) session_.After(this, delay + kFadeSeconds, std::move(onFaded));
        return;
    }
    tween::TweenHandle fade = tween::Tween::Alpha(cg, 0.0f, kFadeSeconds).SetDelay(delay);
    if (onFaded) fade.SetOnComplete(std::move(onFaded));
    fadeId = session_.Keep(fade);
}

// The ids go into locals, so CancelHintSteps does not cancel this closing. Only the bottom panel
// carries the callback, so the two parallel fades complete the session once.
void ButtonMechanismPanel::CloseAnswerArea(float delay) {
    std::optional<tween::TweenId> a, b, c, e;
    ScaleFade(LayoutPanel(), delay, a, b);
    ScaleFade(m_bottomPanel->GetGameObject(), delay, c, e, [self = Ref<ButtonMechanismPanel>(this)] {
        if (ButtonMechanismPanel* t = self.Get()) t->session_.Complete(*t);
    });
}

void ButtonMechanismPanel::CancelHintSteps() {
    ButtonTemplate::CancelHintSteps();
    for (std::optional<tween::TweenId>* id : {&tweenId1, &tweenId2, &tweenId3, &tweenId4, &tweenId5, &tweenId6,
                                              &tweenId7, &tweenId8})
        if (*id) tween::Tween::Cancel(**id);
}

// Does nothing once the question is answered correctly, the voice-over is done or the session is
// complete. The delays grow by 0.5 s per unit of closebutton: at 2, the first right option shrinks
// at 4.0 s, both panels follow at 4.5 s, and completion comes at 4.8 s.
void ButtonMechanismPanel::PlayCorrectAnswerHIntVO() {
    if (isQuestionAnsweredCorrectly || voiceOverDone_ || session_.IsComplete()) return;
    ButtonTemplate::PlayCorrectAnswerHIntVO();
    const float k = float(closebutton);
    // Without a right option this step is skipped, as front() on an empty list is undefined; the
    // panels still close.
    if (!rightIndex.empty())
        ScaleFade(options[size_t(rightIndex.front())].m_buttonObject.Get(), 0.5f * k + 3.0f, tweenId2, tweenId3);
    ScaleFade(LayoutPanel(), 0.5f * k + 3.5f, tweenId4, tweenId5);
    ScaleFade(m_bottomPanel->GetGameObject(), 0.5f * k + 3.5f, tweenId6, tweenId7,
              [self = Ref<ButtonMechanismPanel>(this)] {
                  if (ButtonMechanismPanel* t = self.Get()) t->session_.Complete(*t);
              });
}

void ButtonMechanismPanel::ResetTemplate() {
    ResetCommon();
    can_Click = true;
    for (const Ref<GameObject>* p : {&type1Panel, &type2Panel, &type3Panel, &type4Panel, &type5Panel}) Show(*p, false);
    ShowText(type5leftHeading, false);
    ShowText(type5rightHeading, false);
    for (std::optional<tween::TweenId>* id : {&tweenId1, &tweenId2, &tweenId3, &tweenId4, &tweenId5, &tweenId6,
                                              &tweenId7, &tweenId8, &tweenId9, &tweenId10})
        id->reset();
    if (TweenPanel* bottom = m_bottomPanel.Get()) {
        // Cancelled before restoring, since a running scale or fade would overwrite the restored
        // values.
        tween::Tween::Cancel(bottom->GetGameObject());
        Restore(bottom->GetGameObject());
        bottom->GetGameObject()->SetActive(true);
    }
    for (OptionData& o : options)
        if (GameObject* g = o.m_buttonObject.Get())
            if (CanvasGroup* cg = g->GetComponent<CanvasGroup>()) cg->SetAlpha(1.0f);
    // The lists must end up empty as well as their tiles destroyed: new tiles are appended, and
    // leftover entries would shift the highlight positions of the next question.
    for (std::vector<Ref<GameObject>>* list : {&leftFactors, &rightFactors}) {
        for (const Ref<GameObject>& t : *list)
            if (GameObject* g = t.Get()) Destroy(g);
        list->clear();
    }
}
