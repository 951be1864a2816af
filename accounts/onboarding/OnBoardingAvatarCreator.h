#pragma once
#include "platform_client/account/TovanaSettings.h"

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/ToggleGroup.h"

// One avatar tile per avatar of the settings record, built on the first frame; the first is chosen.
class OnBoardingAvatarCreator : public engine::MonoBehaviour {
public:
    engine::Ref<engine::GameObject> PlayerAvatar;
    engine::Ref<engine::ToggleGroup> AvatarToggleGroup;

    static void Reflect(engine::Reflector<OnBoardingAvatarCreator>& r) {
        r.Base<engine::MonoBehaviour>();
        r.Field("PlayerAvatar", &OnBoardingAvatarCreator::PlayerAvatar);
        r.Field("AvatarToggleGroup", &OnBoardingAvatarCreator::AvatarToggleGroup);
    }
    void CreateAvatar();
    // The avatar picture of an index (past the end: 0; no avatars: nothing); the pose is not used.
    static void ShowAvatarWithIndex(int index, engine::Image* avatarImage, TovanaSettings::AvatarPose avatarPose);

protected:
    void Start() override { CreateAvatar(); }
};
