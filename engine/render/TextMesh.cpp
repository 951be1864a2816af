#include "engine/render/TextMesh.h"

#include "engine/core/Reflect.h"
#include "engine/core/MonoBehaviour.h"  // LifecycleHooks, needed by reflection of any component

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

}  // namespace engine
