#include "world/RegisterWorldComponents.h"

#include "engine/core/TypeRegistry.h"
#include "world/camera/CameraControll.h"
#include "world/camera/RegisterWorldRoadComponents.h"
#include "world/camera/CharRepositioning.h"
#include "world/camera/CharSelectionRefactor.h"
#include "world/camera/Intro.h"
#include "world/characters/Character.h"
#include "world/characters/ClothesManager.h"
#include "world/core/App.h"
#include "world/core/ComponentRunnerDelegate.h"
#include "world/core/AudioController.h"
#include "world/core/EnableAudioOnDown.h"
#include "world/core/GameLoopDelegates.h"
#include "world/core/GravityManager.h"
#include "world/core/GravityObject.h"
#include "world/core/InputProcess.h"
#include "world/core/InteractableObject.h"
#include "world/core/LoopSoundWhileDragging.h"
#include "world/core/MovingObject.h"
#include "world/core/MuteAudio.h"
#include "world/core/ObjectBottom.h"
#include "world/core/OrderOtherObject.h"
#include "world/core/OrderedObject.h"
#include "world/core/SoundDownObject.h"
#include "world/core/SoundManager.h"
#include "world/core/SoundObject.h"
#include "world/core/SoundOnClick.h"
#include "world/core/TovanaManager.h"
#include "world/core/TovanaRewardSystem.h"
#include "world/core/TovanaUI.h"
#include "world/core/Zorder.h"
#include "world/effects/BubblesController.h"
#include "world/effects/Particles.h"
#include "world/helpers/ChildCollider.h"
#include "world/helpers/Fader.h"
#include "world/tweens/TweenAnchorPosition.h"
#include "world/tweens/TweenLocalPosition.h"
#include "world/tweens/TweenPosition.h"
#include "world/tweens/TweenPositionX.h"
#include "world/tweens/TweenPositionY.h"
#include "world/tweens/TweenPositionY_NoOrder.h"
#include "world/tweens/TweenRotation.h"
#include "world/tweens/TweenScale.h"
#include "world/tweens/TweenTextColor.h"
#include "world/tweens/TweenTransform.h"

void RegisterWorldComponents(engine::TypeRegistry& r) {
    engine::RegisterEnumNames<ZLayer>(
        {{"Idle", ZLayer::Idle}, {"Selected", ZLayer::Selected}, {"ForeGround", ZLayer::ForeGround},
         {"Elevator", ZLayer::Elevator}});
    engine::RegisterEnumNames<UITweener::Method>(
        {{"Linear", UITweener::Method::Linear}, {"EaseIn", UITweener::Method::EaseIn},
         {"EaseOut", UITweener::Method::EaseOut}, {"EaseInOut", UITweener::Method::EaseInOut},
         {"BounceIn", UITweener::Method::BounceIn}, {"BounceOut", UITweener::Method::BounceOut}});
    engine::RegisterEnumNames<UITweener::Style>(
        {{"Once", UITweener::Style::Once}, {"Loop", UITweener::Style::Loop}, {"PingPong", UITweener::Style::PingPong}});
    engine::RegisterEnumNames<Intro::FloorSide>({{"Left", Intro::FloorSide::Left}, {"Right", Intro::FloorSide::Right}});

    r.Add<App>("App");
    r.Add<GameLoopDelegates>("GameLoopDelegates");
    r.Add<Zorder>("Zorder");
    r.Add<CameraControll>("CameraControll");
    r.Add<InputProcess>("InputProcess");
    r.Add<ClothesManager>("ClothesManager");
    r.Add<SoundManager>("SoundManager");
    r.Add<GravityManager>("GravityManager");
    r.Add<CharSelectionRefactor>("CharSelectionRefactor");
    r.Add<CharRepositioning>("CharRepositioning");
    r.Add<Particles>("Particles");
    r.Add<BubblesController>("BubblesController");
    r.Add<Intro>("Intro");
    r.Add<Fader>("Fader");
    r.Add<TovanaUI>("TovanaUI");
    r.Add<TovanaManager>("TovanaManager");

    r.Add<OrderedObject>("OrderedObject");
    r.Add<ObjectBottom>("ObjectBottom");
    r.Add<OrderOtherObject>("OrderOtherObject");
    r.Add<InteractableObject>("InteractableObject");
    r.Add<MovingObject>("MovingObject");
    r.Add<GravityObject>("GravityObject");
    r.Add<ChildCollider>("ChildCollider");
    r.Add<Character>("Character");

    r.Add<SoundObject>("SoundObject");
    r.Add<SoundDownObject>("SoundDownObject");
    r.Add<SoundOnClick>("SoundOnClick");
    r.Add<LoopSoundWhileDragging>("LoopSoundWhileDragging");
    r.Add<EnableAudioOnDown>("EnableAudioOnDown");
    r.Add<AudioController>("AudioController");
    r.Add<MuteAudio>("MuteAudio");

    r.Add<TweenPosition>("TweenPosition");
    r.Add<TweenLocalPosition>("TweenLocalPosition");
    r.Add<TweenScale>("TweenScale");
    r.Add<TweenRotation>("TweenRotation");
    r.Add<TweenTransform>("TweenTransform");
    r.Add<TweenAnchorPosition>("TweenAnchorPosition");
    r.Add<TweenPositionX>("TweenPositionX");
    r.Add<TweenPositionY>("TweenPositionY");
    r.Add<TweenPositionY_NoOrder>("TweenPositionY_NoOrder");
    // Camera helpers, value tweens, tween drivers, instancing and timing helpers.
    RegisterWorldRoadComponents(r);
}

void ResetWorldStatics() {
    App::ResetStatics();
    GameLoopDelegates::ResetStatics();
    TovanaUI::ResetStatics();
    TovanaRewardSystem::ResetStatics();
    TovanaManager::ResetStatics();
    Intro::ResetStatics();
    Fader::ResetStatics();
    Character::ResetStatics();
    ComponentRunnerDelegate<InteractableObject>::List().clear();
    ResetWorldRoadStatics();
}
