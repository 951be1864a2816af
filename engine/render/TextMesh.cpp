/*
 * Exposes the text settings to reflection and keeps the component in the draw list while it is
 * enabled. The type derives from Component, not Renderer, so it has no material slots and does its
 * own adding and removing.
 */
#include "engine/render/TextMesh.h"

#include "engine/core/Reflect.h"
#include "engine/core/MonoBehaviour.h"  // LifecycleHooks, needed by reflection of any component
#include "engine/core/Runtime.h"
#include "engine/render/DrawList.h"

namespace engine {

void TextMesh::Reflect(Reflector<TextMesh>& r) {
    r.Base<Component>();
    r.Field("text", &TextMesh::text);
    r.Field("color", &TextMesh::color);
    r.Field("fontSize", &TextMesh::fontSize);
    r.Field("characterSize", &TextMesh::characterSize);
    r.Field("lineSpacing", &TextMesh::lineSpacing);
    r.Field("offsetZ", &TextMesh::offsetZ);
    r.Field("anchor", &TextMesh::anchor);
    r.Field("alignment", &TextMesh::alignment);
    r.Field("richText", &TextMesh::richText);
}

void TextMesh::OnComponentEnable() { Runtime::Current().Service<DrawList>().Add(this, DrawKind::Text); }

void TextMesh::OnComponentDisable() {
    // Enabling needs a current runtime, but disabling can come without one, when there is no list
    // to leave.
    if (!Runtime::HasCurrent()) return;
    if (DrawList* list = Runtime::Current().FindService<DrawList>()) list->Remove(this);
}

}  // namespace engine
