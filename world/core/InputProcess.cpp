/*
 * Turns touches into down, stay and up calls on the objects under the fingers and gives free
 * fingers to the camera. Update reads the touches first and then walks the finger slots, since the
 * camera needs this frame's flags. Position, phase flags, held object and its components sit in
 * parallel lists indexed by finger id. A component slot has three states: unset after a release,
 * an empty list when fresh or holding nothing, and a filled list while an object is held.
 * ForceObjectDown and ForceUpAll change the same slots on request.
 */
#include "world/core/InputProcess.h"

#include "engine/core/Debug.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "world/camera/CameraControll.h"
#include "world/camera/CharSelectionRefactor.h"
#include "world/characters/Character.h"
#include "world/core/App.h"
#include "world/core/GravityObject.h"
#include "world/core/InteractableObject.h"
#include "world/core/TovanaUI.h"
#include "world/helpers/ChildCollider.h"

#include <exception>
#include <string>

using namespace engine;

namespace {
CameraControll* RootCamera() {
    App* app = App::_Instance.Get();
    return app ? app->m_Camera.Get() : nullptr;
}
CharSelectionRefactor* Shelf() {
    App* app = App::_Instance.Get();
    return app ? app->m_CharSelectionR.Get() : nullptr;
}
float ScreenHeight() { return float(Runtime::Current().Settings().screenHeight); }
}  // namespace

void InputProcess::Reflect(Reflector<InputProcess>& r) {
    r.Base<MainComponent>();
    r.Field("m_InputsEnabled", &InputProcess::m_InputsEnabled);
    r.Method("EnableInputs", &InputProcess::EnableInputs);
}

// Grows the lists without clearing them, so repeated calls keep what a finger holds. It is called
// at each entry point because one may run before Awake. New component slots start as an empty
// list, not unset, and Update treats the two differently.
void InputProcess::EnsureLists() {
    if (m_Components.size() < size_t(kFingerSlots)) m_Components.resize(kFingerSlots, Slot(std::in_place));
    if (m_MousePos.size() < size_t(kFingerSlots)) m_MousePos.resize(kFingerSlots);
    if (m_CurrentObject.size() < size_t(kFingerSlots)) m_CurrentObject.resize(kFingerSlots);
    for (auto* flags : {&down, &hold, &up})
        if (flags->size() < size_t(kFingerSlots)) flags->resize(kFingerSlots, false);
}

void InputProcess::Awake() { EnsureLists(); }

// Runs fn on the components that are alive and enabled at their turn, so one that an earlier
// handler destroyed or disabled is skipped. A standard exception is logged and ends just that
// component's call; the next one still runs.
template <class F>
void InputProcess::EachEnabled(const std::vector<Ref<InteractableObject>>& slot, F&& fn) {
    const std::vector<Ref<InteractableObject>> snapshot = slot;  // a handler may refill the slot
    for (const Ref<InteractableObject>& ref : snapshot) {
        InteractableObject* c = ref.Get();
        if (!c || !c->IsEnabled()) continue;
        try {
            fn(c);
        } catch (const std::exception& e) {
            Debug::LogError(e.what());
        }
    }
}

void InputProcess::Update() {
    // While input is off no touch is read, so a held object gets neither stay nor up calls and its
    // slot keeps its contents.
    if (!m_InputsEnabled || TovanaUI::IsShown()) return;
    EnsureLists();
    ReadTouches();
    m_Dragging = false;
    // The shelf follows the first finger slot alone.
    if (CharSelectionRefactor* shelf = Shelf()) shelf->CameraProcess(down[0], hold[0], up[0]);
    CameraControll* cam = RootCamera();
    bool firstEmpty = true;
    for (int i = 0; i < kFingerSlots; ++i) {
        const Slot& slot = m_Components[size_t(i)];
        if (!slot) {
            // An unset slot belongs to a finger that has let go of an object; it drives the camera
            // on its own, whatever the other slots do.
            if (cam) cam->CameraProcess(down[size_t(i)], hold[size_t(i)], up[size_t(i)], i);
        } else if (!slot->empty()) {
            InteractableObject* first = slot->front().Get();
            if (!first || !cam) continue;
            GameObject* o = first->GetGameObject();
            Character* ch = o->GetComponent<Character>();
            // A held object near the screen edge can move the camera, but a character that is in
            // the GUI must not, nor an object with neither of these components.
            if ((!ch || !ch->m_InGUI) && (o->GetComponent<GravityObject>() || o->GetComponent<ChildCollider>()))
                if (Camera* main = Camera::GetMain())
                    cam->ProcessDragToEgdes(main->WorldToViewportPoint(first->GetTransform()->GetPosition()));
        } else if (firstEmpty) {
            // Of the slots with an empty list just the first drives the camera. With all slots
            // fresh that is slot 0, and the others are passed over.
            firstEmpty = false;
            if (cam) cam->CameraProcess(down[size_t(i)], hold[size_t(i)], up[size_t(i)], i);
            m_Dragging = true;
        }
    }
}

void InputProcess::ReadTouches() {
    EnsureLists();
    if (Input::IsPointerOverInterfaceElement()) return;
    const std::vector<Touch> touches = Input::GetTouches();
    if (touches.empty()) {
        // Once the last finger has left the list nothing else would reset its flags, and an up
        // would be seen again in each following frame.
        std::fill(down.begin(), down.end(), false);
        std::fill(hold.begin(), hold.end(), false);
        std::fill(up.begin(), up.end(), false);
        return;
    }
    for (const Touch& t : touches) {
        const int f = t.fingerId;
        // The id is used as an index below, so one outside the slots is logged and skipped.
        if (f < 0 || f >= kFingerSlots) {
            Debug::LogError("InputProcess: finger " + std::to_string(f) + " has no slot");
            continue;
        }
        try {
            const size_t i = size_t(f);
            // Stored before the handlers run, because MouseDown, MouseHold and MouseUp read the
            // position from here.
            m_MousePos[i] = Vector3{t.position.x, t.position.y, 0};
            down[i] = t.phase == TouchPhase::Began;
            hold[i] = t.phase == TouchPhase::Moved || t.phase == TouchPhase::Stationary;
            // A canceled touch sets none of the three flags, yet it still releases the held object
            // through MouseUp below.
            up[i] = t.phase == TouchPhase::Ended;
            switch (t.phase) {
                case TouchPhase::Began: MouseDown(f); break;
                case TouchPhase::Moved:
                case TouchPhase::Stationary: MouseHold(f); break;
                case TouchPhase::Ended:
                case TouchPhase::Canceled: MouseUp(f); break;
            }
        } catch (const std::exception& e) {
            Debug::LogError(e.what());
        }
    }
}

void InputProcess::Fill(int f, GameObject* g) {
    std::vector<Ref<InteractableObject>> comps;
    // Disabled components are stored too; EachEnabled tests them at each call, so one that is
    // enabled during a drag joins in.
    for (InteractableObject* c : g->GetComponents<InteractableObject>()) comps.emplace_back(c);
    m_Components[size_t(f)] = std::move(comps);
}

bool InputProcess::MouseDown(int f) {
    EnsureLists();
    const size_t i = size_t(f);
    Camera* camera = nullptr;
    CharSelectionRefactor* shelf = Shelf();
    // The shelf has its own camera, so a touch on its strip while it is open must be cast through
    // that one to meet its objects.
    if (shelf && shelf->m_Opened && IsInGUIArea()) camera = shelf->m_Camera.Get();
    else camera = Camera::GetMain();
    if (!camera) return false;
    m_Ray = camera->ScreenPointToRay(m_MousePos[i]);
    m_Hit = Physics2D::GetRayIntersection(m_Ray, Physics2D::Infinity, Physics2D::DefaultRaycastLayers);
    Collider2D* hit = m_Hit.GetCollider();
    // A miss leaves the slot as it was, so Update can still hand a free finger to the camera.
    if (!hit) return false;
    GameObject* go = hit->GetGameObject();
    m_CurrentObject[i] = go;
    Fill(f, go);
    // Fill has left an empty list here, so the finger counts as holding nothing; the object is
    // forgotten to match.
    if (m_Components[i]->empty()) {
        m_CurrentObject[i] = nullptr;
        return false;
    }
    Vector3 pos = m_MousePos[i];
    EachEnabled(*m_Components[i], [pos](InteractableObject* c) { c->ActionDown(pos); });
    return true;
}

bool InputProcess::MouseHold(int f) {
    EnsureLists();
    const size_t i = size_t(f);
    // The object may have been destroyed while held, so its reference is tested as well as the
    // list.
    if (!m_CurrentObject[i] || !m_Components[i] || m_Components[i]->empty()) return false;
    Vector3 pos = m_MousePos[i];
    EachEnabled(*m_Components[i], [pos](InteractableObject* c) { c->ActionStay(pos); });
    return true;
}

bool InputProcess::MouseUp(int f) {
    EnsureLists();
    const size_t i = size_t(f);
    Slot& slot = m_Components[i];
    if (!slot || slot->empty()) return false;
    if (!m_CurrentObject[i]) {
        // The held object was destroyed: the finger lets go of it so it can pan again.
        slot.reset();
        return false;
    }
    Vector3 pos = m_MousePos[i];
    EachEnabled(*slot, [pos](InteractableObject* c) { c->ActionUp(pos); });
    // Cleared after the handlers, so they still see the hold; whatever they put in this finger's
    // slot is dropped here. Unset rather than an empty list, so Update lets this finger drive the
    // camera again.
    m_Components[i].reset();
    m_CurrentObject[i] = nullptr;
    return false;
}

void InputProcess::ForceObjectDown(GameObject* g) {
    EnsureLists();
    const std::vector<Touch>& touches = Input::GetTouches();
    if (touches.empty()) {
        Debug::LogError("InputProcess: ForceObjectDown without a touch");
        return;
    }
    // The last touch in the list is taken as the finger that gets the object.
    const int f = touches.back().fingerId;
    if (f < 0 || f >= kFingerSlots) {
        Debug::LogError("InputProcess: finger " + std::to_string(f) + " has no slot");
        return;
    }
    // Refreshes the stored position before it is used below. It may also press whatever lies under
    // the finger, and the lines after it then replace that hold with g, without an ActionUp for
    // the replaced object.
    ReadTouches();
    const size_t i = size_t(f);
    m_CurrentObject[i] = g;
    if (g) {
        Fill(f, g);
        Vector3 pos = m_MousePos[i];
        EachEnabled(*m_Components[i], [pos](InteractableObject* c) { c->ActionDown(pos); });
    } else {
        // With no object the finger is left holding an empty list.
        m_Components[i] = Slot(std::in_place);
    }
    m_Dragging = true;
}

void InputProcess::ForceUpAll() {
    EnsureLists();
    const std::vector<Touch> touches = Input::GetTouches();
    for (const Touch& t : touches) {
        const int f = t.fingerId;
        if (f < 0 || f >= kFingerSlots) continue;
        const size_t i = size_t(f);
        m_MousePos[i] = Vector3{t.position.x, t.position.y, 0};
        // With the flags cleared the camera sees no movement from this finger until the touches
        // are read again.
        down[i] = hold[i] = up[i] = false;
        // The finger may still be on the screen. Its slot is now unset, so MouseHold ignores it
        // until a new touch begins on an object.
        MouseUp(f);
    }
}

int InputProcess::GetDraggID(GameObject* g) {
    Camera* main = Camera::GetMain();
    if (!main || !g) return 0;
    const std::vector<Touch>& touches = Input::GetTouches();
    for (size_t k = 0; k < touches.size(); ++k) {
        Ray ray = main->ScreenPointToRay(Vector3{touches[k].position.x, touches[k].position.y, 0});
        RaycastHit2D hit = Physics2D::GetRayIntersection(ray);
        // Returns the position in the touch list, not the finger id: with fingers 3 and 5 down and
        // g under finger 5 the result is 1. The value 0 means the first touch as well as not
        // found.
        if (Collider2D* c = hit.GetCollider(); c && c->GetGameObject() == g) return int(k);
    }
    return 0;
}

bool InputProcess::IsInGUIArea() {
    const std::vector<Touch>& touches = Input::GetTouches();
    float y = touches.empty() ? Input::GetMousePosition().y : touches.back().position.y;
    // On a screen 1000 high a y of 250 is inside the strip, and 300 is just outside. Without
    // touches the mouse position is used.
    return y / ScreenHeight() < 0.3f;
}

bool InputProcess::IsInGUIArea(Vector3 worldPos, bool inGUI) {
    Camera* camera = nullptr;
    // The point has to be projected with the camera that shows it: the shelf's for objects in the
    // GUI, the main one for the rest. Without that camera the answer is false.
    if (inGUI) {
        if (CharSelectionRefactor* shelf = Shelf()) camera = shelf->m_Camera.Get();
    } else {
        camera = Camera::GetMain();
    }
    if (!camera) return false;
    return camera->WorldToScreenPoint(worldPos).y / ScreenHeight() < 0.3f;
}
