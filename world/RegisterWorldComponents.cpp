/*
 * Makes the world's components and enum values known by name, so that scene data can refer to them
 * as strings, and clears the static state that those classes keep. RegisterWorldComponents handles
 * the enums first, then adds the components in groups to the registry it is given, and hands the
 * remaining ones to RegisterWorldRoadComponents. Enum names go through engine functions that take
 * no registry, so only the component half is tied to the registry passed in. ResetWorldStatics is
 * separate from registration and is meant to run between runtimes in one process; it likewise ends
 * by calling its road counterpart.
 */
#include "world/RegisterWorldComponents.h"

#include "engine/core/TypeRegistry.h"
#include "world/camera/CameraControll.h"
#include "world/camera/RegisterWorldRoadComponents.h"
#include "world/camera/CharRepositioning.h"
#include "world/camera/CharSelectionRefactor.h"
#include "world/camera/Intro.h"
#include "world/characters/AnimatingMirrorMount.h"
#include "world/characters/AnimatingMount.h"
#include "world/characters/AnimationSnapper.h"
#include "world/characters/ArmsUpMount.h"
#include "world/characters/Character.h"
#include "world/characters/CharacterMouth.h"
#include "world/characters/CharacterTrigger.h"
#include "world/characters/CharacterTriggerBody.h"
#include "world/characters/CharacterTriggerHand.h"
#include "world/characters/CustomArmsUpMount.h"
#include "world/characters/CustomParentAnimationSnapper.h"
#include "world/characters/EmotionOnTrigger.h"
#include "world/characters/FlagSnapper.h"
#include "world/characters/HatTrigger.h"
#include "world/characters/LimitedPositionMount.h"
#include "world/characters/LiquidContainer.h"
#include "world/characters/Mount.h"
#include "world/characters/MountOnly.h"
#include "world/characters/MountRefactor.h"
#include "world/characters/MountToOtherHand.h"
#include "world/characters/PlaceSameObjetOnAnother.h"
#include "world/characters/RotatingSnapperHolder.h"
#include "world/characters/SelfAnimating.h"
#include "world/characters/SickMode.h"
#include "world/characters/Snapper.h"
#include "world/characters/SnapperHolder.h"
#include "world/characters/SnapperHolderDistance.h"
#include "world/characters/SnapperHolderRotate.h"
#include "world/characters/ClothesHolderLine.h"
#include "world/characters/ClothesManager.h"
#include "world/characters/ClothesSnapper.h"
#include "world/characters/ClothesSnapperHolder.h"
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
#include "world/effects/BaloonRestart.h"
#include "world/effects/BlitzEffect.h"
#include "world/effects/BubblesController.h"
#include "world/effects/CreateCube.h"
#include "world/effects/CreateMaterialInstance.h"
#include "world/effects/DrawPolyCollider.h"
#include "world/effects/EmitParticlesOnDown.h"
#include "world/effects/GiftOpen.h"
#include "world/effects/LineP2P.h"
#include "world/effects/LineRendererContours.h"
#include "world/effects/LineRendererFromPoints.h"
#include "world/effects/LineRendererOfTransforms.h"
#include "world/effects/MaterialOffsetAnimation.h"
#include "world/effects/MoveUV.h"
#include "world/effects/Particles.h"
#include "world/effects/PolygonBuilding.h"
#include "world/effects/RenderTextureFix.h"
#include "world/effects/Robot.h"
#include "world/effects/RobotPath.h"
#include "world/effects/RobotSounds.h"
#include "world/effects/RopeTest.h"
#include "world/effects/SetRenderQueue.h"
#include "world/effects/TrailRenderer_Local.h"
#include "world/effects/XmasGiftsEvent.h"
#include "world/helpers/ActionOnEnable.h"
#include "world/helpers/AngleDependingOnGround.h"
#include "world/helpers/AddComponent.h"
#include "world/helpers/AdvancedMonoBehaviourWithInit.h"
#include "world/helpers/DontDestroy.h"
#include "world/helpers/DontDestroyParent.h"
#include "world/helpers/ChildCollider.h"
#include "world/helpers/ToggleObjectActive.h"
#include "world/helpers/SwitchSpriteOnClick.h"
#include "world/helpers/SwitchSpriteOnDown.h"
#include "world/helpers/EnableObjectOnClick.h"
#include "world/helpers/EnableSpriteOnClick.h"
#include "world/helpers/EnableSpriteRenderer.h"
#include "world/helpers/Hammer.h"
#include "world/helpers/WiredObject.h"
#include "world/helpers/ResizeCollider.h"
#include "world/helpers/PointerUpDownCallBack.h"
#include "world/helpers/Fader.h"
#include "world/helpers/HoldingObject.h"
#include "world/helpers/InertableObject.h"
#include "world/helpers/RandomGroundPosition.h"
#include "world/helpers/RotateOnDown.h"
#include "world/helpers/DanglerSpinning.h"
#include "world/helpers/DiagnosticAids.h"
#include "world/helpers/KeepInitialPosition.h"
#include "world/helpers/MotionHelpers.h"
#include "world/helpers/RotateOnGround.h"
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

#include <initializer_list>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

namespace {
// Scene files may name a sound table's entries; the names are the values in declaration order.
template <class E>
void RegisterSoundNames(std::initializer_list<const char*> names) {
    // Numbers the names from 0 in steps of one, so {"Null", "Pick", "Glass"} becomes Null = 0,
    // Pick = 1, Glass = 2. That fits only an enum whose values start at 0 and have no gaps.
    // Nothing compares the list with E: a name left out or misplaced shifts every later one by a
    // position and still compiles.
    std::vector<std::pair<std::string, int64_t>> v;
    int64_t i = 0;
    for (const char* n : names) v.emplace_back(n, i++);
    // The table is stored against the enum's type, which lets several enums use the same name with
    // different numbers.
    engine::RegisterEnumNames(typeid(E), std::move(v));
}
}  // namespace

// Each string below is the key by which data names a type, and the template argument is the class
// behind it. The two are tied only here, so renaming a class in code does not change what scene
// files must say, whereas changing a string does. Add needs the full class definition, hence the
// long include list.
void RegisterWorldComponents(engine::TypeRegistry& r) {
    // 32 names, numbered 0 (Null) to 31 (Miau). A new sound belongs at the position its enumerator
    // has in PickSoundType, normally the end; inserting it earlier in just one of the two places
    // renumbers all that follow.
    RegisterSoundNames<PickSoundType>(
        {"Null", "Pick", "Glass", "Clothes", "Metal", "Wood", "Clay", "Plastic", "Hand", "Metal2", "Shampoo", "Spray",
         "Shake", "Shock", "HanteliaiDu", "Hantelis", "Ramentai", "Itvarai", "Paper", "Blanknotas", "Viduriai", "Sirdis",
         "Kepenys", "Plauciai", "Skrandis", "Bones", "Kibiras", "Vata", "PaperNew", "Vezimelis", "Lateksas", "Miau"});
    // Not a prefix of the pick table, though the first eight positions look alike: Metal2 is 8
    // here and 9 there, and Paper is 14 here and 18 there. A number from one table must not be
    // read through the other.
    RegisterSoundNames<DropSoundType>({"Null", "Drop", "Glass", "Clothes", "Metal", "Wood", "Clay", "Plastic", "Metal2",
                                       "Shoes", "Virdulys", "Ball", "Hantelis", "Ramentai", "Paper", "Bones", "Kibiras",
                                       "Vata", "PaperNew", "Vezimelis", "Lateksas"});
    // 38 names, 0 (Null) to 37 (GiftOpen). Shampoo appears here as 13 and in the pick table as 10,
    // which is harmless because names are looked up per enum type.
    RegisterSoundNames<CustomSoundType>(
        {"Null", "CurtainsOpen", "CurtainsClose", "DoorsOpen", "DoorsClose", "SnapSound", "WaterPliupt", "Bling",
         "Trash", "ATM", "CashOpen", "CashClose", "Water", "Shampoo", "Coffee", "Vending", "CashBeep", "LightOn",
         "LightOff", "Svarstykles", "RobotClick", "RobotExtend", "RobotContract", "JoystickDown", "JoystickUp",
         "RadioClick", "PaperSnap", "TermometrasOn", "TermometrasJam", "CarHit", "Perdzia1", "Perdzia2", "Perdzia3",
         "Bubbles", "Nosis1", "Nosis2", "Nosis3", "GiftOpen"});
    // From here on each name is paired with its enumerator, so the order of the pairs is free and
    // the values may have gaps. Removing or renaming an enumerator breaks the build here, but a
    // newly added one goes unnoticed until its pair is written.
    engine::RegisterEnumNames<ZLayer>(
        {{"Idle", ZLayer::Idle}, {"Selected", ZLayer::Selected}, {"ForeGround", ZLayer::ForeGround},
         {"Elevator", ZLayer::Elevator}});
    // The enum is nested in UITweener, yet the strings carry no prefix: data says "EaseIn", not
    // "Method::EaseIn".
    engine::RegisterEnumNames<UITweener::Method>(
        {{"Linear", UITweener::Method::Linear}, {"EaseIn", UITweener::Method::EaseIn},
         {"EaseOut", UITweener::Method::EaseOut}, {"EaseInOut", UITweener::Method::EaseInOut},
         {"BounceIn", UITweener::Method::BounceIn}, {"BounceOut", UITweener::Method::BounceOut}});
    engine::RegisterEnumNames<UITweener::Style>(
        {{"Once", UITweener::Style::Once}, {"Loop", UITweener::Style::Loop}, {"PingPong", UITweener::Style::PingPong}});
    engine::RegisterEnumNames<ExpressionType>(
        {{"Neutral", ExpressionType::Neutral}, {"Smile", ExpressionType::Smile}, {"Open", ExpressionType::Open},
         {"Eat", ExpressionType::Eat}, {"Laugh", ExpressionType::Laugh}, {"Wow", ExpressionType::Wow},
         {"Mad", ExpressionType::Mad}, {"Drink", ExpressionType::Drink}, {"Talk", ExpressionType::Talk},
         {"Breath", ExpressionType::Breath}, {"Shut", ExpressionType::Shut}});
    // The values with the Right suffix are conditions of their own, and the strings differ only by
    // that suffix, so a shortened name silently selects another valid value.
    engine::RegisterEnumNames<ConditionType>(
        {{"None", ConditionType::None}, {"Flu", ConditionType::Flu}, {"BrokenArm", ConditionType::BrokenArm},
         {"BrokenLeg", ConditionType::BrokenLeg}, {"BrokenHead", ConditionType::BrokenHead},
         {"TeethAche", ConditionType::TeethAche}, {"BrokenArmRight", ConditionType::BrokenArmRight},
         {"BrokenLegRight", ConditionType::BrokenLegRight}});
    engine::RegisterEnumNames<MountType>(
        {{"Hat", MountType::Hat}, {"Glasses", MountType::Glasses}, {"Beard", MountType::Beard},
         {"Shoes", MountType::Shoes}, {"Necklace", MountType::Necklace}, {"RightHand", MountType::RightHand},
         {"LeftHand", MountType::LeftHand}, {"BothHands", MountType::BothHands},
         {"Instrument", MountType::Instrument}, {"Body", MountType::Body}, {"LeftLeg", MountType::LeftLeg},
         {"RightLeg", MountType::RightLeg}, {"Tooth", MountType::Tooth}, {"Gloves", MountType::Gloves},
         {"Mouth", MountType::Mouth}, {"Ears", MountType::Ears}});
    // GiftOpen is also a CustomSoundType name and, further down, a component. The three do not
    // clash: enum names are kept per type, and components live in the registry.
    engine::RegisterEnumNames<ParticleType>(
        {{"ClothesWear", ParticleType::ClothesWear}, {"MagicDust", ParticleType::MagicDust},
         {"MagicDustRed", ParticleType::MagicDustRed}, {"WaterEffect", ParticleType::WaterEffect},
         {"PackOpen", ParticleType::PackOpen}, {"GiftOpen", ParticleType::GiftOpen}});
    engine::RegisterEnumNames<BodyPart>({{"Upper", BodyPart::Upper}, {"Lower", BodyPart::Lower}, {"Full", BodyPart::Full}});
    // An enum nested in a class can be named only when that class is fully defined, so
    // LiquidContainer's header is needed here in any case, as are those of MoveUV and Intro below.
    engine::RegisterEnumNames<LiquidContainer::LiquidType>(
        {{"Food", LiquidContainer::LiquidType::Food}, {"Medical", LiquidContainer::LiquidType::Medical}});
    // Left and Right recur in MirrorHand, HandType and Intro::FloorSide as separate types, and
    // only HandType has Both. A name valid for one of them may be unknown to another.
    engine::RegisterEnumNames<MirrorHand>({{"Left", MirrorHand::Left}, {"Right", MirrorHand::Right}});
    engine::RegisterEnumNames<HandType>({{"Both", HandType::Both}, {"Left", HandType::Left}, {"Right", HandType::Right}});
    engine::RegisterEnumNames<MoveUV::Direction>({{"U", MoveUV::Direction::U}, {"V", MoveUV::Direction::V}});
    engine::RegisterEnumNames<Intro::FloorSide>({{"Left", Intro::FloorSide::Left}, {"Right", Intro::FloorSide::Right}});

    // Components start here. In this function every string repeats its class name exactly; keeping
    // to that lets a name found in a scene file be searched for directly in the code.
    r.Add<App>("App");
    r.Add<GameLoopDelegates>("GameLoopDelegates");
    r.Add<Zorder>("Zorder");
    r.Add<CameraControll>("CameraControll");
    r.Add<InputProcess>("InputProcess");
    r.Add<ClothesManager>("ClothesManager");
    r.Add<ClothesSnapper>("ClothesSnapper");
    r.Add<ClothesSnapperHolder>("ClothesSnapperHolder");
    r.Add<ClothesHolderLine>("ClothesHolderLine");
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
    // InteractableObject also has a shared runner list, which ResetWorldStatics empties by hand;
    // registration here does not touch that list.
    r.Add<InteractableObject>("InteractableObject");
    r.Add<MovingObject>("MovingObject");
    r.Add<GravityObject>("GravityObject");
    r.Add<ChildCollider>("ChildCollider");
    r.Add<ToggleObjectActive>("ToggleObjectActive");
    r.Add<SwitchSpriteOnClick>("SwitchSpriteOnClick");
    r.Add<SwitchSpriteOnDown>("SwitchSpriteOnDown");
    r.Add<EnableObjectOnClick>("EnableObjectOnClick");
    r.Add<EnableSpriteOnClick>("EnableSpriteOnClick");
    r.Add<EnableSpriteRenderer>("EnableSpriteRenderer");
    r.Add<Hammer>("Hammer");
    r.Add<WiredObject>("WiredObject");
    r.Add<ResizeCollider>("ResizeCollider");
    r.Add<PointerUpDownCallBack>("PointerUpDownCallBack");
    r.Add<InertableObject>("InertableObject");
    r.Add<HoldingObject>("HoldingObject");
    r.Add<AngleDependingOnGround>("AngleDependingOnGround");
    r.Add<RotateOnGround>("RotateOnGround");
    r.Add<RandomGroundPosition>("RandomGroundPosition");
    r.Add<Character>("Character");
    r.Add<CharacterMouth>("CharacterMouth");
    r.Add<EmotionOnTrigger>("EmotionOnTrigger");
    r.Add<SickMode>("SickMode");
    r.Add<CharacterTrigger>("CharacterTrigger");
    r.Add<CharacterTriggerBody>("CharacterTriggerBody");
    r.Add<CharacterTriggerHand>("CharacterTriggerHand");
    r.Add<HatTrigger>("HatTrigger");
    r.Add<MountRefactor>("MountRefactor");
    r.Add<LimitedPositionMount>("LimitedPositionMount");
    r.Add<LiquidContainer>("LiquidContainer");
    r.Add<RotateOnDown>("RotateOnDown");
    r.Add<DanglerSpinning>("DanglerSpinning");
    r.Add<KeepInitialPosition>("KeepInitialPosition");
    // From PillowRotation to NewBehaviourScript, no class has a header of its own name among the
    // includes; their definitions arrive through other headers listed above. An include that looks
    // unneeded may therefore be the one that supplies them.
    r.Add<PillowRotation>("PillowRotation");
    r.Add<Rotate>("Rotate");
    r.Add<RotatingElement>("RotatingElement");
    r.Add<ScaleByAngle>("ScaleByAngle");
    r.Add<ScaleTarget>("ScaleTarget");
    r.Add<FreezeLocalPos>("FreezeLocalPos");
    r.Add<LookAt>("LookAt");
    r.Add<AnimatorRandomSpeed>("AnimatorRandomSpeed");
    r.Add<TmpTest>("TmpTest");
    // Keys are bare class names without a namespace or folder, and every layer can register into
    // the same registry, so even names as general as Test have to stay distinct across layers.
    r.Add<Test>("Test");
    r.Add<NewBehaviourScript>("NewBehaviourScript");
    r.Add<AnimatingMount>("AnimatingMount");
    r.Add<AnimatingMirrorMount>("AnimatingMirrorMount");
    r.Add<SelfAnimating>("SelfAnimating");
    r.Add<MountToOtherHand>("MountToOtherHand");
    r.Add<ArmsUpMount>("ArmsUpMount");
    r.Add<CustomArmsUpMount>("CustomArmsUpMount");
    r.Add<MountOnly>("MountOnly");
    r.Add<Mount>("Mount");
    r.Add<Snapper>("Snapper");
    r.Add<FlagSnapper>("FlagSnapper");
    r.Add<SnapperHolder>("SnapperHolder");
    r.Add<SnapperHolderDistance>("SnapperHolderDistance");
    r.Add<SnapperHolderRotate>("SnapperHolderRotate");
    r.Add<RotatingSnapperHolder>("RotatingSnapperHolder");
    // Spelled just as the class is. The string is matched by data, so correcting the spelling here
    // alone would leave existing scenes naming a type that the registry does not hold.
    r.Add<PlaceSameObjetOnAnother>("PlaceSameObjetOnAnother");
    r.Add<AnimationSnapper>("AnimationSnapper");
    r.Add<CustomParentAnimationSnapper>("CustomParentAnimationSnapper");

    r.Add<XmasGiftsEvent>("XmasGiftsEvent");
    r.Add<GiftOpen>("GiftOpen");
    r.Add<EmitParticlesOnDown>("EmitParticlesOnDown");
    r.Add<BlitzEffect>("BlitzEffect");
    r.Add<BaloonRestart>("BaloonRestart");
    r.Add<PolygonBuilding>("PolygonBuilding");
    r.Add<LineRendererContours>("LineRendererContours");
    r.Add<CreateCube>("CreateCube");
    r.Add<DrawPolyCollider>("DrawPolyCollider");
    r.Add<LineP2P>("LineP2P");
    r.Add<LineRendererFromPoints>("LineRendererFromPoints");
    r.Add<LineRendererOfTransforms>("LineRendererOfTransforms");
    // The underscore is part of the key, as it is in TweenPositionY_NoOrder below.
    r.Add<TrailRenderer_Local>("TrailRenderer_Local");
    r.Add<CreateMaterialInstance>("CreateMaterialInstance");
    r.Add<SetRenderQueue>("SetRenderQueue");
    r.Add<MaterialOffsetAnimation>("MaterialOffsetAnimation");
    r.Add<MoveUV>("MoveUV");
    r.Add<RenderTextureFix>("RenderTextureFix");
    r.Add<RopeTest>("RopeTest");
    r.Add<Robot>("Robot");
    r.Add<RobotPath>("RobotPath");
    r.Add<RobotSounds>("RobotSounds");

    // This class has no include of its own name either; it comes in through another header.
    r.Add<AdvancedMonoBehaviour>("AdvancedMonoBehaviour");
    r.Add<AdvancedMonoBehaviourWithInit>("AdvancedMonoBehaviourWithInit");
    r.Add<ActionOnEnable>("ActionOnEnable");
    r.Add<DontDestroy>("DontDestroy");
    r.Add<DontDestroyParent>("DontDestroyParent");
    r.Add<AddComponent>("AddComponent");

    r.Add<SoundObject>("SoundObject");
    r.Add<SoundDownObject>("SoundDownObject");
    r.Add<SoundOnClick>("SoundOnClick");
    r.Add<LoopSoundWhileDragging>("LoopSoundWhileDragging");
    r.Add<EnableAudioOnDown>("EnableAudioOnDown");
    r.Add<AudioController>("AudioController");
    r.Add<MuteAudio>("MuteAudio");

    // Data for these tweens can give method and style by name thanks to the UITweener tables
    // above. UITweener has tables but no entry of its own in this list; only the concrete tweens
    // are added.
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

// Statics live as long as the process, so without this a new runtime would see instances left by
// an earlier one; the scene test, for example, needs App::_Instance to be null until its own world
// starts. It takes no registry and leaves registered names alone. A class that gains static state
// of this kind needs a line here, or that state carries over from test to test.
void ResetWorldStatics() {
    App::ResetStatics();
    GameLoopDelegates::ResetStatics();
    TovanaUI::ResetStatics();
    // Cleared here although the class is not among the components added above: having statics, not
    // being registered, is what earns a line in this list.
    TovanaRewardSystem::ResetStatics();
    TovanaManager::ResetStatics();
    Intro::ResetStatics();
    Fader::ResetStatics();
    Character::ResetStatics();
    BlitzEffect::ResetStatics();
    Robot::ResetStatics();
    DontDestroy::ResetStatics();
    DontDestroyParent::ResetStatics();
    // ComponentRunnerDelegate is a template, so each component type has a separate list, and this
    // line empties InteractableObject's alone. Entries left behind would refer to components of a
    // runtime that has ended.
    ComponentRunnerDelegate<InteractableObject>::List().clear();
    // Covers the classes registered through RegisterWorldRoadComponents, so callers need only this
    // one function to reset both groups.
    ResetWorldRoadStatics();
}
