/*
 * Looks names up with find(), because operator[] cannot be used on a const material and would add
 * the missing name. A miss and a stored default read the same; HasFloat() and HasColor() tell them
 * apart.
 */
#include "engine/render/MaterialProperties.h"

namespace engine {

float MaterialProperties::GetFloat(const Material& m, const std::string& name) {
    auto it = m.floats.find(name);
    return it == m.floats.end() ? 0.0f : it->second;
}

Color MaterialProperties::GetColor(const Material& m, const std::string& name) {
    auto it = m.colours.find(name);
    return it == m.colours.end() ? Color::white() : it->second;
}

std::shared_ptr<Texture2D> MaterialProperties::GetTexture(const Material& m, const std::string& name) {
    auto it = m.textures.find(name);
    return it == m.textures.end() ? nullptr : it->second;
}

Vector2 MaterialProperties::GetTextureOffset(const Material& m, const std::string& name) {
    auto it = m.textureOffsets.find(name);
    return it == m.textureOffsets.end() ? Vector2{} : it->second;
}

}  // namespace engine
