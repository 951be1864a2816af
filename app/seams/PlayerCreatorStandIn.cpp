/*
 * Puts an avatar from the settings on an image, building the list and loading the sprite when they
 * are first needed.
 */
#include "app/seams/PlayerCreatorStandIn.h"

#include "app/startup/TovanaSetupController.h"

#include "engine/core/Debug.h"
#include "engine/ui/Image.h"

void PlayerCreatorStandIn::ShowAvatar(int index, engine::Image* image, TovanaSettings::AvatarPose) {
    TovanaSetupController* setup = TovanaSetupController::Instance.Get();
    auto settings = setup ? setup->GetTovanaSettings() : nullptr;
    if (!settings || !image) return;
    if (!settings->Avatars || settings->Avatars->empty()) settings->SetupAvatarLists();
    auto& avatars = *settings->Avatars;
    // Must come before the index fallback, since avatar 0 exists only in a non-empty list.
    if (avatars.empty()) return;
    // With 5 avatars, index 5 or -1 shows avatar 0.
    if (index < 0 || index >= int(avatars.size())) index = 0;
    TovanaSettings::QuestionEntity& avatar = avatars[size_t(index)];
    // `avatar` is a reference into the settings' list, so the loaded sprite stays there and later
    // calls skip the load.
    if (!avatar.Image) avatar.Image = engine::Assets::Get<engine::Sprite>(avatar.ImagePath);
    if (avatar.Image) image->SetSprite(avatar.Image);
}

void PlayerCreatorStandIn::RegisterPlayer() { engine::Debug::Log("PlayerCreatorStandIn: no profile screen yet"); }
