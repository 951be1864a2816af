/*
 * Judges two sliders against crossed targets and reports the result through two events. OnEnable
 * resets the puzzle, SetSliderValue supplies targets and text, and the OnTree handlers redraw a
 * tree and refresh its match flag on each call. When both flags hold, checkForParentalCompletion
 * freezes the input and starts ClosePanel, which ends in the success event; OnClickClose ends in
 * the failure event. Both endings go through PlayClose, so listeners hear of them only after the
 * close animation.
 */
#include "accounts/parental/TovanaParentalLock.h"

#include "accounts/AccountFlow.h"

#include "services/uikit/TweenPanel.h"

#include "engine/core/Debug.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"

#include <cmath>

void TovanaParentalLock::Reflect(engine::Reflector<TovanaParentalLock>& r) {
    r.Base<engine::MonoBehaviour>();
    r.Field("_slider1", &TovanaParentalLock::_slider1);
    r.Field("_slider2", &TovanaParentalLock::_slider2);
    r.Field("tree1", &TovanaParentalLock::tree1);
    r.Field("tree2", &TovanaParentalLock::tree2);
    r.Field("TouchBlocker", &TovanaParentalLock::TouchBlocker);
    r.Field("lockedText", &TovanaParentalLock::lockedText);
    r.Field("closeButton", &TovanaParentalLock::closeButton);
    r.Field("tree1_SlideVal", &TovanaParentalLock::tree1_SlideVal);
    r.Field("tree2_SlideVal", &TovanaParentalLock::tree2_SlideVal);
    r.Method("OnTree1ValueChange", &TovanaParentalLock::OnTree1ValueChange);
    r.Method("OnTree2ValueChange", &TovanaParentalLock::OnTree2ValueChange);
    r.Method("OnClickClose", &TovanaParentalLock::OnClickClose);
    r.Method("SetSlider1Value", &TovanaParentalLock::SetSlider1Value);
    r.Method("SetSlider2Value", &TovanaParentalLock::SetSlider2Value);
    r.RequireField("_slider1", &TovanaParentalLock::_slider1);
    r.RequireField("_slider2", &TovanaParentalLock::_slider2);
}

void TovanaParentalLock::SetInteractable(bool on) {
    if (engine::Slider* s = _slider1.Get()) s->SetInteractable(on);
    if (engine::Slider* s = _slider2.Get()) s->SetInteractable(on);
}

void TovanaParentalLock::OnEnable() {
    solved_ = false;
    SetInteractable(true);
    if (engine::GameObject* b = TouchBlocker.Get()) b->SetActive(false);
    // Setting the value without notifying keeps the reset from being reported as a drag. The trees
    // must then be redrawn by hand with the two calls below: 25 gives a scale of 0.25.
    if (engine::Slider* s = _slider1.Get()) s->SetValueWithoutNotify(kStartValue);
    if (engine::Slider* s = _slider2.Get()) s->SetValueWithoutNotify(kStartValue);
    OnTree1ValueChange(nullptr);
    OnTree2ValueChange(nullptr);
    // Kept across scene loads: the copy's root is the panel or its wrapper.
    engine::Transform* parent = GetTransform()->GetParent();
    // Holds for a panel that is the root or a direct child of it. A panel nested deeper is left
    // alone, since persisting its root would keep the whole surrounding hierarchy alive.
    if (!parent || !parent->GetParent()) engine::DontDestroyOnLoad(GetTransform()->GetRoot()->GetGameObject());
    // Clears the match flags the two redraws may have set. A slider that already stands on its
    // target therefore counts only once its OnTree handler runs again.
    slide_1 = Slided = slide_2 = Slided2 = false;
    if (engine::Slider* s = _slider1.Get()) {
        // OnEnable runs at every activation; removing first keeps a single registration per
        // slider.
        s->GetOnValueChanged().RemoveListener(this, &TovanaParentalLock::Silder1ValChanged);
        s->GetOnValueChanged().AddListener(this, &TovanaParentalLock::Silder1ValChanged);
    }
    if (engine::Slider* s = _slider2.Get()) {
        s->GetOnValueChanged().RemoveListener(this, &TovanaParentalLock::Silder2ValChanged);
        s->GetOnValueChanged().AddListener(this, &TovanaParentalLock::Silder2ValChanged);
    }
}

void TovanaParentalLock::SetSliderValue(float tree1Target, float tree2Target, const std::string& data) {
    tree1_SlideVal = tree1Target;
    tree2_SlideVal = tree2Target;
    if (engine::Text* t = lockedText.Get()) t->SetText(data);
}

void TovanaParentalLock::OnTree1ValueChange(engine::Slider* slider) {
    engine::Slider* s = slider ? slider : _slider1.Get();
    if (!s) return;
    const float v = s->GetValue();
    if (engine::GameObject* t = tree1.Get()) t->GetTransform()->SetLocalScale({v / 100.0f, v / 100.0f, 1.0f});
    // Recomputed on every call, so leaving the target clears the flag again. With targets 40 and
    // 70, slider 1 at 68 is 2 away from 70 and matches, while at 40 it is 30 away and does not.
    slide_1 = std::fabs(v - tree2_SlideVal) <= kMatchWindow;
    if (slide_1) checkForParentalCompletion();
}

void TovanaParentalLock::OnTree2ValueChange(engine::Slider* slider) {
    engine::Slider* s = slider ? slider : _slider2.Get();
    if (!s) return;
    const float v = s->GetValue();
    if (engine::GameObject* t = tree2.Get()) t->GetTransform()->SetLocalScale({v / 100.0f, v / 100.0f, 1.0f});
    // With a first target of 40, slider 2 matches from 37 to 43, both ends included.
    slide_2 = std::fabs(v - tree1_SlideVal) <= kMatchWindow;
    if (slide_2) checkForParentalCompletion();
}

void TovanaParentalLock::Silder1ValChanged(float) {
    // A drag sends a stream of changes; only the first one since the panel was enabled is
    // reported.
    if (Slided) return;
    Slided = true;
    engine::Debug::Log("Tree1");
    AccountFlow::Event("ParentalControl_dragged_tree2");
}

void TovanaParentalLock::Silder2ValChanged(float) {
    if (Slided2) return;
    Slided2 = true;
    engine::Debug::Log("Tree2");
    AccountFlow::Event("ParentalControl_dragged_tree1");
}

void TovanaParentalLock::checkForParentalCompletion() {
    if (!slide_1 || !slide_2 || solved_) return;
    // Latched before anything else, so further slider changes cannot start a second ClosePanel.
    // Only OnEnable releases it.
    solved_ = true;
    SetInteractable(false);
    if (engine::GameObject* b = TouchBlocker.Get()) b->SetActive(true);
    AccountFlow::Event("ParentalControl_success");
    StartCoroutine(ClosePanel());
}

void TovanaParentalLock::PlayClose(std::function<void()> done) {
    // Without a TweenPanel the callback runs at once, inside this call, so callers must have
    // finished their own work before calling.
    if (TweenPanel* panel = GetComponent<TweenPanel>()) {
        panel->Close(std::move(done));
        return;
    }
    done();
}

engine::Sequence TovanaParentalLock::ClosePanel() {
    co_await engine::WaitForSeconds{0.5f};
    // The panel can be destroyed while the close animation plays, so the callback looks it up
    // again through a Ref and raises nothing if it is gone.
    engine::Ref<TovanaParentalLock> self(this);
    PlayClose([self] {
        if (TovanaParentalLock* l = self.Get()) l->isAuthorizedNotBool.Raise();
    });
}

void TovanaParentalLock::OnClickClose(bool val) {
    // Passing false closes the panel in the same way but skips the reporting.
    if (val) {
        AccountFlow::Screen("ParentalControlScreen");
        AccountFlow::Event("ParentalControl_closeClk");
    }
    // Disabled until the animation ends, so a second click cannot start another close.
    if (engine::Button* b = closeButton.Get()) b->SetInteractable(false);
    engine::Ref<TovanaParentalLock> self(this);
    PlayClose([self] {
        TovanaParentalLock* l = self.Get();
        if (!l) return;
        l->isFailedNotBool.Raise();
        if (engine::Button* b = l->closeButton.Get()) b->SetInteractable(true);
    });
}
