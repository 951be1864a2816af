// Text meshes live in their own file: the text mesh and the interface text headers cannot meet in one file.

#include "engine/render/TextMesh.h"
#include "world/tweens/TweenTextMeshColor.h"

using namespace engine;

namespace {
void Jump(UITweener* t, float duration) {
    // Both ends must be set before this call, because Sample writes the final colour at once.
    // Disabling then stops Update from stepping the tween again.
    if (duration <= 0) {
        t->Sample(1, true);
        t->SetEnabled(false);
    }
}
}  // namespace

// Static, with the cache supplied by the caller, so that TweenTextNumber can write a text mesh
// without including its header.
void TweenTextMeshColor::WriteText(Component* owner, Ref<TextMesh>& cache, const std::string& text) {
    if (!cache) cache = owner->GetComponent<TextMesh>();
    if (TextMesh* t = cache.Get()) t->SetText(text);
}

// ---- TweenTextMeshColor ----

void TweenTextMeshColor::Reflect(Reflector<TweenTextMeshColor>& r) {
    r.Base<UITweener>();
    r.Field("from", &TweenTextMeshColor::from);
    r.Field("to", &TweenTextMeshColor::to);
}

TextMesh* TweenTextMeshColor::Element() {
    if (!mText) mText = GetComponent<TextMesh>();
    return mText.Get();
}

Color TweenTextMeshColor::color() {
    TextMesh* t = Element();
    return t ? t->GetColor() : Color{0, 0, 0, 1};
}

void TweenTextMeshColor::color(Color value) {
    if (TextMesh* t = Element()) t->SetColor(value);
}

void TweenTextMeshColor::OnUpdate(float f, bool) { color(Color::Lerp(from, to, f)); }

TweenTextMeshColor* TweenTextMeshColor::Begin(GameObject* go, float duration, Color c) {
    TweenTextMeshColor* t = UITweener::Begin<TweenTextMeshColor>(go, duration);
    // UITweener::Begin reuses an existing component, so this reads the colour a previous, perhaps
    // unfinished, run left behind and the new run continues from there.
    t->from = t->color();
    t->to = c;
    Jump(t, duration);
    return t;
}

