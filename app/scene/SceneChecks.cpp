/*
 * Inspects a scene's object tree and returns one message for each problem, so an empty list means
 * the rule holds. The rules share Walk, which hands over inactive objects as well as active ones,
 * and they keep no state between them, so their order does not matter. The two camera rules start
 * from the first MainCamera object that carries a camera. The touch rule is the long one: it lays
 * out a floor's buttons in screen pixels, projects sample points of the touchable objects into the
 * same pixels, and looks for a camera x at which no button is near the point. Register hands the
 * rules to the registry and supplies the screen size.
 */
#include "app/scene/SceneChecks.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "world/camera/CameraControll.h"
#include "world/core/InteractableObject.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include <cstdio>
#include <functional>

using namespace engine;

namespace {

// Depth first with its own stack, parent before children. Roots and children are pushed in reverse
// so that they come off in hierarchy order, which decides which MainCamera counts as the first and
// keeps the findings in a stable order. The pointers in roots must not be null.
void Walk(const std::vector<GameObject*>& roots, const std::function<void(GameObject*)>& visit) {
    std::vector<GameObject*> stack(roots.rbegin(), roots.rend());
    while (!stack.empty()) {
        GameObject* g = stack.back();
        stack.pop_back();
        visit(g);
        Transform* t = g->GetTransform();
        for (int i = t->GetChildCount() - 1; i >= 0; --i) stack.push_back(t->GetChild(i)->GetGameObject());
    }
}

// The nearest canvas at or above g, enabled or not (the scene is not live yet).
Canvas* NearestCanvas(GameObject* g) {
    for (Transform* t = g->GetTransform(); t; t = t->GetParent())
        if (auto* c = t->GetGameObject()->GetComponent<Canvas>()) return c;
    return nullptr;
}

// %g drops trailing zeros, so 1.50 reads "1.5" in a message, and its six significant digits fit
// the buffer with room to spare.
std::string Num(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", double(v));
    return buf;
}

}  // namespace

std::vector<std::string> SceneChecks::InterfaceOnCanvases(const std::vector<GameObject*>& roots) {
    std::vector<std::string> found;
    Walk(roots, [&](GameObject* g) {
        for (Graphic* graphic : g->GetComponents<Graphic>()) {
            // The raycaster is looked for on this nearest canvas only, so a nested canvas needs
            // its own even when an outer canvas has one.
            Canvas* canvas = NearestCanvas(g);
            std::string what = "object \"" + g->GetPath() + "\": interface element " + graphic->GetTypeName();
            if (!canvas) {
                found.push_back(what + " is under no canvas");
            } else if (graphic->IsRaycastTarget() && !canvas->GetGameObject()->GetComponent<GraphicRaycaster>()) {
                found.push_back(what + " takes touches but its canvas \"" + canvas->GetGameObject()->GetPath() +
                                "\" has no GraphicRaycaster");
            }
            break;  // one finding an object
        }
    });
    return found;
}

std::vector<std::string> SceneChecks::CameraLimitsHoldSides(const std::vector<GameObject*>& roots, float aspect) {
    std::vector<std::string> found;
    Camera* main = nullptr;
    Walk(roots, [&](GameObject* g) {
        // A tagged object without a Camera leaves main null, so the search goes on to the next
        // tagged one.
        if (!main && g->CompareTag("MainCamera")) main = g->GetComponent<Camera>();
    });
    Walk(roots, [&](GameObject* g) {
        auto* cc = g->GetComponent<CameraControll>();
        if (!cc) return;
        std::string where = "object \"" + g->GetPath() + "\": CameraControll: ";
        // Without a camera there is no view width to test, so the finding is reported for the
        // CameraControll and its limits are left unjudged.
        if (!main) {
            found.push_back(where + "no camera tagged MainCamera in the scene");
            return;
        }
        // The orthographic size is half the view's height, so times the aspect it is half the
        // width: size 5 at aspect 1.6 gives 8 units to either side of the camera.
        float h = main->GetOrthographicSize() * aspect;
        // Absorbs float rounding, so that limits set exactly to the edge of the view still pass.
        constexpr float kSlack = 1e-3f;
        const std::pair<const char*, float> sides[] = {{"left", CameraControll::kLeftSideX},
                                                       {"right", CameraControll::kRightSideX}};
        // Both sides are tested against both limits. With a side at x = -10 and h = 8 the view
        // runs from -18 to -2, so m_MinX must be about -18 or less and m_MaxX about -2 or more.
        for (auto [name, x] : sides)
            if (x - h < cc->m_MinX - kSlack || x + h > cc->m_MaxX + kSlack)
                found.push_back(where + "the " + name + " side's view (x " + Num(x - h) + " to " + Num(x + h) +
                                ") leaves the pan limits m_MinX " + Num(cc->m_MinX) + " to m_MaxX " + Num(cc->m_MaxX));
    });
    return found;
}

namespace {

// A button's area in pixels, with x0 <= x1 and y0 <= y1 for a size that is not negative; the path
// names it in messages.
struct ScreenRect {
    std::string path;
    float x0, y0, x1, y1;  // pixels from the bottom left
};

// True for root itself as well as for its descendants.
bool Below(const GameObject* g, const GameObject* root) {
    for (const Transform* t = g->GetTransform(); t; t = t->GetParent())
        if (t->GetGameObject() == root) return true;
    return false;
}

// Active from g up to (not including) `top`: the world root waits inactive for the title screen.
bool ActiveBelow(const GameObject* g, const GameObject* top) {
    for (const Transform* t = g->GetTransform(); t && t->GetGameObject() != top; t = t->GetParent())
        if (!t->GetGameObject()->IsActiveSelf()) return false;
    return true;
}

// A button's rectangle on screen as its screen-space canvas lays it out (centred canvas, scaler applied).
bool ButtonRect(GameObject* g, float width, float height, ScreenRect& out) {
    auto* rect = dynamic_cast<RectTransform*>(g->GetTransform());
    Canvas* canvas = NearestCanvas(g);
    if (!rect || !canvas || rect->GetAnchorMin() != rect->GetAnchorMax()) return false;
    float scale = 1.0f;
    if (auto* scaler = canvas->GetGameObject()->GetComponent<CanvasScaler>()) {
        Vector2 ref = scaler->GetReferenceResolution();
        if (ref.x > 0 && ref.y > 0) {
            // Blends the width and height ratios geometrically by the match value. On 1920 x 1080
            // with a reference of 960 x 1080 the ratios are 2 and 1, so match 0 gives scale 2,
            // match 1 gives 1 and match 0.5 about 1.41. Without a usable reference the scale stays
            // 1.
            float m = std::clamp(scaler->GetMatchWidthOrHeight(), 0.0f, 1.0f);
            scale = std::pow(width / ref.x, 1 - m) * std::pow(height / ref.y, m);
        }
    }
    Vector2 centre{width / 2, height / 2};
    // Adds up the local offsets from the button to just below the canvas, in canvas units turned
    // into pixels, starting from the middle of the screen where the canvas has its origin.
    for (Transform* t = g->GetTransform(); t && t->GetGameObject() != canvas->GetGameObject(); t = t->GetParent()) {
        Vector3 p = t->GetLocalPosition();
        centre.x += p.x * scale;
        centre.y += p.y * scale;
    }
    Vector2 size = rect->GetSizeDelta() * scale;
    Vector2 pivot = rect->GetPivot();
    // The summed point is the button's pivot, not always its middle: a width of 100 with pivot x
    // 0.25 reaches 25 pixels to the left and 75 to the right.
    out = {g->GetPath(), centre.x - size.x * pivot.x, centre.y - size.y * pivot.y, centre.x + size.x * (1 - pivot.x),
           centre.y + size.y * (1 - pivot.y)};
    return true;
}

// Needs one enabled InteractableObject and one enabled collider on the same object. Edge colliders
// do not count, since a line has no area for a finger to land in.
bool Touchable(GameObject* g) {
    bool interactable = false;
    for (auto* i : g->GetComponents<InteractableObject>()) interactable = interactable || i->IsEnabled();
    if (!interactable) return false;
    for (auto* c : g->GetComponents<Collider2D>())
        if (c->IsEnabled() && !dynamic_cast<EdgeCollider2D*>(c)) return true;
    return false;
}

}  // namespace

std::vector<std::string> SceneChecks::TouchablesClearOfButtons(const std::vector<GameObject*>& roots, float width,
                                                               float height) {
    std::vector<std::string> found;
    Camera* main = nullptr;
    Walk(roots, [&](GameObject* g) {
        if (!main && g->CompareTag("MainCamera")) main = g->GetComponent<Camera>();
    });
    // No camera, size or height means no scale to project with, so nothing is judged. The negated
    // comparisons also catch NaN and keep the divisions below from dividing by zero.
    if (!main || !(main->GetOrthographicSize() > 0) || !(height > 0)) return found;
    const float ortho = main->GetOrthographicSize();
    // With height 1080 and size 5 this is 108 pixels per unit, and at width 1920 half is about
    // 8.89 units.
    const float k = height / (2 * ortho);  // pixels per world unit
    const float half = ortho * width / height;
    Walk(roots, [&](GameObject* g) {
        auto* cc = g->GetComponent<CameraControll>();
        if (!cc) return;
        // Buttons are collected from the whole tree that holds the CameraControll; those under
        // other scene roots do not take part.
        GameObject* world = g->GetTransform()->GetRoot()->GetGameObject();
        std::vector<GameObject*> floors;
        for (const auto& f : cc->m_FloorObjects) floors.push_back(f.Get());
        // Floors and rectangles are paired by index, so the shorter list ends the loop and a null
        // floor is skipped in place instead of being removed, which would shift the pairs.
        for (size_t n = 0; n < floors.size() && n < cc->m_FloorRects.size(); ++n) {
            GameObject* floor = floors[n];
            if (!floor) continue;
            std::vector<ScreenRect> buttons;
            Walk({world}, [&](GameObject* b) {
                if (!b->GetComponent<Button>() || !ActiveBelow(b, world)) return;
                // Leaves out buttons belonging to another floor, while buttons outside all floors
                // count on each of them.
                for (size_t m = 0; m < floors.size(); ++m)
                    if (m != n && floors[m] && Below(b, floors[m])) return;
                ScreenRect r;
                if (ButtonRect(b, width, height, r)) buttons.push_back(r);
            });
            for (size_t a = 0; a < buttons.size(); ++a)
                for (size_t b = a + 1; b < buttons.size(); ++b) {
                    const ScreenRect &p = buttons[a], &q = buttons[b];
                    // Strict comparisons, so buttons that only share an edge do not overlap: x
                    // from 0 to 100 and from 100 to 200 passes.
                    if (p.x0 < q.x1 && q.x0 < p.x1 && p.y0 < q.y1 && q.y0 < p.y1)
                        found.push_back("object \"" + q.path + "\": on floor " + std::to_string(n) +
                                        " the button overlaps the button \"" + p.path + "\"");
                }
            // Puts the camera half a view above the rectangle's y, so that this y lies on the
            // bottom edge of the screen (sy = 0 below).
            const float camY = cc->m_FloorRects[n].y + ortho;
            // Range of the camera's centre that keeps the view inside the pan limits. If the
            // limits are narrower than the view, lo exceeds hi and no position is left.
            const float lo = cc->m_MinX + half, hi = cc->m_MaxX - half;
            Walk({floor}, [&](GameObject* obj) {
                if (!ActiveBelow(obj, world) || !Touchable(obj)) return;
                // Gathers blocking buttons over all the sample points and colliders; the set names
                // each once, in sorted order.
                std::set<std::string> covering;
                bool reachable = false;
                for (auto* c : obj->GetComponents<Collider2D>()) {
                    if (reachable || !c->IsEnabled() || dynamic_cast<EdgeCollider2D*>(c)) continue;
                    Bounds b = c->GetBounds();
                    // Seven samples each way, from 5 to 95 percent of the bounds, which keeps them
                    // off the very edge: i = 0, 3 and 6 give 0.05, 0.5 and 0.95.
                    constexpr int kSteps = 6;
                    for (int i = 0; i <= kSteps && !reachable; ++i)
                        for (int j = 0; j <= kSteps && !reachable; ++j) {
                            Vector2 p{b.min().x + b.size().x * (0.05f + 0.9f * float(i) / kSteps),
                                      b.min().y + b.size().y * (0.05f + 0.9f * float(j) / kSteps)};
                            // The bounds are a box, so samples in the corners of a round or
                            // slanted shape can miss the collider itself.
                            if (!c->OverlapPoint(p)) continue;
                            const float sy = (p.y - camY) * k + height / 2;
                            // The camera only moves sideways on a floor, so a point above or below
                            // the view is out of reach at every x.
                            if (sy < 0 || sy > height) continue;
                            // Camera x where the point is on screen, then minus where a button is under the finger.
                            std::vector<std::pair<float, float>> free{
                                {std::max(lo, p.x - width / 2 / k), std::min(hi, p.x + width / 2 / k)}};
                            for (const ScreenRect& r : buttons) {
                                // A button higher or lower than the point by more than a fingertip
                                // cannot cover it wherever the camera stands.
                                if (sy < r.y0 - kFingerPixels || sy > r.y1 + kFingerPixels) continue;
                                // sx = (p.x - cx) * k + width / 2 lies in the grown rectangle for cx in (a, b).
                                float a = p.x - (r.x1 + kFingerPixels - width / 2) / k;
                                // Larger camera x moves the point left on screen, so the button's
                                // right edge gives the lower bound a and its left edge the upper
                                // bound z. With width 1920, k = 100, p.x = 0 and a button from 860
                                // to 1060, a is -1.3 and z is 1.3, and free positions -5 to 5
                                // become -5 to -1.3 and 1.3 to 5.
                                float z = p.x - (r.x0 - kFingerPixels - width / 2) / k;
                                std::vector<std::pair<float, float>> next;
                                for (auto [f0, f1] : free) {
                                    if (f1 < a || f0 > z) {
                                        next.push_back({f0, f1});
                                        continue;
                                    }
                                    // Noted even when only part of the interval is lost; the names
                                    // are used only if no sample turns out reachable.
                                    covering.insert(r.path);
                                    if (f0 < a) next.push_back({f0, a});
                                    if (f1 > z) next.push_back({z, f1});
                                }
                                free = std::move(next);
                            }
                            // One remaining position is enough. Intervals with f0 > f1 come from
                            // points no allowed camera position shows, and are not counted.
                            for (auto [f0, f1] : free) reachable = reachable || f0 <= f1;
                        }
                }
                // Never on screen at all: a car parked outside the floor that drives in later; no button is to blame.
                if (reachable || covering.empty()) return;
                std::string names;
                for (const std::string& c : covering) names += (names.empty() ? "\"" : ", \"") + c + "\"";
                found.push_back("object \"" + obj->GetPath() + "\": on floor " + std::to_string(n) +
                                " no touch point lies clear of the button" + (covering.size() > 1 ? "s " : " ") +
                                names +
                                " at any camera position");
            });
        }
    });
    return found;
}

// The lambdas read the settings when a check runs, not when it is registered, so they use the
// screen size current at that time.
void SceneChecks::Register(TypeRegistry& registry) {
    registry.AddSceneCheck(&SceneChecks::InterfaceOnCanvases);
    registry.AddSceneCheck([](const std::vector<GameObject*>& roots) {
        const RuntimeSettings& s = Runtime::Current().Settings();
        // A zero height falls back to a square view to avoid the division; the touch rule below
        // handles that case itself by returning no findings.
        float aspect = s.screenHeight > 0 ? float(s.screenWidth) / float(s.screenHeight) : 1.0f;
        return CameraLimitsHoldSides(roots, aspect);
    });
    registry.AddSceneCheck([](const std::vector<GameObject*>& roots) {
        const RuntimeSettings& s = Runtime::Current().Settings();
        return TouchablesClearOfButtons(roots, float(s.screenWidth), float(s.screenHeight));
    });
}
