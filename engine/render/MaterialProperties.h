#pragma once

#include "engine/core/Assets.h"
#include "engine/core/Color.h"
#include "engine/core/Vector2.h"

#include <memory>
#include <string>

namespace engine {

// Named property access on a material's bags. "_Color" is the main colour and "_MainTex" the main
// texture. Reading an absent property gives the shader default: white for colours, 0 for floats,
// null for textures, (0, 0) for offsets. Writing creates the property.
class MaterialProperties {
public:
    static constexpr const char* kColor = "_Color";
    static constexpr const char* kMainTex = "_MainTex";

    static bool HasFloat(const Material& m, const std::string& name) { return m.floats.count(name) != 0; }
    static float GetFloat(const Material& m, const std::string& name);
    static void SetFloat(Material& m, const std::string& name, float value) { m.floats[name] = value; }

    static bool HasColor(const Material& m, const std::string& name) { return m.colours.count(name) != 0; }
    static Color GetColor(const Material& m, const std::string& name = kColor);
    static void SetColor(Material& m, const std::string& name, Color value) { m.colours[name] = value; }
    static void SetColor(Material& m, Color value) { m.colours[kColor] = value; }

    static std::shared_ptr<Texture2D> GetTexture(const Material& m, const std::string& name = kMainTex);
    static void SetTexture(Material& m, const std::string& name, std::shared_ptr<Texture2D> t) {
        m.textures[name] = std::move(t);
    }

    static Vector2 GetTextureOffset(const Material& m, const std::string& name = kMainTex);
    static void SetTextureOffset(Material& m, const std::string& name, Vector2 offset) { m.textureOffsets[name] = offset; }
};

}  // namespace engine
