/*
 * Runs a shelf of characters seen through its own camera. Start finds the rig, camera and tweens;
 * TogglePanel opens and closes the shelf, CameraProcess scrolls it, and Update handles the closing
 * timer, the glide after a scroll and the spacing of the row. The order of m_CharactersInGUI is
 * the order on screen, because a slot's position follows from the index. Moving a character in or
 * out edits that list and sets m_NeedToMakeSpace, after which Update glides the others into their
 * new slots.
 */
#include "world/camera/CharSelectionRefactor.h"

#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneError.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "world/camera/CameraControll.h"
#include "world/characters/Character.h"
#include "world/characters/CustomParentAnimationSnapper.h"
#include "world/characters/SickMode.h"
#include "world/core/App.h"
#include "world/core/InputProcess.h"
#include "world/tweens/TweenAnchorPosition.h"
#include "world/tweens/TweenPosition.h"
#include "world/tweens/TweenPositionY_NoOrder.h"
#include "world/tweens/TweenScale.h"

#include <algorithm>
#include <cmath>
#include <exception>

using namespace engine;

namespace {
constexpr float kSlotY = -0.1f;
constexpr float kSlotStart = -5.0f;
constexpr float kGlideSpeed = 4.0f;
constexpr float kInertiaDecay = 1.15f;
constexpr float kScaleSeconds = 0.3f;
constexpr float kMainCameraDrop = 2.0f;
constexpr float kMainCameraSeconds = 0.7f;

App* Root() { return App::_Instance.Get(); }

InputProcess* Inputs() {
    App* app = Root();
    return app ? app->m_Inputs.Get() : nullptr;
}

// The latest touch, or the mouse without touches (the pointer InputProcess's shelf zone test reads).
Vector3 PointerScreen() {
    const std::vector<Touch>& touches = Input::GetTouches();
    if (touches.empty()) return Input::GetMousePosition();
    Vector2 p = touches.back().position;
    return Vector3{p.x, p.y, 0};
}

// Throws instead of returning null, so callers can use the result directly and a broken scene
// reports the path that is missing.
GameObject* FindUnder(Transform* root, const std::string& path) {
    Transform* t = root ? root->Find(path) : nullptr;
    if (!t) throw SceneError((root ? root->GetGameObject()->GetPath() : std::string("(no world root)")) +
                             ": missing child \"" + path + "\"");
    return t->GetGameObject();
}

template <class T>
T* Need(GameObject* go, const char* what) {
    T* c = go->GetComponent<T>();
    if (!c) throw SceneError(go->GetPath() + ": no " + what);
    return c;
}
}  // namespace

void CharSelectionRefactor::Reflect(Reflector<CharSelectionRefactor>& r) {
    r.Base<MonoBehaviour>();
    r.Field("m_CharacterPlacementSpace", &CharSelectionRefactor::m_CharacterPlacementSpace);
    r.Field("m_ButtonEnabled", &CharSelectionRefactor::m_ButtonEnabled);
    r.Field("m_Opened", &CharSelectionRefactor::m_Opened);
    r.Field("m_Characters", &CharSelectionRefactor::m_Characters);
    r.Field("m_CharactersInGUI", &CharSelectionRefactor::m_CharactersInGUI);
    r.Field("m_Camera", &CharSelectionRefactor::m_Camera);
    r.Field("m_MoveSpeed", &CharSelectionRefactor::m_MoveSpeed);
    r.Field("m_OpenedHeight", &CharSelectionRefactor::m_OpenedHeight);
    r.Field("m_ClosedHeight", &CharSelectionRefactor::m_ClosedHeight);
    r.Method("TogglePanel", &CharSelectionRefactor::TogglePanel);
    r.Method("EnableButton", &CharSelectionRefactor::EnableButton);
    // Start looks up these same two paths and throws when one is absent.
    r.RequireChild("Rig");
    r.RequireChild("Rig/Camera");
}

// Removes destroyed characters and returns the member list itself, so callers can use the entries
// without null checks. The list must not be changed while such a loop is running.
const std::vector<Ref<Character>>& CharSelectionRefactor::LiveCharacters() {
    std::erase_if(m_CharactersInGUI, [](const Ref<Character>& c) { return !c.Get(); });
    return m_CharactersInGUI;
}

// ---- first frame ----

void CharSelectionRefactor::Start() {
    const RuntimeSettings& s = Runtime::Current().Settings();
    m_CameraRatio = s.screenHeight > 0 ? float(s.screenWidth) / float(s.screenHeight) : 0.0f;
    Transform* me = GetTransform();
    m_Parent = FindUnder(me, "Rig");
    GameObject* cam = FindUnder(me, "Rig/Camera");
    m_CameraTransform = cam->GetTransform();
    m_Camera = Need<Camera>(cam, "Camera");
    m_CameraTween = Need<TweenPositionY_NoOrder>(cam, "TweenPositionY_NoOrder");

    App* app = Root();
    if (!app) throw SceneError(GetGameObject()->GetPath() + ": no world root");
    Transform* root = app->GetTransform();
    GameObject* button = FindUnder(root, "GUI/Selection/Button");
    m_ButtonTween = Need<TweenAnchorPosition>(button, "TweenAnchorPosition");
    m_UpTween = Need<TweenAnchorPosition>(FindUnder(root, "GUI/Up"), "TweenAnchorPosition");
    m_DownTween = Need<TweenAnchorPosition>(FindUnder(root, "GUI/Down"), "TweenAnchorPosition");
    // The button hangs under the world root, not under the shelf, so the listener holds a Ref and
    // does nothing once the shelf is gone.
    Ref<CharSelectionRefactor> self(this);
    Need<Button>(button, "Button")->GetOnClick().AddListener([self] {
        if (CharSelectionRefactor* shelf = self.Get()) shelf->TogglePanel();
    });
    // Characters already listed when the shelf starts are placed at once instead of gliding in.
    RecalculateGUICharacterPositions();
}

// ---- opening and closing ----

void CharSelectionRefactor::TogglePanel() {
    // The flag flips first, and the three tweens then run toward the new state. The button, the
    // timeout in Update and CameraControll::SwitchFloor all come through here, and each call
    // restarts the closing timer.
    m_Opened = !m_Opened;
    TweenCamera(m_Opened);
    TweenButton(m_Opened);
    TweenMainCamera(m_Opened);
    m_TimerToClose = kCloseSeconds;
}

void CharSelectionRefactor::TweenCamera(bool open) {
    TweenPositionY_NoOrder* t = m_CameraTween.Get();
    GameObject* rig = m_Parent.Get();
    // The rig must be active before the opening move is seen. On closing it stays active until the
    // tween ends.
    if (open && rig) rig->SetActive(true);
    if (!t) return;
    t->from = open ? m_ClosedHeight : m_OpenedHeight;
    t->to = open ? m_OpenedHeight : m_ClosedHeight;
    if (open) {
        // Without this, the callback left by an earlier close would hide the rig at the end of the
        // opening move.
        t->onFinished = nullptr;
    } else {
        Ref<GameObject> r(rig);
        t->onFinished = [r] {
            if (GameObject* g = r.Get()) g->SetActive(false);
        };
    }
    t->Reset();
    t->SetEnabled(true);
}

void CharSelectionRefactor::PlayAnchor(TweenAnchorPosition* t, Vector3 from, Vector3 to) {
    if (!t) return;
    t->from = from;
    t->to = to;
    t->Reset();
    t->Play(true);
}

void CharSelectionRefactor::TweenButton(bool value) {
    // The button and both arrows rise by the same 372 units when the shelf opens: 87.5 to 459.5,
    // 216 to 588 and 94 to 466. A disabled button also slides to x = -94.5, off its usual place.
    PlayAnchor(m_ButtonTween.Get(), Vector3{94.5f, value ? 87.5f : 459.5f, 0},
               Vector3{m_ButtonEnabled ? 94.5f : -94.5f, value ? 459.5f : 87.5f, 0});
    PlayAnchor(m_UpTween.Get(), Vector3{-80, value ? 216.0f : 588.0f, 0}, Vector3{-80, value ? 588.0f : 216.0f, 0});
    PlayAnchor(m_DownTween.Get(), Vector3{-80, value ? 94.0f : 466.0f, 0}, Vector3{-80, value ? 466.0f : 94.0f, 0});
}

void CharSelectionRefactor::TweenMainCamera(bool value) {
    // A missing controller, camera or tween is logged here, so the rest of the toggle still takes
    // effect.
    try {
        App* app = Root();
        CameraControll* cc = app ? app->m_Camera.Get() : nullptr;
        if (!cc) throw SceneError("no camera controller for the shelf's camera move");
        Camera* cam = cc->m_Camera.Get();
        if (!cam) cam = Camera::GetMain();
        if (!cam) throw SceneError("no main camera for the shelf's camera move");
        TweenPosition* tween = cam->GetComponent<TweenPosition>();
        if (!tween) throw SceneError(cam->GetGameObject()->GetPath() + ": no TweenPosition");
        Vector3 p = cam->GetTransform()->GetPosition();
        // The camera rests one orthographic size above the floor's bottom edge and drops 2 units
        // while the shelf is open: floor y 10 and size 5 give 15 closed and 13 open.
        float y = cc->GetCurrentFloorRect().y + cam->GetOrthographicSize();
        Vector3 up{p.x, y, p.z}, down{p.x, y - kMainCameraDrop, p.z};
        tween->from = value ? up : down;
        tween->to = value ? down : up;
        tween->delay = 0;
        tween->duration = kMainCameraSeconds;
        // CameraControll's rides use this camera's tween as well; a callback left by one of them
        // would run at the end of this move.
        tween->onFinished = nullptr;
        tween->Reset();
        tween->Play(true);
    } catch (const std::exception& e) {
        Debug::LogError(e.what());
    }
}

void CharSelectionRefactor::EnableButton(bool value) {
    // Repeated calls with the same value must not replay the slide; SwitchFloor asks for true on
    // each ride.
    if (m_ButtonEnabled == value) return;
    m_ButtonEnabled = value;
    Vector3 in{94.5f, 87.5f, 0}, out{-94.5f, 87.5f, 0};
    PlayAnchor(m_ButtonTween.Get(), value ? out : in, value ? in : out);
}

// ---- every frame ----

void CharSelectionRefactor::Update() {
    if (!m_Opened) return;
    const float dt = Time::GetDeltaTime();
    // Holding a shelf character keeps the shelf open, since the timer is refilled before the frame
    // time is taken off.
    for (const Ref<Character>& ref : LiveCharacters())
        if (ref->m_Pressed) m_TimerToClose = kCloseSeconds;
    m_TimerToClose -= dt;
    if (m_TimerToClose <= 0) {
        TogglePanel();
        return;
    }
    if (!m_WasPressed && m_DragPower > 0.01f) {
        if (Transform* cam = m_CameraTransform.Get()) {
            // The first step after release uses the full strength, and the division follows the
            // move. The strength shrinks per frame until it is no longer above 0.01.
            MoveCameraToward(LimitPosition(cam->GetPosition() - m_Diference), m_DragPower);
            m_DragPower /= kInertiaDecay;
        }
    }
    if (m_NeedToMakeSpace) {
        // The glide runs before the sort, so when a character is dragged past its neighbour, the
        // new order shows in the slots from the next frame.
        ProcessGUICharacterPositions();
        if (m_LastChar.Get()) FindPosition(m_LastChar.Get(), Vector3{});
    }
}

void CharSelectionRefactor::MoveCameraToward(Vector3 target, float factor) {
    Transform* cam = m_CameraTransform.Get();
    if (!cam) return;
    Vector3 p = cam->GetPosition();
    // As the step is proportional to the distance left, the scroll eases out near its target. The
    // distance ignores z, which LimitPosition leaves unchanged.
    float d = Vector2::Distance(Vector2{p.x, p.y}, Vector2{target.x, target.y});
    cam->SetPosition(Vector3::MoveTowards(p, target, d * m_MoveSpeed * Time::GetDeltaTime() * factor));
}

Vector3 CharSelectionRefactor::PointerWorld(Vector3 screen) const {
    Camera* cam = m_Camera.Get();
    return cam ? cam->ScreenToWorldPoint(screen) : screen;
}

// ---- scrolling ----

void CharSelectionRefactor::CameraProcess(bool down, bool hold, bool up) {
    InputProcess* inputs = Inputs();
    const bool inZone = inputs && inputs->IsInGUIArea();
    const Vector3 p = PointerScreen();
    if (down) {
        // A press that starts outside the shelf zone never scrolls the row, even if the pointer
        // enters the zone later.
        if (!inZone) {
            m_WasPressed = false;
            return;
        }
        m_DragPowerList.clear();
        m_DragPower = 0;
        m_CameraStartPosition = PointerWorld(p);
        m_WasPressed = true;
    } else if (up) {
        m_WasPressed = false;
        // The strength is taken from the whole scroll on release. With no samples the mean is 0,
        // so a press that recorded nothing leaves no glide.
        m_DragPower = std::clamp(GetAvarageDragPower(), 0.0f, 1.0f);
        m_DragPowerList.clear();
    } else if (hold && m_WasPressed) {
        if (!inZone) {
            // Leaving the zone only pauses the scroll. On return the anchor is set again below, so
            // the row does not jump by the distance the pointer covered outside.
            m_InGUIBefore = false;
            return;
        }
        if (!m_InGUIBefore) {
            m_CameraStartPosition = PointerWorld(p);
            m_InGUIBefore = true;
        }
        AddDragPower(std::fabs(Input::GetAxis("Mouse X")));
        // Scrolling counts as use and puts off the automatic close.
        m_TimerToClose = kCloseSeconds;
        m_Diference = Vector3{PointerWorld(p).x - m_CameraStartPosition.x, 0, 0};
        if (Transform* cam = m_CameraTransform.Get()) MoveCameraToward(LimitPosition(cam->GetPosition() - m_Diference), 1);
    }
}

Vector3 CharSelectionRefactor::LimitPosition(Vector3 pos) {
    // The range is recomputed on each call because the row's length changes. With spacing 3 and
    // half width 8, ten characters give a right end of 32 and x in 8..24. With four characters the
    // end is 14: x = 2 first becomes 8, then 6, so a short row is held at its right end.
    m_MinX = 0;
    m_MaxX = m_CharacterPlacementSpace * float(LiveCharacters().size()) + 2;
    Camera* cam = m_Camera.Get();
    float h = (cam ? cam->GetOrthographicSize() : 0.0f) * m_CameraRatio;
    float x = pos.x;
    if (x - h < m_MinX) x = m_MinX + h;
    if (x + h > m_MaxX) x = m_MaxX - h;
    return Vector3{x, pos.y, pos.z};
}

void CharSelectionRefactor::AddDragPower(float value) {
    if (int(m_DragPowerList.size()) < kDragSamples) {
        m_DragPowerList.push_back(value);
        return;
    }
    // At the cap the samples shift down one place and the oldest falls out, so the mean covers the
    // latest kDragSamples frames of the scroll.
    for (size_t i = 1; i < m_DragPowerList.size(); ++i) m_DragPowerList[i - 1] = m_DragPowerList[i];
    m_DragPowerList.back() = value;
}

float CharSelectionRefactor::GetAvarageDragPower() {
    if (m_DragPowerList.empty()) return 0;
    float sum = 0;
    for (float v : m_DragPowerList) sum += v;
    float mean = sum / float(m_DragPowerList.size());
    // Samples that are all 0 count as full strength, unlike an empty list, which gives 0 above.
    return mean == 0 ? 1.0f : mean;
}

// ---- the row ----

Vector3 CharSelectionRefactor::SlotPosition(int index) const {
    // The position is local to the rig. With a spacing of 3, slots 0, 1 and 2 lie at x = -5, -2
    // and 1.
    return Vector3{m_CharacterPlacementSpace * float(index) + kSlotStart, kSlotY, 0};
}

void CharSelectionRefactor::RecalculateGUICharacterPositions() {
    Transform* rig = m_Parent.Get() ? m_Parent->GetTransform() : nullptr;
    const auto& row = LiveCharacters();
    for (size_t i = 0; i < row.size(); ++i) {
        Transform* t = row[i]->GetTransform();
        // Characters not yet under the rig are attached first, because the slot position and shelf
        // scale are local to it.
        if (rig && t->GetParent() != rig) t->SetParent(rig);
        t->SetLocalPosition(SlotPosition(int(i)));
        t->SetLocalScale(Vector3{kShelfScale, kShelfScale, kShelfScale});
    }
}

void CharSelectionRefactor::ProcessGUICharacterPositions() {
    const float step = kGlideSpeed * Time::GetDeltaTime();
    const auto& row = LiveCharacters();
    for (size_t i = 0; i < row.size(); ++i) {
        // The slot named by m_IndexToMakeSpace is left where it is; -1 matches no slot, so the
        // whole row glides at 4 units per second.
        if (int(i) == m_IndexToMakeSpace) continue;
        Transform* t = row[i]->GetTransform();
        t->SetLocalPosition(Vector3::MoveTowards(t->GetLocalPosition(), SlotPosition(int(i)), step));
    }
}

void CharSelectionRefactor::FindPosition(Character*, Vector3) {
    // Destroyed entries must go before the sort, whose comparison uses both characters directly.
    // Neither argument is read: the order comes from world x alone, and equal x keeps the present
    // order.
    LiveCharacters();
    std::stable_sort(m_CharactersInGUI.begin(), m_CharactersInGUI.end(), [](const Ref<Character>& a, const Ref<Character>& b) {
        return a->GetTransform()->GetPosition().x < b->GetTransform()->GetPosition().x;
    });
}

void CharSelectionRefactor::MoveElementIfNeeded(int index, Character* c) {
    if (index == m_IndexToMakeSpace || !c) return;
    auto& row = m_CharactersInGUI;
    auto it = std::find(row.begin(), row.end(), Ref<Character>(c));
    if (it == row.end()) return;
    row.erase(it);
    // The index applies to the row after the character has been taken out: moving A to 2 in A B C
    // D gives B C A D. An index past the end appends.
    size_t at = size_t(std::clamp(index, 0, int(row.size())));
    row.insert(row.begin() + std::ptrdiff_t(at), Ref<Character>(c));
}

// Moves nothing by itself. It registers a handler that ends the rearranging when the character is
// released, so Update stops gliding and sorting the row.
void CharSelectionRefactor::MoveCharacterToPosition(Character* c) {
    if (!c) return;
    Ref<CharSelectionRefactor> self(this);
    c->AddEvent(ActionType::Up, GetGameObject(), [self] {
        if (CharSelectionRefactor* shelf = self.Get()) {
            shelf->m_NeedToMakeSpace = false;
            shelf->m_IndexToMakeSpace = -1;
            shelf->m_LastChar = nullptr;
        }
    }, 0);
}

// ---- characters in and out ----

void CharSelectionRefactor::RemoveFromShelf(Character* c) {
    std::erase_if(m_CharactersInGUI, [c](const Ref<Character>& r) { return !r.Get() || r.Get() == c; });
    // Lets the remaining characters close the gap. With m_LastChar cleared, Update glides them
    // without sorting again.
    m_NeedToMakeSpace = true;
    m_LastChar = nullptr;
    m_IndexToMakeSpace = -1;
}

void CharSelectionRefactor::MoveCharacterToGUI(Character* c, Vector3) {
    if (!c) return;
    if (GameObject* rig = m_Parent.Get()) c->GetTransform()->SetParent(rig->GetTransform());
    c->m_StartDragOffset.z = 0;
    c->EnableGravity(false);
    c->EnableOrder(false);
    c->m_InGUI = true;
    c->m_CanOrderWhileDragging = false;
    // The character joins at the end unchecked, so it must not be in the row already. As it also
    // becomes m_LastChar, the next Update sorts it to the slot that matches where it was dropped.
    m_CharactersInGUI.emplace_back(c);
    m_LastChar = c;
    m_NeedToMakeSpace = true;
    c->RemoveAllEvents();
    // The starting scale is read after the change of parent, so it is relative to the rig, as the
    // target scale is.
    TweenScale::Begin(c->GetGameObject(), kScaleSeconds, c->GetTransform()->GetLocalScale(),
                      Vector3{kShelfScale, kShelfScale, kShelfScale}, 0, UITweener::Method::EaseInOut);
}

void CharSelectionRefactor::MoveCharactersToGame(Character* c, Vector3) {
    if (!c) return;
    App* app = Root();
    int floor = app ? app->GetCurrentFloor() : 0;
    c->m_Floor(floor);
    GameObject* root = app ? app->GetCurrentFloorObject() : nullptr;
    // Without a root for the current floor, the character is left with no parent.
    c->GetTransform()->SetParent(root ? root->GetTransform() : nullptr);
    // The steps from here undo what MoveCharacterToGUI set up; a flag added to one method needs
    // its counterpart in the other.
    c->m_StartDragOffset.z = 0;
    c->EnableGravity(true);
    c->EnableOrder(true);
    c->m_InGUI = false;
    c->m_CanOrderWhileDragging = true;
    RemoveFromShelf(c);
    TweenScale::Begin(c->GetGameObject(), kScaleSeconds, c->GetTransform()->GetLocalScale(),
                      Vector3{kWorldScale, kWorldScale, kWorldScale}, 0, UITweener::Method::EaseInOut);
}

void CharSelectionRefactor::MoveCharacterToStretchers(Character* c, CustomParentAnimationSnapper* s) {
    if (!c || !s) return;
    App* app = Root();
    c->m_Floor(app ? app->GetCurrentFloor() : 0);
    c->m_StartDragOffset.z = 0;
    c->EnableGravity(true);
    c->EnableOrder(true);
    c->m_InGUI = false;
    c->m_CanOrderWhileDragging = true;
    RemoveFromShelf(c);
    // The scale is set at once, not tweened as in MoveCharactersToGame, so the character already
    // has its world size when SimulateSnap runs. The parent is not changed in this method.
    c->GetTransform()->SetLocalScale(Vector3{kWorldScale, kWorldScale, kWorldScale});
    s->SimulateSnap(c->GetGameObject());
    // A shelf character that never ran keeps the condition it was made with; it shows once it starts.
    SickMode* sick = c->GetComponent<SickMode>();
    const bool sickAlready = sick && (sick->m_IsSick || (!sick->m_Initialized && sick->m_SickType != ConditionType::None));
    // A character that is already ill keeps its condition; a healthy one is given a random one.
    // The fields are set before ApplyCondition, and a character without SickMode is just snapped.
    if (sick && !sickAlready) {
        sick->m_SickType = ConditionType(Random::Range(1, 7));
        sick->m_IsSick = true;
        sick->ApplyCondition(sick->m_SickType, true);
    }
}
