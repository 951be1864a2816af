/*
 * Finds the components that can show a sprite and gives subclasses one way to set and read it.
 * Awake must run before Set or Get, which use the references it fills.
 */
#include "services/uikit/effects/ZibImage.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"

using namespace engine;

void ZibImage::Awake() {
    image = GetComponent<Image>();
    spriteRenderer = GetComponent<SpriteRenderer>();
    if (!image.IsValid() && !spriteRenderer.IsValid()) {
        Debug::LogError(GetGameObject()->GetName() + " must have image or sprite");
        SetEnabled(false);
    }
}

void ZibImage::Set(std::shared_ptr<Sprite> sprite) {
    if (Image* i = image.Get()) i->SetSprite(sprite);
    if (SpriteRenderer* s = spriteRenderer.Get()) s->SetSprite(sprite);
}

// The image wins when both exist, so a sprite changed on the renderer alone is not reported.
std::shared_ptr<Sprite> ZibImage::Get() const {
    if (Image* i = image.Get()) return i->GetSprite();
    if (SpriteRenderer* s = spriteRenderer.Get()) return s->GetSprite();
    return nullptr;
}
