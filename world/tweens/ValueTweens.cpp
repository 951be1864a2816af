// The value tweens: colours, fills, numbers, widths, offsets, a camera viewport and the drag offset.

#include "engine/core/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/render/MaterialProperties.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "world/core/MovingObject.h"
#include "world/tweens/TweenCameraRect.h"
#include "world/tweens/TweenFillAmount.h"
#include "world/tweens/TweenMaterialColor.h"
#include "world/tweens/TweenSpriteColor.h"
#include "world/tweens/TweenSpriteFill.h"
#include "world/tweens/TweenStartDragOffset.h"
#include "world/tweens/TweenTextColor.h"
#include "world/tweens/TweenTextMeshColor.h"
#include "world/tweens/TweenTextNumber.h"
#include "world/tweens/TweenTrailWitdth.h"
#include "world/tweens/TweenUIArrayColor.h"
#include "world/tweens/TweenUVOffset.h"

#include <cmath>

using namespace engine;

namespace {
// Clamping cuts off a curve's overshoot: 10 to 20 at factor 1.2 gives 20, not 22.
float Lerp(float a, float b, float f) { return a + (b - a) * Mathf::Clamp01(f); }
Vector3 Lerp(Vector3 a, Vector3 b, float f) { return a + (b - a) * Mathf::Clamp01(f); }
Color Black() { return Color{0, 0, 0, 1}; }

// The jump of the Begin overloads that have one.
void Jump(UITweener* t, float duration) {
    // onMaxValue survives UITweener::Begin, so one that is still set fires from this Sample.
    // onFinished does not run, since Finish is what calls it.
    if (duration <= 0) {
        t->Sample(1, true);
        t->SetEnabled(false);
    }
}

// Builds an onFinished handler that runs the caller's callback and then destroys the first T on
// the object. A new T tween begun on the same object inside that callback reuses this component,
// and is therefore destroyed with it.
template <class T>
UITweener::OnFinished RemoveFirst(GameObject* go, UITweener::OnFinished finished) {
    Ref<GameObject> ref(go);
    return [ref, finished = std::move(finished)] {
        if (finished) finished();
        // The object is resolved after the callback has run, and through the Ref instead of the
        // raw pointer, so the handler can stop when it is gone.
        if (GameObject* g = ref.Get())
            if (T* t = g->GetComponent<T>()) Destroy(t);
    };
}

// Fills the cache on the first success and looks again on later calls while there is no renderer
// or material. Once filled, writes keep going to that material even if the renderer is given
// another one. TweenSpriteFill takes GetMaterial instead.
Material* SharedMaterial(Component* c, std::shared_ptr<Material>& cache) {
    if (!cache)
        if (Renderer* r = c->GetComponent<Renderer>()) cache = r->GetSharedMaterial();
    return cache.get();
}
}  // namespace

// ---- TweenCameraRect ----

void TweenCameraRect::Reflect(Reflector<TweenCameraRect>& r) {
    r.Base<UITweener>();
    r.Field("from", &TweenCameraRect::from);
    r.Field("to", &TweenCameraRect::to);
}

Camera* TweenCameraRect::cachedCamera() {
    // mTrans holds the Camera here, not a Transform as in the scale and rotation tweens.
    if (!mTrans) mTrans = GetComponent<Camera>();
    return mTrans.Get();
}

Rect TweenCameraRect::ViewportRect() {
    Camera* c = cachedCamera();
    return c ? c->GetRect() : Rect{};
}

void TweenCameraRect::ViewportRect(Rect value) {
    if (Camera* c = cachedCamera()) c->SetRect(value);
}

void TweenCameraRect::OnUpdate(float f, bool) {
    // All four components use an unclamped blend, so a curve may overshoot: width 1 to 0.5 at
    // factor 1.2 gives -0.2 + 0.6 = 0.4.
    ViewportRect(Rect{from.x * (1 - f) + to.x * f, from.y * (1 - f) + to.y * f,
                      from.width * (1 - f) + to.width * f, from.height * (1 - f) + to.height * f});
}

// The target rectangle comes before the start. Both have the same type, so the compiler does not
// catch a swap.
TweenCameraRect* TweenCameraRect::Begin(GameObject* go, float duration, Rect to, Rect from) {
    TweenCameraRect* t = UITweener::Begin<TweenCameraRect>(go, duration);
    t->from = from;
    t->to = to;
    Jump(t, duration);
    return t;
}

// ---- TweenFillAmount ----

void TweenFillAmount::Reflect(Reflector<TweenFillAmount>& r) {
    r.Base<UITweener>();
    r.Field("from", &TweenFillAmount::from);
    r.Field("to", &TweenFillAmount::to);
}

Image* TweenFillAmount::Element() {
    if (!mImage) mImage = GetComponent<Image>();
    return mImage.Get();
}

float TweenFillAmount::fillAmount() {
    Image* i = Element();
    return i ? i->GetFillAmount() : 0.0f;
}

void TweenFillAmount::fillAmount(float value) {
    if (Image* i = Element()) i->SetFillAmount(value);
}

void TweenFillAmount::OnUpdate(float f, bool) { fillAmount(Lerp(from, to, f)); }

// UITweener::Begin keeps the delay of a reused component, so this overload waits for whatever
// delay an earlier run set; the overloads with a delay parameter replace it.
TweenFillAmount* TweenFillAmount::Begin(GameObject* go, float duration, float fill) {
    TweenFillAmount* t = UITweener::Begin<TweenFillAmount>(go, duration);
    t->from = t->fillAmount();
    t->to = fill;
    Jump(t, duration);
    return t;
}

TweenFillAmount* TweenFillAmount::Begin(GameObject* go, float duration, float fill, float delay) {
    TweenFillAmount* t = UITweener::Begin<TweenFillAmount>(go, duration);
    t->from = t->fillAmount();
    t->to = fill;
    t->delay = delay;
    // A jump samples directly and so ignores the delay just stored.
    Jump(t, duration);
    return t;
}

// Has no jump: a duration <= 0 runs at 1000 per second, so after the delay a step longer than
// 0.001 s finishes it and calls the callbacks. During the delay the image keeps its present fill,
// as nothing writes the start value yet.
TweenFillAmount* TweenFillAmount::Begin(GameObject* go, float duration, float start, float fill, float delay) {
    TweenFillAmount* t = UITweener::Begin<TweenFillAmount>(go, duration);
    t->from = start;
    t->to = fill;
    t->delay = delay;
    return t;
}

// ---- TweenMaterialColor ----

void TweenMaterialColor::Reflect(Reflector<TweenMaterialColor>& r) {
    r.Base<UITweener>();
    r.Field("from", &TweenMaterialColor::from);
    r.Field("to", &TweenMaterialColor::to);
}

Material* TweenMaterialColor::Element() { return SharedMaterial(this, mMat); }

Color TweenMaterialColor::color() {
    Material* m = Element();
    return m ? MaterialProperties::GetColor(*m) : Black();
}

void TweenMaterialColor::color(Color value) {
    if (Material* m = Element()) MaterialProperties::SetColor(*m, value);
}

void TweenMaterialColor::OnUpdate(float f, bool) { color(Color::Lerp(from, to, f)); }

TweenMaterialColor* TweenMaterialColor::Begin(GameObject* go, float duration, Color c) {
    TweenMaterialColor* t = UITweener::Begin<TweenMaterialColor>(go, duration);
    // Read from the shared material, so the run starts from whatever was last written there,
    // including by a tween on another object that uses the same material.
    t->from = t->color();
    t->to = c;
    Jump(t, duration);
    return t;
}

// ---- TweenSpriteColor ----

void TweenSpriteColor::Reflect(Reflector<TweenSpriteColor>& r) {
    r.Base<UITweener>();
    r.Field("from", &TweenSpriteColor::from);
    r.Field("to", &TweenSpriteColor::to);
}

SpriteRenderer* TweenSpriteColor::Element() {
    if (!mImage) mImage = GetComponent<SpriteRenderer>();
    return mImage.Get();
}

Color TweenSpriteColor::color() {
    SpriteRenderer* s = Element();
    return s ? s->GetColor() : Black();
}

void TweenSpriteColor::color(Color value) {
    if (SpriteRenderer* s = Element()) s->SetColor(value);
}

void TweenSpriteColor::OnUpdate(float f, bool) { color(Color::Lerp(from, to, f)); }

TweenSpriteColor* TweenSpriteColor::Begin(GameObject* go, float duration, Color c) {
    TweenSpriteColor* t = UITweener::Begin<TweenSpriteColor>(go, duration);
    // Without a sprite renderer this is opaque black, and the tween still runs to its end and
    // calls its callbacks.
    t->from = t->color();
    t->to = c;
    Jump(t, duration);
    return t;
}

// ---- TweenSpriteFill ----

void TweenSpriteFill::Reflect(Reflector<TweenSpriteFill>& r) {
    r.Base<UITweener>();
    r.Field("from", &TweenSpriteFill::from);
    r.Field("to", &TweenSpriteFill::to);
}

Material* TweenSpriteFill::Element() {
    // The instance is fetched once and held, so the getter and setter work on the same material
    // for the component's whole life.
    if (!mMat)
        if (Renderer* r = GetComponent<Renderer>()) mMat = r->GetMaterial();
    return mMat.get();
}

float TweenSpriteFill::Fill() {
    Material* m = Element();
    return m ? MaterialProperties::GetFloat(*m, "_Alpha") : 0.0f;
}

void TweenSpriteFill::Fill(float value) {
    if (Material* m = Element()) MaterialProperties::SetFloat(*m, "_Alpha", value);
}

void TweenSpriteFill::OnUpdate(float f, bool) { Fill(from * (1 - f) + to * f); }

TweenSpriteFill* TweenSpriteFill::Begin(GameObject* go, float duration, float from, float to, OnFinished finished) {
    TweenSpriteFill* t = UITweener::Begin<TweenSpriteFill>(go, duration);
    t->from = from;
    t->to = to;
    // Must follow UITweener::Begin, which clears onFinished. With a duration <= 0 the handler is
    // stored but not called by the jump, so a caller that waits for its callback needs a positive
    // duration.
    t->onFinished = RemoveFirst<TweenSpriteFill>(go, std::move(finished));
    Jump(t, duration);
    return t;
}

// ---- TweenStartDragOffset ----

void TweenStartDragOffset::Reflect(Reflector<TweenStartDragOffset>& r) {
    r.Base<UITweener>();
    r.Field("from", &TweenStartDragOffset::from);
    r.Field("to", &TweenStartDragOffset::to);
}

Vector3 TweenStartDragOffset::color() {
    auto all = GetComponents<MovingObject>();
    return all.empty() ? Vector3{} : all.front()->m_StartDragOffset;
}

void TweenStartDragOffset::color(Vector3 value) {
    // The list is looked up on each write and not cached, so a MovingObject added while the tween
    // runs is included from the next step.
    for (MovingObject* m : GetComponents<MovingObject>()) m->m_StartDragOffset = value;
}

void TweenStartDragOffset::OnUpdate(float f, bool) { color(Lerp(from, to, f)); }

TweenStartDragOffset* TweenStartDragOffset::Begin(GameObject* go, float duration, Vector3 c) {
    TweenStartDragOffset* t = UITweener::Begin<TweenStartDragOffset>(go, duration);
    // Reads the first MovingObject alone; others with a different offset snap to this path at the
    // first sample.
    t->from = t->color();
    t->to = c;
    Jump(t, duration);
    return t;
}

TweenStartDragOffset* TweenStartDragOffset::Begin(GameObject* go, float duration, Vector3 from, Vector3 to) {
    TweenStartDragOffset* t = UITweener::Begin<TweenStartDragOffset>(go, duration);
    t->from = from;
    t->to = to;
    // UITweener::Begin does not reset method, so EaseOut stays on the component and also shapes a
    // later run started by the overload without a start value.
    t->method = Method::EaseOut;
    Jump(t, duration);
    return t;
}

// ---- TweenTextColor ----

void TweenTextColor::Reflect(Reflector<TweenTextColor>& r) {
    r.Base<UITweener>();
    r.Field("from", &TweenTextColor::from);
    r.Field("to", &TweenTextColor::to);
}

// Either one may be missing; an empty reference is looked up again at the next call, so a
// component added later is picked up.
void TweenTextColor::Find() {
    if (!mText) mText = GetComponent<Text>();
    if (!mImage) mImage = GetComponent<Image>();
}

Color TweenTextColor::color() {
    Find();
    // The image takes precedence, so when both exist with different colours the text switches to
    // the image's colour at the first sample of a run begun from here.
    if (Image* i = mImage.Get()) return i->GetColor();
    if (Text* t = mText.Get()) return t->GetColor();
    return Black();
}

void TweenTextColor::color(Color value) {
    Find();
    if (Text* t = mText.Get()) t->SetColor(value);
    if (Image* i = mImage.Get()) i->SetColor(value);
}

void TweenTextColor::OnUpdate(float f, bool) { color(Color::Lerp(from, to, f)); }

TweenTextColor* TweenTextColor::Begin(GameObject* go, float duration, Color c) {
    TweenTextColor* t = UITweener::Begin<TweenTextColor>(go, duration);
    t->from = t->color();
    t->to = c;
    Jump(t, duration);
    return t;
}

// ---- TweenTextNumber ----

void TweenTextNumber::Reflect(Reflector<TweenTextNumber>& r) {
    r.Base<UITweener>();
    r.Field("from", &TweenTextNumber::from);
    r.Field("to", &TweenTextNumber::to);
    r.Field("m_Postfix", &TweenTextNumber::m_Postfix);
}

// 2.5 gives "3", -2.5 gives "-3" and -0.4 gives "0". The value has to fit a long long, since the
// conversion is undefined outside its range.
std::string TweenTextNumber::Format(float value) {
    double rounded = std::round(double(value));  // halves away from zero
    if (rounded == 0) rounded = 0;              // no "-0"
    return std::to_string(static_cast<long long>(rounded));
}

void TweenTextNumber::Number(float value) {
    // Keeps the unrounded value, so Number() can differ from the display: 3.4 is stored while the
    // text shows 3.
    currentNumber = value;
    if (!mText) mText = GetComponent<Text>();
    std::string s = Format(value) + m_Postfix;
    if (Text* t = mText.Get()) t->SetText(s);
    TweenTextMeshColor::WriteText(this, mTextMesh, s);
}

void TweenTextNumber::OnUpdate(float f, bool) { Number(Lerp(from, to, f)); }

TweenTextNumber* TweenTextNumber::Begin(GameObject* go, float duration, float to, float from) {
    TweenTextNumber* t = UITweener::Begin<TweenTextNumber>(go, duration);
    t->from = from;
    t->to = to;
    // A jump writes the text now, with the postfix the component already has. A postfix assigned
    // after Begin returns appears at the next write, which a finished jump does not make by
    // itself.
    Jump(t, duration);
    return t;
}

// ---- TweenTrailWitdth ----

void TweenTrailWitdth::Reflect(Reflector<TweenTrailWitdth>& r) {
    r.Base<UITweener>();
    r.Field("from", &TweenTrailWitdth::from);
    r.Field("to", &TweenTrailWitdth::to);
}

TrailRenderer* TweenTrailWitdth::Element() {
    if (!mTrail) mTrail = GetComponent<TrailRenderer>();
    return mTrail.Get();
}

float TweenTrailWitdth::color() {
    TrailRenderer* t = Element();
    return t ? t->GetStartWidth() : 0.1f;
}

void TweenTrailWitdth::color(float value) {
    if (TrailRenderer* t = Element()) {
        t->SetStartWidth(value);
        // Keeps a ten to one taper: a value of 0.5 sets the widths 0.5 and 0.05. The getter reads
        // the start width alone, so a different end width set elsewhere is lost at the first
        // write.
        t->SetEndWidth(value / 10.0f);
    }
}

void TweenTrailWitdth::OnUpdate(float f, bool) { color(Lerp(from, to, f)); }

// The start comes before the target, the opposite of the number and texture offset tweens, and all
// are floats.
TweenTrailWitdth* TweenTrailWitdth::Begin(GameObject* go, float duration, float start, float target) {
    TweenTrailWitdth* t = UITweener::Begin<TweenTrailWitdth>(go, duration);
    t->from = start;
    t->to = target;
    Jump(t, duration);
    return t;
}

// ---- TweenUIArrayColor ----

void TweenUIArrayColor::Reflect(Reflector<TweenUIArrayColor>& r) {
    r.Base<UITweener>();
    r.Field("from", &TweenUIArrayColor::from);
    r.Field("to", &TweenUIArrayColor::to);
    r.Field("mImage", &TweenUIArrayColor::mImage);
}

Color TweenUIArrayColor::color() {
    // Needed before front(), which is undefined on an empty vector.
    if (mImage.empty()) return Black();
    Image* first = mImage.front().Get();
    return first ? first->GetColor() : Black();
}

void TweenUIArrayColor::color(Color value) {
    for (auto& ref : mImage)
        if (Image* i = ref.Get()) i->SetColor(value);
}

void TweenUIArrayColor::OnUpdate(float f, bool) { color(Color::Lerp(from, to, f)); }

// The images are not looked up on the object. A component newly added here has one unset entry, so
// from becomes black and nothing is coloured until the list is filled.
TweenUIArrayColor* TweenUIArrayColor::Begin(GameObject* go, float duration, Color c) {
    TweenUIArrayColor* t = UITweener::Begin<TweenUIArrayColor>(go, duration);
    t->from = t->color();
    t->to = c;
    Jump(t, duration);
    return t;
}

// ---- TweenUVOffset ----

void TweenUVOffset::Reflect(Reflector<TweenUVOffset>& r) {
    r.Base<UITweener>();
    r.Field("from", &TweenUVOffset::from);
    r.Field("to", &TweenUVOffset::to);
}

Material* TweenUVOffset::Element() { return SharedMaterial(this, mMat); }

float TweenUVOffset::Offset() {
    Material* m = Element();
    return m ? MaterialProperties::GetTextureOffset(*m).x : 0.0f;
}

void TweenUVOffset::Offset(float value) {
    if (Material* m = Element()) {
        // The offset is read again at each write, so a change that other code makes to y during
        // the run is kept.
        Vector2 o = MaterialProperties::GetTextureOffset(*m);
        MaterialProperties::SetTextureOffset(*m, MaterialProperties::kMainTex, Vector2{value, o.y});
    }
}

void TweenUVOffset::OnUpdate(float f, bool) { Offset(Lerp(from, to, f)); }

// UITweener::Begin sets the style to Once, so a caller that wants a repeating scroll sets Loop on
// the returned tween. After a jump the tween is disabled and would have to be enabled as well.
TweenUVOffset* TweenUVOffset::Begin(GameObject* go, float duration, float target, float start) {
    TweenUVOffset* t = UITweener::Begin<TweenUVOffset>(go, duration);
    t->from = start;
    t->to = target;
    Jump(t, duration);
    return t;
}
