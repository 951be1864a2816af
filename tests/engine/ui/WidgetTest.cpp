/*
 * Checks how buttons, toggle groups, sliders and images react to taps and to calls from code. Most
 * tests build widgets on the fixture's canvas, tap them through a touch script and compare what
 * the listeners recorded. Button listeners write to one shared list, g_calls, while the toggle and
 * slider tests record into locals.
 */
#include "UiFixture.h"

#include "engine/core/Reflect.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

using namespace engine;

namespace {

// Shared by the tests in this file, so that listeners without captures and Pinger's methods can
// write to it. The Widgets constructor empties it, and since gtest builds a new fixture for each
// test, no entries carry over.
std::vector<std::string> g_calls;

// A scene-side target for bound listeners.
class Pinger : public MonoBehaviour {
public:
    static void Reflect(Reflector<Pinger>& r) {
        r.Base<MonoBehaviour>();
        // A PersistentCall finds its method through the name given here. Pong is not registered,
        // so the tests bind it by member pointer instead.
        r.Method("Ping", &Pinger::Ping);
        r.Method("Name", &Pinger::Name);
    }
    void Ping() { g_calls.push_back("scene"); }
    void Name(Component* c) { g_calls.push_back(c ? c->GetGameObject()->GetName() : "none"); }
    void Pong() { g_calls.push_back("member"); }
};

class Widgets : public UiFixture {
protected:
    Widgets() { g_calls.clear(); }
    void TapAt(Vector2 fromCentre) {
        engine::testing::TouchScript s;
        s.Tap(0, Screen(fromCentre));
        Run(s);
    }
    // The image gives the button its default area of 200 x 200, so a tap at `pos` lands in its
    // middle.
    Button* MakeButton(Vector2 pos) {
        Image* img = ImageAt(canvas->GetTransform(), "Button", pos);
        return img->GetGameObject()->AddComponent<Button>();
    }
};

// The scene-bound call comes first, then the code listeners in the order they were added, with
// lambdas and the member function sharing one sequence. In the second half Pong is removed singly
// and the two lambdas together, which leaves "scene" alone.
TEST_F(Widgets, ButtonRunsSceneListenersFirstThenCodeListenersInOrder) {
    Button* b = MakeButton({0, 0});
    auto* pinger = b->GetGameObject()->AddComponent<Pinger>();
    PersistentCall call;
    call.m_Target = Ref<Object>(pinger);
    call.m_MethodName = "Ping";
    b->GetOnClick().AddPersistentListener(call);
    b->GetOnClick().AddListener([] { g_calls.push_back("first"); });
    b->GetOnClick().AddListener(pinger, &Pinger::Pong);
    b->GetOnClick().AddListener([] { g_calls.push_back("last"); });
    TapAt({0, 0});
    EXPECT_EQ(g_calls, (std::vector<std::string>{"scene", "first", "member", "last"}));

    g_calls.clear();
    b->GetOnClick().RemoveListener(pinger, &Pinger::Pong);
    b->GetOnClick().RemoveAllListeners();  // the scene-bound one stays
    TapAt({0, 0});
    EXPECT_EQ(g_calls, (std::vector<std::string>{"scene"}));
}

// A scene-bound call hands its fixed object argument (a component) to a method that takes one; an object of
// another kind, or none, arrives as none.
TEST_F(Widgets, SceneListenerPassesItsObjectArgument) {
    Button* b = MakeButton({0, 0});
    auto* pinger = b->GetGameObject()->AddComponent<Pinger>();
    PersistentCall call;
    call.m_Target = Ref<Object>(pinger);
    call.m_MethodName = "Name";
    // Selects m_ObjectArgument as the value handed to the method.
    call.m_ArgumentType = "object";
    call.m_ObjectArgument = Ref<Object>(b);
    b->GetOnClick().AddPersistentListener(call);
    // The same struct is reused for the second listener. The first must keep its own argument, or
    // the result would be "none" twice instead of "Button", "none".
    call.m_ObjectArgument = Ref<Object>();
    b->GetOnClick().AddPersistentListener(call);
    TapAt({0, 0});
    EXPECT_EQ(g_calls, (std::vector<std::string>{"Button", "none"}));
}

TEST_F(Widgets, ListenersMayChangeTheListWhileTheyRun) {
    Button* b = MakeButton({0, 0});
    ToolkitEvent<>& click = b->GetOnClick();
    // The first Invoke still reaches "b" although "a" has just removed it, and does not reach the
    // listener added during the run. The second Invoke finds that new listener alone, hence "a",
    // "b", "added".
    click.AddListener([&click] {
        g_calls.push_back("a");
        click.RemoveAllListeners();
        click.AddListener([] { g_calls.push_back("added"); });
    });
    click.AddListener([] { g_calls.push_back("b"); });
    click.Invoke();  // runs over the list as it was
    click.Invoke();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a", "b", "added"}));
}

// Each obstacle is lifted before the next is set, so every blocked tap has a single cause: the
// button's own flag, the disabled component, then the CanvasGroup. The last tap proves that the
// button works once all three are gone.
TEST_F(Widgets, ButtonDoesNotClickWhenItCannot) {
    Button* b = MakeButton({0, 0});
    b->GetOnClick().AddListener([] { g_calls.push_back("click"); });
    b->SetInteractable(false);
    TapAt({0, 0});
    b->SetInteractable(true);
    b->SetEnabled(false);  // a disabled component takes no click
    TapAt({0, 0});
    b->SetEnabled(true);
    auto* group = b->GetGameObject()->AddComponent<CanvasGroup>();
    group->SetInteractable(false);
    TapAt({0, 0});
    EXPECT_TRUE(g_calls.empty());
    group->SetInteractable(true);
    TapAt({0, 0});
    EXPECT_EQ(g_calls.size(), 1u);
}

TEST_F(Widgets, ButtonDestroyedListenerTargetIsSkipped) {
    Button* b = MakeButton({0, 0});
    GameObject* other = GameObject::Create("other");
    auto* pinger = other->AddComponent<Pinger>();
    b->GetOnClick().AddListener(pinger, &Pinger::Pong);
    Destroy(other);
    // Lets a frame pass so that the destruction has gone through before the event is invoked.
    rt.Frame();
    b->GetOnClick().Invoke();
    EXPECT_TRUE(g_calls.empty());
    EXPECT_EQ(b->GetOnClick().GetListenerCount(), 0);
}

TEST_F(Widgets, ToggleGroupKeepsOneOn) {
    GameObject* groupGo = GameObject::Create("Group", canvas->GetTransform());
    auto* group = groupGo->AddComponent<ToggleGroup>();
    std::vector<Toggle*> t;
    for (int i = 0; i < 3; ++i) {
        // The toggles are 200 wide and 300 apart, so they don't overlap: the second covers x from
        // 200 to 400, and a tap at 300 reaches it alone. The cast is needed because braces don't
        // allow an int variable to narrow to float.
        Image* img = ImageAt(canvas->GetTransform(), "T", {static_cast<float>(i * 300), 0});
        t.push_back(img->GetGameObject()->AddComponent<Toggle>());
        t.back()->SetGroup(group);
    }
    int changes = 0;
    t[0]->GetOnValueChanged().AddListener([&](bool) { ++changes; });
    t[0]->SetIsOn(true);
    TapAt({300, 0});  // second toggle on: the first goes off
    EXPECT_FALSE(t[0]->IsOn());
    EXPECT_TRUE(t[1]->IsOn());
    // Counts the first toggle only: once when SetIsOn turned it on, once when the group turned it
    // off.
    EXPECT_EQ(changes, 2);
    TapAt({300, 0});  // the last one on cannot be switched off
    EXPECT_TRUE(t[1]->IsOn());
    group->SetAllowSwitchOff(true);
    TapAt({300, 0});
    EXPECT_FALSE(group->AnyTogglesOn());
}

TEST_F(Widgets, SliderClampsRoundsAndFollowsThePointer) {
    RectTransform* area = Rect(canvas->GetTransform(), "Slider", {0, 0}, {400, 40});
    auto* slider = area->GetGameObject()->AddComponent<Slider>();
    area->GetGameObject()->AddComponent<Image>();
    RectTransform* handleArea = Rect(area, "Handle Slide Area", {0, 0}, {0, 0});
    // Anchors at both corners with a zero size delta stretch this area over the whole slider, so
    // the handle's track is 400 wide.
    handleArea->SetAnchorMin({0, 0});
    handleArea->SetAnchorMax({1, 1});
    RectTransform* handle = Rect(handleArea, "Handle", {0, 0}, {20, 0});
    slider->SetHandleRect(handle);
    std::vector<float> seen;
    slider->GetOnValueChanged().AddListener([&](float v) { seen.push_back(v); });
    slider->SetMaxValue(10);
    slider->SetWholeNumbers(true);
    slider->SetValue(3.4f);
    EXPECT_FLOAT_EQ(slider->GetValue(), 3);
    slider->SetValue(99);
    EXPECT_FLOAT_EQ(slider->GetValue(), 10);
    // The handle's anchor is the value's share of the range: 10 of 10 gives 1.
    EXPECT_FLOAT_EQ(handle->GetAnchorMin().x, 1.0f);
    // The track runs from -200 to 200, so the tap lies at (-100 + 200) / 400 = 0.25 of a range of
    // 10.
    TapAt({-100, 0});  // a quarter along the track: 2.5, and halves round to even
    EXPECT_FLOAT_EQ(slider->GetValue(), 2);
    slider->SetMaxValue(1);  // a smaller range pulls the value in and reports it
    EXPECT_FLOAT_EQ(slider->GetValue(), 1);
    // Holds the values after rounding and clamping, 3 for 3.4 and 10 for 99. Setting the maximum
    // to 10 and turning on whole numbers reported nothing.
    EXPECT_EQ(seen, (std::vector<float>{3, 10, 2, 1}));
}

TEST_F(Widgets, ImageAlphaThresholdLetsTouchesThroughClearPixels) {
    Image* below = ImageAt(canvas->GetTransform(), "Below", {0, 0});
    Image* above = ImageAt(canvas->GetTransform(), "Above", {0, 0});
    auto tex = std::make_shared<Texture2D>();
    tex->width = 2;
    tex->height = 1;
    tex->rgba = {0, 0, 0, 0, 255, 255, 255, 255};  // left half clear, right half opaque
    auto sprite = std::make_shared<Sprite>();
    sprite->size = {2, 1};
    sprite->texture = tex;
    above->SetSprite(sprite);
    above->SetAlphaHitTestMinimumThreshold(0.5f);
    // Name of the frontmost object hit at an offset from the screen's centre, or an empty string
    // when nothing is hit.
    auto top = [&](Vector2 p) {
        auto hits = EventSystem::GetCurrent()->RaycastAll(Screen(p));
        return hits.empty() ? std::string() : hits.front().gameObject->GetName();
    };
    // Both images span x from -100 to 100. At -50 the point is a quarter across, on the clear
    // pixel with alpha 0, below the threshold of 0.5, so the touch falls through. At 50 it is
    // three quarters across, on the opaque pixel.
    EXPECT_EQ(top({-50, 0}), "Below");
    EXPECT_EQ(top({50, 0}), "Above");
    (void)below;
}

}  // namespace
