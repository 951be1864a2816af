/*
 * Plays a list of parsed script commands against the running game, frame by frame, and turns the
 * first thing that goes wrong into one error line. Run hands each command to Execute, which feeds
 * input or changes state and then calls Frame; checks go through Evaluate to EvaluatePlain. A step
 * that cannot be done throws Failure: Run ends the script on it, while Evaluate turns it into an
 * unpassed result. Down, Move, Tap and Drag keep fingers_ in step with the touches fed to the
 * input, and Mark stores the positions that later log, sound, request and camera checks count
 * from.
 */
#include "hospital/script/ScriptRunner.h"

#include "app/home/TovanaHomeGameScreen.h"
#include "app/startup/TovanaSplashScreen.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioService.h"
#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/TimeLockstep.h"
#include "engine/device/WebView.h"
#include "engine/input/InputService.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiService.h"
#include "world/camera/CameraControll.h"
#include "world/camera/Intro.h"
#include "world/core/App.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdio>
#include <sstream>

using namespace engine;
using Kind = ScriptCheck::Kind;

namespace {

// Three decimals without trailing zeros: 2.500 gives "2.5" and 100.000 first loses its zeros, then
// its point, to give "100". A tiny negative such as -0.0001 prints as "-0.000", shrinks to "-0"
// and is shown as "0".
std::string Num(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.3f", double(v));
    std::string s = buf;
    while (!s.empty() && s.back() == '0') s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s == "-0" ? "0" : s;
}

std::string Point(Vector3 p) { return "(" + Num(p.x) + ", " + Num(p.y) + ", " + Num(p.z) + ")"; }

// Paths, names and values inside messages, escaped and cut as the reader shows them.
std::string Short(const std::string& s) { return ScriptReader::Short(s); }

// Scene-file values compare by kind; numbers within 1e-4 (relative above 1).
bool SameValue(const nlohmann::json& a, const nlohmann::json& b) {
    // The tolerance scales with b, so callers pass the expected value second: against 0.5 the
    // values may differ by 0.0001, against 5000 by 0.5. Integers and floats compare with each
    // other here, because both are read as double.
    if (a.is_number() && b.is_number()) {
        double x = a.get<double>(), y = b.get<double>();
        return std::fabs(x - y) <= 1e-4 * std::max(1.0, std::fabs(y));
    }
    if (a.is_array() && b.is_array()) {
        if (a.size() != b.size()) return false;
        for (size_t i = 0; i < a.size(); ++i)
            if (!SameValue(a[i], b[i])) return false;
        return true;
    }
    // With equal sizes, finding each key of a in b proves that the key sets are the same. The
    // contains test has to come first, since indexing a const JSON object by an absent key is not
    // allowed.
    if (a.is_object() && b.is_object()) {
        if (a.size() != b.size()) return false;
        for (auto it = a.begin(); it != a.end(); ++it)
            if (!b.contains(it.key()) || !SameValue(it.value(), b[it.key()])) return false;
        return true;
    }
    // Strings, booleans, null and mixed kinds need exact equality, so the number 3 does not equal
    // the string "3".
    return a == b;
}

// Null until the App instance exists and has its camera set; callers turn that into a Failure,
// which lets a "wait until" keep polling while the world loads.
CameraControll* WorldCamera() {
    App* app = App::_Instance.Get();
    return app ? app->m_Camera.Get() : nullptr;
}

// Walks up from go to its scene root. The root object itself counts as inside, and a null go is
// inside nothing.
bool InSubtree(GameObject* go, GameObject* root) {
    for (Transform* t = go ? go->GetTransform() : nullptr; t; t = t->GetParent())
        if (t->GetGameObject() == root) return true;
    return false;
}

// The screens a player can be looking at, by name; a screen is shown while its test holds.
struct ScreenRow {
    const char* name;
    bool (*shown)();
};
// The Screen check walks this table twice, once for what is shown and once for the known names, so
// a new row is enough to add a screen. Several rows can hold at the same time.
const ScreenRow kScreens[] = {
    {"title",
     [] {
         Intro* intro = Intro::instance_.Get();
         // Either of the two instance pointers will do; the second is tried when the first is
         // empty.
         if (!intro) intro = Intro::m_Instance.Get();
         return intro && intro->GetGameObject()->IsActiveInHierarchy();
     }},
    {"world",
     [] {
         App* app = App::_Instance.Get();
         return app && app->GetGameObject()->IsActiveInHierarchy();
     }},
    {"home",
     [] {
         // The home screen may open behind a splash that is still playing: it shows once the splash ended.
         TovanaSplashScreen* splash = TovanaSplashScreen::instance.Get();
         if (splash && splash->GetGameObject()->IsActiveInHierarchy() && !splash->VideoAnimationEnded()) return false;
         TovanaHomeGameScreen* home = TovanaHomeGameScreen::Instance.Get();
         GameObject* screen = home ? home->homeGameScreen.Get() : nullptr;
         return screen && screen->IsActiveInHierarchy();
     }},
};

// A name against a pattern whose * stands for any text.
bool NameMatches(const std::string& pattern, const std::string& name) {
    // Text before the first * must start the name, then the rest of the pattern is tried at each
    // later position, so further stars work by recursion. For "Bed*" and "Bed_02" the rest is
    // empty and matches once at reaches name.size(); that is why the loop includes the end
    // position.
    size_t star = pattern.find('*');
    if (star == std::string::npos) return pattern == name;
    const std::string head = pattern.substr(0, star), rest = pattern.substr(star + 1);
    if (name.compare(0, head.size(), head) != 0) return false;
    for (size_t at = head.size(); at <= name.size(); ++at)
        if (NameMatches(rest, name.substr(at))) return true;
    return false;
}

}  // namespace

ScriptRunner::ScriptRunner(Runtime& runtime, std::function<void()> runFrame)
    : runtime_(runtime), runFrame_(std::move(runFrame)) {}

// Splits at the first slash: "Game/App/GUI" looks for a root named "Game" and asks its transform
// for "App/GUI". Roots may share a name, so a root without the child does not end the search. The
// first match in scene and root order wins, and null means nothing was found.
GameObject* ScriptRunner::FindPath(const std::string& path) {
    size_t slash = path.find('/');
    std::string root = path.substr(0, slash);
    for (Scene scene : SceneManager::GetLoadedScenes())
        for (GameObject* g : scene.GetRootGameObjects()) {
            if (g->GetName() != root) continue;
            if (slash == std::string::npos) return g;
            if (Transform* t = g->GetTransform()->Find(path.substr(slash + 1))) return t->GetGameObject();
        }
    return nullptr;
}

// For steps that make no sense without the object. Inside a check the Failure becomes an unpassed
// result, so "wait N until active PATH" keeps waiting for an object that does not exist yet.
GameObject* ScriptRunner::Need(const std::string& path) {
    GameObject* g = FindPath(path);
    if (!g) throw Failure{"no object at " + Short(path)};
    return g;
}

// Every frame of a script goes through here. The count goes up after the call, so a frame that
// ends in an exception, such as LockstepTimeout, is not counted.
void ScriptRunner::Frame() {
    runFrame_();
    ++frames_;
}

// Returns the last screen position fed for this finger, in pixels. The throw also serves as the
// test that a finger is down before it is moved or lifted.
Vector2 ScriptRunner::FingerAt(int finger) const {
    auto it = fingers_.find(finger);
    if (it == fingers_.end()) throw Failure{"finger " + std::to_string(finger) + " is not down"};
    return it->second;
}

// Turns a target into screen pixels as things stand at the moment of the call. The finger matters
// for By targets alone; checks pass -1, which is never down.
Vector2 ScriptRunner::Resolve(const ScriptTarget& t, int finger) {
    // Looked up on demand, so that pixel targets and interface elements under a canvas work in a
    // scene without a main camera.
    auto camera = [] {
        Camera* c = Camera::GetMain();
        if (!c) throw Failure{"no main camera to aim through"};
        return c;
    };
    switch (t.kind) {
    case ScriptTarget::Kind::Screen:
        return t.point;
    case ScriptTarget::Kind::World: {
        Vector3 s = camera()->WorldToScreenPoint({t.point.x, t.point.y, 0});
        return {s.x, s.y};
    }
    case ScriptTarget::Kind::By: {
        Camera* c = camera();
        Vector2 at = FingerAt(finger);
        // The offset is in world units, so the finger's pixel position goes to the world, is
        // shifted there and comes back. Keeping w.z leaves the depth unchanged on the way.
        Vector3 w = c->ScreenToWorldPoint({at.x, at.y, 0});
        Vector3 s = c->WorldToScreenPoint({w.x + t.point.x, w.y + t.point.y, w.z});
        return {s.x, s.y};
    }
    case ScriptTarget::Kind::Object: {
        GameObject* g = Need(t.path);
        if (auto* rect = dynamic_cast<RectTransform*>(g->GetTransform())) {
            if (Canvas* canvas = g->GetComponentInParent<Canvas>()) {
                // Layout changes made since the last canvas update would otherwise leave the
                // corners out of date and the finger would aim at the old place.
                Canvas::ForceUpdateCanvases();
                auto corners = rect->GetWorldCorners();
                // Corners 0 and 2 lie diagonally opposite, so their mean is the centre whatever
                // the pivot: (0, 0) and (200, 100) give (100, 50).
                Vector3 centre = (corners[0] + corners[2]) * 0.5f;
                return RectTransformUtility::WorldToScreenPoint(canvas->GetEventCamera(), centre);
            }
        }
        Vector3 at = g->GetTransform()->GetPosition();
        // A collider can sit away from its object's origin, so its bounds give the better aim. A
        // disabled collider is passed over in favour of the position.
        if (auto* col = g->GetComponent<Collider2D>(); col && col->IsEnabled()) at = col->GetBounds().center;
        Vector3 s = camera()->WorldToScreenPoint(at);
        return {s.x, s.y};
    }
    }
    return t.point;
}

// Input is fed before Frame in each case below, so the frame that follows already sees it, and the
// next command sees the state that frame left.
void ScriptRunner::Execute(const ScriptCommand& c) {
    InputState& input = runtime_.Service<InputService>().State();
    using Op = ScriptCommand::Op;
    switch (c.op) {
    case Op::Wait:
        if (c.until) {
            // The check is looked at before the first frame, so a condition that already holds
            // costs no frames and "wait 0 until CHECK" is a plain test. A check that cannot look
            // yet, say for a missing object, comes back as not passed and the loop goes on.
            Outcome last = Evaluate(c.check);
            for (int i = 0; i < c.frames && !last.passed && !runtime_.IsQuitting(); ++i) {
                Frame();
                last = Evaluate(c.check);
            }
            if (!last.passed)
                throw Failure{"still not true after " + std::to_string(c.frames) + " frames: expected " + last.expected +
                              ", found " + last.found};
        } else {
            // A quit cuts the wait short without an error; Run then decides whether the next line
            // may still run.
            for (int i = 0; i < c.frames && !runtime_.IsQuitting(); ++i) Frame();
        }
        return;
    case Op::Key:
        // Tap passes both tests, giving a press frame and a release frame, while Down and Up each
        // pass one. The frame between press and release lets the game see the key held.
        if (c.keyAction != ScriptCommand::KeyAction::Up) {
            input.FeedKey(c.key, true);
            Frame();
        }
        if (c.keyAction != ScriptCommand::KeyAction::Down) {
            input.FeedKey(c.key, false);
            Frame();
        }
        return;
    case Op::Down: {
        Vector2 at = Resolve(c.from, c.finger);
        input.FeedTouchDown(c.finger, at);
        // Kept beside the input state because later Move, Up and "by" targets start from this
        // position.
        fingers_[c.finger] = at;
        Frame();
        return;
    }
    case Op::Move: {
        // The destination is worked out once, before the first step, so an object that moves
        // during the steps is not followed. Both calls fail if they need a finger that is not
        // down.
        Vector2 from = FingerAt(c.finger), to = Resolve(c.from, c.finger);
        for (int i = 1; i <= c.frames; ++i) {
            // Each position is taken from the start and not added to the last one, so rounding
            // does not pile up and the last step has the fraction 1. From x 100 to 300 in 4 steps
            // the finger passes 150, 200, 250 and 300.
            Vector2 at = from + (to - from) * (float(i) / float(c.frames));
            input.FeedTouchMove(c.finger, at);
            fingers_[c.finger] = at;
            Frame();
        }
        return;
    }
    case Op::Up:
    case Op::Cancel:
        // Called for its throw: lifting a finger that is not down fails the line before any input
        // is fed.
        FingerAt(c.finger);
        if (c.op == Op::Up) input.FeedTouchUp(c.finger);
        else input.FeedTouchCancel(c.finger);
        fingers_.erase(c.finger);
        Frame();
        return;
    case Op::Tap: {
        Vector2 at = Resolve(c.from, c.finger);
        input.FeedTouchDown(c.finger, at);
        fingers_[c.finger] = at;
        Frame();
        // The finger stays where it went down, even if the target moves. With the frames before
        // and after this loop, a HOLD of 3 takes 5 frames.
        for (int i = 0; i < c.frames; ++i) Frame();
        input.FeedTouchUp(c.finger);
        fingers_.erase(c.finger);
        Frame();
        return;
    }
    case Op::Drag: {
        Vector2 from = Resolve(c.from, c.finger);
        input.FeedTouchDown(c.finger, from);
        fingers_[c.finger] = from;
        Frame();
        // Resolved after the touch-down frame, so an object target is aimed at where it stands
        // once the game has reacted to the press. fingers_ still holds the start here; resolving
        // inside the loop would let a "by" offset grow with each step.
        Vector2 to = Resolve(c.to, c.finger);  // "by" counts from the start
        for (int i = 1; i <= c.frames; ++i) {
            Vector2 at = from + (to - from) * (float(i) / float(c.frames));
            input.FeedTouchMove(c.finger, at);
            fingers_[c.finger] = at;
            Frame();
        }
        // The finger is lifted in a frame of its own after the last step, so the game sees it at
        // the destination while still down. The default 10 steps therefore make a drag of 12
        // frames.
        input.FeedTouchUp(c.finger);
        fingers_.erase(c.finger);
        Frame();
        return;
    }
    // Runs no frame: the check sees what the previous command left behind.
    case Op::Check: {
        Outcome o = Evaluate(c.check);
        if (!o.passed) throw Failure{"check failed: expected " + o.expected + ", found " + o.found};
        return;
    }
    case Op::Mark:
        logMark_ = Debug::Entries().size();
        // This is the running total of recorded events and not the length of the kept list, which
        // can be shorter; the Sound check converts between the two.
        soundMark_ = runtime_.Service<AudioService>().Recorded();
        if (requestLog_) requestMark_ = requestLog_().size();
        // Without a main camera the earlier camera mark stays in force.
        if (Camera* cam = Camera::GetMain()) cameraMark_ = cam->GetTransform()->GetPosition().x;
        return;
    case Op::Backend:
        // A value of 0 or more means a delay command, and 0 is itself a real delay value; the
        // default of -1 leaves the up or down command.
        if (c.backendDelayMs >= 0) {
            if (!backendDelay_) throw Failure{"this run has no local backend to delay"};
            backendDelay_(c.backendDelayMs);
            return;
        }
        if (!backendControl_) throw Failure{"this run has no local backend to control"};
        if (!backendControl_(c.backendUp))
            throw Failure{std::string("the local backend could not be ") + (c.backendUp ? "started" : "stopped")};
        return;
    case Op::Say:
        Debug::Log("script: " + c.typed);
        return;
    case Op::Page: {
        // The first web view found, in scene and root order, receives the address; the inner test
        // keeps later ones from replacing it.
        device::WebView* view = nullptr;
        for (Scene scene : SceneManager::GetLoadedScenes())
            for (GameObject* root : scene.GetRootGameObjects())
                for (device::WebView* v : root->GetComponentsInChildren<device::WebView>(false))
                    if (!view) view = v;
        if (!view) throw Failure{"no web view is alive"};
        view->NavigateFromPage(c.url);
        return;
    }
    case Op::Type: {
        InputField* field = Need(c.path)->GetComponent<InputField>();
        if (!field) throw Failure{"no input field on " + Short(c.path)};
        // The text is set before the end-of-edit event is raised, so listeners that read the field
        // find the new text. The frame afterwards lets the game act on it before the next command.
        field->SetText(c.typed);
        field->GetOnEndEdit().Invoke(c.typed);
        Frame();
        return;
    }
    case Op::Pref:
        PlayerPrefs::SetInt(c.prefKey, c.prefValue);
        PlayerPrefs::Save();
        return;
    }
}

// Wraps EvaluatePlain with the handling of "not". LockstepTimeout is not caught here, so it passes
// on to Run.
ScriptRunner::Outcome ScriptRunner::Evaluate(const ScriptCheck& c) {
    Outcome o;
    try {
        o = EvaluatePlain(c);
    } catch (const Failure& f) {
        // "check not active PATH" therefore fails when PATH is missing, which keeps a mistyped
        // path from passing. To test for absence use "check not exists PATH", since Exists looks
        // the path up without throwing.
        o = {false, "a check that can be made", f.message};
        return o;  // not negated: a check that cannot look fails either way
    }
    if (c.negate) {
        o.passed = !o.passed;
        o.expected = "not " + o.expected;
    }
    return o;
}

// Gives the result before "not" is applied, with the expected and found texts for the message. It
// throws Failure when the question itself cannot be asked.
ScriptRunner::Outcome ScriptRunner::EvaluatePlain(const ScriptCheck& c) {
    auto text = [](bool b) { return std::string(b ? "true" : "false"); };
    switch (c.kind) {
    case Kind::Active:
    case Kind::ActiveSelf: {
        // Only a * after the last slash selects this branch; the parent path is taken literally,
        // and a path without a slash is treated as a plain name.
        if (size_t slash = c.path.rfind('/'); c.kind == Kind::Active && slash != std::string::npos &&
                                               c.path.find('*', slash) != std::string::npos) {
            // One of several children the game picks at random: some child whose name matches is active.
            GameObject* parent = Need(c.path.substr(0, slash));
            const std::string pattern = c.path.substr(slash + 1);
            bool v = false;
            for (int i = 0; i < parent->GetTransform()->GetChildCount(); ++i) {
                GameObject* g = parent->GetTransform()->GetChild(i)->GetGameObject();
                if (NameMatches(pattern, g->GetName()) && g->IsActiveInHierarchy()) v = true;
            }
            // With false expected, this passes when no matching child is active, which includes
            // the case where no child matches the pattern at all.
            return {v == c.flag, Short(c.path) + " active " + text(c.flag), text(v)};
        }
        GameObject* g = Need(c.path);
        bool v = c.kind == Kind::Active ? g->IsActiveInHierarchy() : g->IsActiveSelf();
        return {v == c.flag, Short(c.path) + (c.kind == Kind::Active ? " active " : " activeself ") + text(c.flag),
                text(v)};
    }
    case Kind::Enabled: {
        GameObject* g = Need(c.path);
        const TypeInfo* info = runtime_.Types().Find(c.name);
        if (!info || !info->cast) throw Failure{"no component type " + Short(c.name)};
        Behaviour* b = nullptr;
        // Kept apart from b so that a missing component and one that is no Behaviour, and so has
        // no enabled flag, give different messages.
        bool found = false;
        for (Component* comp : g->GetAllComponents())
            if (info->cast(comp)) {
                found = true;
                b = dynamic_cast<Behaviour*>(comp);
                break;
            }
        if (!found) throw Failure{"no " + Short(c.name) + " on " + Short(c.path)};
        if (!b) throw Failure{Short(c.name) + " cannot be switched off"};
        return {b->IsEnabled() == c.flag, Short(c.path) + " " + Short(c.name) + " enabled " + text(c.flag), text(b->IsEnabled())};
    }
    case Kind::Exists: {
        // FindPath and not Need, because a missing object is an answer here and "not" has to be
        // able to invert it.
        bool v = FindPath(c.path) != nullptr;
        return {v, "an object at " + Short(c.path), v ? "one" : "none"};
    }
    case Kind::Visible: {
        GameObject* g = Need(c.path);
        if (!g->IsActiveInHierarchy()) return {false, Short(c.path) + " visible", "inactive"};
        ScriptTarget t;
        t.kind = ScriptTarget::Kind::Object;
        t.path = c.path;
        Vector2 at = Resolve(t, -1);
        Vector2 screen = runtime_.Service<UiService>().ScreenSize();
        // The edges count as on screen. One point decides: an object whose centre is outside is
        // off screen even if part of it still shows.
        bool on = at.x >= 0 && at.y >= 0 && at.x <= screen.x && at.y <= screen.y;
        return {on, Short(c.path) + " visible", on ? "on screen" : "off screen at (" + Num(at.x) + ", " + Num(at.y) + ")"};
    }
    case Kind::Position:
    case Kind::Scale:
    case Kind::Rotation: {
        Transform* tr = Need(c.path)->GetTransform();
        Vector3 p = c.kind == Kind::Scale      ? tr->GetLocalScale()
                    : c.kind == Kind::Rotation ? tr->GetLocalEulerAngles()
                                               : tr->GetPosition();
        std::optional<float> want[3] = {c.xyz[0], c.xyz[1], c.xyz[2]};
        if (c.byFinger) {
            Camera* cam = Camera::GetMain();
            if (!cam) throw Failure{"no main camera"};
            Vector2 at = FingerAt(c.number);
            Vector3 w = cam->ScreenToWorldPoint({at.x, at.y, 0});
            want[0] = w.x;
            want[1] = w.y;
            // A finger has no depth, so z is left out of the comparison and shown as "_".
            want[2].reset();
        }
        bool ok = true;
        std::string e = "(";
        const float got[3] = {p.x, p.y, p.z};
        for (int i = 0; i < 3; ++i) {
            e += i ? ", " : "";
            if (!want[i]) {
                e += "_";
                continue;
            }
            e += Num(*want[i]);
            float off = got[i] - *want[i];
            // The remainder brings the difference into -180 to 180 degrees. Found 330 against
            // wanted -30 differs by 360, which becomes 0; found 359.98 against 0 becomes -0.02 and
            // passes the default tolerance.
            if (c.kind == Kind::Rotation) off = std::remainder(off, 360.0f);  // -30 and 330 are one angle
            ok = ok && std::fabs(off) <= c.tolerance;
        }
        const char* what = c.kind == Kind::Scale ? " scaled " : c.kind == Kind::Rotation ? " turned " : " at ";
        return {ok, Short(c.path) + what + e + ") within " + Num(c.tolerance), Point(p)};
    }
    case Kind::Parent: {
        Transform* parent = Need(c.path)->GetTransform()->GetParent();
        // Compared as text with the full path from the root, so a script has to give the parent's
        // whole path, or "none" for an object without a parent.
        std::string found = parent ? parent->GetGameObject()->GetPath() : "none";
        return {found == c.name, Short(c.path) + " under " + Short(c.name), Short(found)};
    }
    case Kind::Floor: {
        CameraControll* cc = WorldCamera();
        if (!cc) throw Failure{"no play world yet"};
        return {cc->m_CurrentFloor == c.number, "floor " + std::to_string(c.number),
                "floor " + std::to_string(cc->m_CurrentFloor)};
    }
    case Kind::Side: {
        CameraControll* cc = WorldCamera();
        Camera* cam = Camera::GetMain();
        if (!cc || !cam) throw Failure{"no play world yet"};
        Rect r = cc->GetCurrentFloorRect();
        float x = cam->GetTransform()->GetPosition().x;
        // A camera exactly on the middle counts as right: for a floor from x -10 with width 20 the
        // middle is 0, and x 0 gives "right".
        std::string side = x >= r.x + r.width * 0.5f ? "right" : "left";
        return {side == c.name, "side " + c.name, "side " + side + " (camera x " + Num(x) + ")"};
    }
    case Kind::CameraInside:
    case Kind::CameraMoved: {
        Camera* cam = Camera::GetMain();
        if (!cam) throw Failure{"no main camera"};
        float x = cam->GetTransform()->GetPosition().x;
        if (c.kind == Kind::CameraMoved) {
            float d = x - cameraMark_;
            // The tolerance is the least movement that counts, and it must be exceeded. With 0.01,
            // a camera going from 2 to 2.005 has moved "none", and to 2.02 it has moved "right".
            std::string moved = d > c.tolerance ? "right" : d < -c.tolerance ? "left" : "none";
            return {moved == c.name, "camera moved " + c.name,
                    "moved " + moved + " (x " + Num(cameraMark_) + " to " + Num(x) + ")"};
        }
        CameraControll* cc = WorldCamera();
        if (!cc) throw Failure{"no play world yet"};
        // Half the width of the view in world units: orthographic size 5 at aspect 2 gives 10, so
        // a camera at x 3 shows x -7 to 13. The slack absorbs float rounding when the camera rests
        // against a limit.
        float h = cam->GetOrthographicSize() * cam->GetAspect();
        constexpr float kSlack = 0.01f;
        bool ok = x - h >= cc->m_MinX - kSlack && x + h <= cc->m_MaxX + kSlack;
        return {ok, "a view inside x " + Num(cc->m_MinX) + " to " + Num(cc->m_MaxX),
                "a view from x " + Num(x - h) + " to " + Num(x + h)};
    }
    case Kind::Scene: {
        std::string name = SceneManager::GetActiveScene().GetName();
        return {name == c.name, "scene " + Short(c.name), "scene " + Short(name)};
    }
    case Kind::Screen: {
        std::string shown;
        bool ok = false;
        for (const ScreenRow& row : kScreens)
            if (row.shown()) {
                // All shown screens are listed, joined by "+", and the check passes if the named
                // one is among them, not just when it is alone.
                shown += (shown.empty() ? "" : "+") + std::string(row.name);
                ok = ok || c.name == row.name;
            }
        bool known = false;
        std::string names;
        for (const ScreenRow& row : kScreens) {
            known = known || c.name == row.name;
            names += (names.empty() ? "" : ", ") + std::string(row.name);
        }
        // An unknown name is a Failure and not a plain miss; otherwise "check not screen" with a
        // misspelt name would pass.
        if (!known) throw Failure{"no screen named " + Short(c.name) + " (" + names + ")"};
        return {ok, "screen " + Short(c.name) + " shown", shown.empty() ? "no screen" : shown};
    }
    case Kind::Topmost: {
        Vector2 at = Resolve(c.target, -1);
        // Brings the layout up to date first, so that the raycast meets elements where they are
        // now. The first hit is taken as the topmost.
        Canvas::ForceUpdateCanvases();
        auto hits = runtime_.Service<UiService>().RaycastAll(at);
        GameObject* top = hits.empty() ? nullptr : hits.front().gameObject.Get();
        std::string found = top ? Short(top->GetPath()) : "none";
        // "none" passes when nothing was hit. Otherwise a hit on a child counts too, so a button
        // is topmost even if its label takes the hit.
        bool ok = c.name == "none" ? top == nullptr : top && InSubtree(top, FindPath(c.name));
        std::string where = "(" + Num(at.x) + ", " + Num(at.y) + ")";
        return {ok, Short(c.name) + " topmost at " + where, found};
    }
    case Kind::Log: {
        auto entries = Debug::Entries();
        // A mark beyond the end of the list no longer fits it, so the whole list is searched
        // instead.
        size_t from = logMark_ <= entries.size() ? logMark_ : 0;
        for (size_t i = from; i < entries.size(); ++i)
            if (entries[i].text.find(c.name) != std::string::npos) return {true, "a log line with \"" + Short(c.name) + "\"", Short(entries[i].text)};
        return {false, "a log line with \"" + Short(c.name) + "\"", "none in " + std::to_string(entries.size() - from) + " lines"};
    }
    case Kind::Sound: {
        int started = 0;
        const AudioService& audio = runtime_.Service<AudioService>();
        const std::vector<AudioEvent>& events = audio.Events();
        // The mark counts all events ever recorded, while the list may have lost its oldest ones.
        // With 120 recorded and 100 kept, 20 are dropped: a mark of 50 becomes index 30, and a
        // mark of 10 starts at index 0.
        const size_t dropped = audio.Recorded() - events.size();
        for (size_t i = soundMark_ > dropped ? soundMark_ - dropped : 0; i < events.size(); ++i)
            started += events[i].clip == c.name &&
                       (events[i].kind == AudioEventKind::Play || events[i].kind == AudioEventKind::OneShot);
        return {started > 0, "clip " + Short(c.name) + " started", std::to_string(started) + " starts"};
    }
    case Kind::Requests:
    case Kind::Request: {
        if (!requestLog_) throw Failure{"this run has no local backend request log"};
        // A local copy that must outlive matching, which holds pointers into it. It is const, so
        // nothing moves the elements.
        const std::vector<Request> all = requestLog_();
        std::vector<const Request*> matching;
        for (size_t i = requestMark_ < all.size() ? requestMark_ : all.size(); i < all.size(); ++i)
            if (all[i].method == c.method && all[i].path == c.path) matching.push_back(&all[i]);
        const std::string what = Short(c.method) + " " + Short(c.path);
        if (c.kind == Kind::Requests)
            return {int(matching.size()) == c.number, std::to_string(c.number) + " x " + what, std::to_string(matching.size())};
        std::string want;
        for (const auto& [field, value] : c.bodyFields) want += (want.empty() ? "" : ", ") + Short(field) + " " + Short(value);
        want = what + " #" + std::to_string(c.number) + " with " + want;
        // Too few requests is a result and not a Failure, so a "wait until" goes on until the
        // request arrives. The index counts from 1, hence the subtraction below.
        if (size_t(c.number) > matching.size()) return {false, want, std::to_string(matching.size()) + " such requests"};
        const Request& r = *matching[size_t(c.number) - 1];
        // Parsing with exceptions off gives a discarded value for malformed text, which is no
        // object and is reported with the body itself.
        nlohmann::json body = nlohmann::json::parse(r.body, nullptr, false);
        if (!body.is_object()) return {false, want, "a body that is no JSON object: " + Short(r.body)};
        bool ok = true;
        std::string found;
        for (const auto& [field, value] : c.bodyFields) {
            nlohmann::json expected = nlohmann::json::parse(value, nullptr, false);
            // Text that is not JSON stands for itself: 3 is a number, blue becomes the string
            // "blue", and a quoted "3" is a string.
            if (expected.is_discarded()) expected = value;
            const bool has = body.contains(field);
            // The has test guards the lookup, because indexing a non-const JSON object by an
            // absent key would insert a null member.
            ok = ok && has && SameValue(body[field], expected);
            found += (found.empty() ? "" : ", ") + Short(field) + " " + (has ? Short(body[field].dump()) : "absent");
        }
        return {ok, want, found};
    }
    case Kind::Field: {
        GameObject* g = Need(c.path);
        const TypeInfo* info = runtime_.Types().Find(c.name);
        if (!info || !info->cast) throw Failure{"no component type " + Short(c.name)};
        void* self = nullptr;
        for (Component* comp : g->GetAllComponents())
            if ((self = info->cast(comp))) break;
        if (!self) throw Failure{"no " + Short(c.name) + " on " + Short(c.path)};
        // Splits the field's own name from the steps into it: "m_Items[2].name" gives head
        // "m_Items" and rest "[2].name". The loop below then takes element 2 and its member
        // "name".
        size_t cut = c.field.find_first_of(".[");
        std::string head = c.field.substr(0, cut);
        const FieldInfo* f = info->FindField(head);
        if (!f) throw Failure{Short(c.name) + " has no field " + Short(head)};
        nlohmann::json value;
        // The field is written out as JSON, so structs, lists and references are compared in the
        // form that scene files use.
        f->ops.write(f->address(self), value);
        // ".key" and "[i]" steps into the value.
        std::string rest = cut == std::string::npos ? "" : c.field.substr(cut);
        while (!rest.empty()) {
            if (rest[0] == '.') {
                size_t end = rest.find_first_of(".[", 1);
                std::string key = rest.substr(1, end == std::string::npos ? std::string::npos : end - 1);
                if (!value.is_object() || !value.contains(key)) throw Failure{Short(c.field) + ": no member " + Short(key)};
                // The child is copied out before it replaces value, which owns it.
                nlohmann::json next = value[key];
                value = std::move(next);
                rest = end == std::string::npos ? "" : rest.substr(end);
            } else {
                size_t end = rest.find(']');
                if (end == std::string::npos) throw Failure{Short(c.field) + ": unclosed ["};
                size_t i = 0;
                try {
                    // Empty or non-numeric text throws and becomes "bad index". A negative number
                    // wraps to a huge one and is caught by the size test that follows.
                    i = std::stoul(rest.substr(1, end - 1));
                } catch (...) {
                    throw Failure{Short(c.field) + ": bad index"};
                }
                if (!value.is_array() || i >= value.size()) throw Failure{Short(c.field) + ": no element " + std::to_string(i)};
                nlohmann::json next = value[i];
                value = std::move(next);
                rest = rest.substr(end + 1);
            }
        }
        nlohmann::json want = nlohmann::json::parse(c.value, nullptr, false);
        if (want.is_discarded()) want = c.value;
        return {SameValue(value, want), Short(c.name + "." + c.field) + " = " + Short(want.dump()), Short(value.dump())};
    }
    case Kind::AnimatorParam:
    case Kind::AnimatorState: {
        GameObject* g = Need(c.path);
        Animator* a = g->GetComponent<Animator>();
        if (!a) throw Failure{"no Animator on " + Short(c.path)};
        if (c.kind == Kind::AnimatorState) {
            std::string playing;
            bool ok = false;
            for (int layer = 0; layer < a->GetLayerCount(); ++layer) {
                // A negative layer number means any layer. If the layer asked for does not exist,
                // nothing is collected and the result says "no such layer".
                if (c.number >= 0 && layer != c.number) continue;
                AnimatorStateInfo s = a->GetCurrentAnimatorStateInfo(layer);
                playing += (playing.empty() ? "" : ", ") + (s.name.empty() ? std::string("nothing") : s.name) +
                           " on layer " + std::to_string(layer);
                ok = ok || s.IsName(c.name);
            }
            return {ok, "state " + Short(c.name) + (c.number >= 0 ? " on layer " + std::to_string(c.number) : ""),
                    playing.empty() ? "no such layer" : Short(playing)};
        }
        for (const AnimatorControllerParameter& p : a->controller.parameters) {
            if (p.name != c.name) continue;
            std::string e = Short(c.name) + " = " + Short(c.value);
            switch (p.type) {
            case AnimatorControllerParameterType::Float: {
                float want = 0;
                try {
                    want = std::stof(c.value);
                } catch (...) {
                    throw Failure{"float parameter " + Short(c.name) + " needs a number"};
                }
                float v = a->GetFloat(c.name);
                // The same tolerance as SameValue: 0.0001 up to size 1, then relative to the
                // wanted value.
                return {std::fabs(v - want) <= 1e-4f * std::max(1.0f, std::fabs(want)), e, Num(v)};
            }
            case AnimatorControllerParameterType::Int: {
                int v = a->GetInteger(c.name);
                // Compared as text, so the script has to write the plain decimal form: "3"
                // matches, "3.0" and "03" do not.
                return {std::to_string(v) == c.value, e, std::to_string(v)};
            }
            case AnimatorControllerParameterType::Bool:
            case AnimatorControllerParameterType::Trigger: {
                bool v = a->GetBool(c.name);
                return {text(v) == c.value, e, text(v)};
            }
            }
        }
        throw Failure{"no parameter " + Short(c.name) + " on the Animator of " + Short(c.path)};
    }
    case Kind::Quit:
        return {runtime_.IsQuitting(), "the game quitting", runtime_.IsQuitting() ? "quitting" : "running"};
    }
    return {};
}

// Runs the commands in order and stops at the first failure, leaving "file:line: reason: quoted
// line" in error_ and returning false. label names the file for commands that did not come from an
// include.
bool ScriptRunner::Run(const std::vector<ScriptCommand>& commands, const std::string& label) {
    error_.clear();
    logMark_ = 0;
    soundMark_ = 0;
    for (const ScriptCommand& c : commands) {
        bool quitCheck = c.op == ScriptCommand::Op::Check && c.check.kind == Kind::Quit;
        try {
            // Once the game is quitting, even a mark or a "wait 0" fails here. A "check quit" gets
            // through, and so does "check not quit", which then fails by its own result.
            if (runtime_.IsQuitting() && !quitCheck) throw Failure{"the game quit before this line"};
            Execute(c);
        } catch (const Failure& f) {
            error_ = Short(c.file.empty() ? label : c.file) + ":" + std::to_string(c.line) + ": " + f.message + ": " +
                     ScriptReader::Quote(c.text);
            return false;
        } catch (const LockstepTimeout& t) {
            // A frame of this line waited for the backend longer than the limit: the run ends here.
            error_ = Short(c.file.empty() ? label : c.file) + ":" + std::to_string(c.line) + ": " + t.what() + ": " +
                     ScriptReader::Quote(c.text);
            return false;
        }
    }
    return true;
}
