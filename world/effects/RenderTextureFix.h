#pragma once

#include "engine/core/Assets.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Reflect.h"

#include <memory>

// Holds a render texture for the scene; it has no behaviour.
class RenderTextureFix : public engine::MonoBehaviour {
public:
    std::shared_ptr<engine::Texture2D> texture;

    static void Reflect(engine::Reflector<RenderTextureFix>& r) {
        r.Base<engine::MonoBehaviour>();
        r.Field("texture", &RenderTextureFix::texture);
    }
};
