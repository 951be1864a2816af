/*
 * Clones the avatar template once per entry of the settings, then selects the first clone and
 * stores it as the choice through the tile's own operation.
 */
#include "accounts/onboarding/OnBoardingAvatarCreator.h"

#include "accounts/onboarding/OnBoardingTile.h"
#include "accounts/profiles/TovanaPlayerCreator.h"
#include "platform_client/account/ITovanaSetupController.h"
#include "accounts/AccountFlow.h"

#include "engine/core/Instantiate.h"

void OnBoardingAvatarCreator::CreateAvatar() {
    auto settings = AccountFlow::Root().GetTovanaSettings();
    engine::GameObject* original = PlayerAvatar.Get();
    if (!settings || !settings->Avatars || !original) return;
    const int count = int(settings->Avatars->size());
    for (int i = 0; i < count; ++i) {
        engine::GameObject* go = engine::Instantiate(original, GetTransform());
        go->SetActive(true);
        OnBoardingPageSpecific* tile = go->GetComponent<OnBoardingPageSpecific>();
        if (!tile) continue;
        // The index is the tile's title, and the tile compares that title with the stored avatar
        // when it starts.
        tile->SetTitle(std::to_string(i));
        tile->group = AvatarToggleGroup;
        // The toggle has to be in the group before the first tile is chosen below, because
        // GetActiveToggleAvatar asks the group which toggle is on and stores nothing if there is
        // none.
        if (engine::Toggle* t = tile->TileToggle.Get()) t->SetGroup(AvatarToggleGroup.Get());
        ShowAvatarWithIndex(i, tile->img.Get(), TovanaSettings::AvatarPose::Normal);
        if (i == 0) {
            if (engine::Toggle* t = tile->TileToggle.Get()) t->SetIsOn(true);
            tile->GetActiveToggleAvatar();
        }
    }
}

void OnBoardingAvatarCreator::ShowAvatarWithIndex(int index, engine::Image* avatarImage,
                                                  TovanaSettings::AvatarPose avatarPose) {
    TovanaPlayerCreator::ShowAvatarWithIndex(index, avatarImage, avatarPose);
}
