/*
 * Binds each render component type to a string name in the given registry and gives the two text
 * enums their string names. RegisterEnumNames is called without the registry, so the enum names do
 * not go through the object passed in.
 */
#include "engine/render/RegisterRenderComponents.h"

#include "engine/core/TypeRegistry.h"
#include "engine/core/MonoBehaviour.h"  // LifecycleHooks, needed by reflection of any component
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/render/TrailRenderer.h"

namespace engine {

void RegisterRenderComponents(TypeRegistry& registry) {
    registry.Add<SpriteRenderer>("SpriteRenderer");
    registry.Add<MeshFilter>("MeshFilter");
    registry.Add<MeshRenderer>("MeshRenderer");
    registry.Add<LineRenderer>("LineRenderer");
    registry.Add<TrailRenderer>("TrailRenderer");
    registry.Add<ParticleSystem>("ParticleSystem");
    registry.Add<TextMesh>("TextMesh");
    // TextMesh::Reflect exposes its anchor as a field of this enum. The table lists each name and
    // value by hand, so a new enumerator has no name until it gets a line here.
    RegisterEnumNames<TextAnchor>({{"UpperLeft", TextAnchor::UpperLeft},
                                   {"UpperCenter", TextAnchor::UpperCenter},
                                   {"UpperRight", TextAnchor::UpperRight},
                                   {"MiddleLeft", TextAnchor::MiddleLeft},
                                   {"MiddleCenter", TextAnchor::MiddleCenter},
                                   {"MiddleRight", TextAnchor::MiddleRight},
                                   {"LowerLeft", TextAnchor::LowerLeft},
                                   {"LowerCenter", TextAnchor::LowerCenter},
                                   {"LowerRight", TextAnchor::LowerRight}});
    // Same for the alignment field of TextMesh.
    RegisterEnumNames<TextAlignment>(
        {{"Left", TextAlignment::Left}, {"Center", TextAlignment::Center}, {"Right", TextAlignment::Right}});
}

}  // namespace engine
