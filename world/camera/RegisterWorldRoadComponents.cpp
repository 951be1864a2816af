/*
 * Fills a type registry with the names under which scene data refers to components, and resets
 * static state that would otherwise last as long as the program. Registration gives the AllignType
 * values their text names first, then ties one string to each component class. The reset is
 * independent of the registry and touches only GrownUps and Clock. A new component needs both its
 * header included above and an Add call here.
 */
#include "world/camera/RegisterWorldRoadComponents.h"

#include "engine/core/TypeRegistry.h"
#include "world/camera/CameraAlign.h"
#include "world/core/GrownUps.h"
#include "world/helpers/ChangableObject.h"
#include "world/helpers/Clock.h"
#include "world/helpers/DeactivateAfterDelay.h"
#include "world/helpers/DestroyAfterDelay.h"
#include "world/helpers/ExpandedInstance.h"
#include "world/helpers/LoadSceneOnStart.h"
#include "world/helpers/LocalRewardSystem.h"
#include "world/helpers/ObjectColor.h"
#include "world/helpers/ObjectInstanceCreator.h"
#include "world/helpers/ObjectInstanceLimiter.h"
#include "world/helpers/RandomColor.h"
#include "world/tweens/CloudsTween.h"
#include "world/tweens/EnableTweenOnDown.h"
#include "world/tweens/RandomLocalTween.h"
#include "world/tweens/ResetTween.h"
#include "world/tweens/TweenCameraRect.h"
#include "world/tweens/TweenFillAmount.h"
#include "world/tweens/TweenMaterialColor.h"
#include "world/tweens/TweenSpriteColor.h"
#include "world/tweens/TweenSpriteFill.h"
#include "world/tweens/TweenStartDragOffset.h"
#include "world/tweens/TweenTextColor.h"
#include "world/tweens/TweenTextMeshColor.h"
#include "world/tweens/TweenTextNumber.h"
#include "world/tweens/TweenTrailWitdth.h"
#include "world/tweens/TweenUIArrayColor.h"
#include "world/tweens/TweenUVOffset.h"

void RegisterWorldRoadComponents(engine::TypeRegistry& r) {
    engine::RegisterEnumNames<AllignType>({{"All", AllignType::All}, {"X", AllignType::X}, {"Y", AllignType::Y}});
    // Every string equals its class name letter for letter, unusual spellings such as
    // TweenTrailWitdth included. The strings are data keys, so renaming a class must leave its
    // string alone unless the scene files change with it.
    r.Add<CameraAlign>("CameraAlign");
    r.Add<GrownUps>("GrownUps");
    r.Add<ObjectInstanceCreator>("ObjectInstanceCreator");
    r.Add<ExpandedInstance>("ExpandedInstance");
    r.Add<ObjectInstanceLimiter>("ObjectInstanceLimiter");
    r.Add<DeactivateAfterDelay>("DeactivateAfterDelay");
    r.Add<DestroyAfterDelay>("DestroyAfterDelay");
    r.Add<Clock>("Clock");
    r.Add<ObjectColor>("ObjectColor");
    r.Add<LocalRewardSystem>("LocalRewardSystem");
    r.Add<LoadSceneOnStart>("LoadSceneOnStart");
    r.Add<RandomColor>("RandomColor");
    r.Add<ResetTween>("ResetTween");
    r.Add<EnableTweenOnDown>("EnableTweenOnDown");
    r.Add<RandomLocalTween>("RandomLocalTween");
    r.Add<CloudsTween>("CloudsTween");
    r.Add<TweenCameraRect>("TweenCameraRect");
    r.Add<TweenFillAmount>("TweenFillAmount");
    r.Add<TweenMaterialColor>("TweenMaterialColor");
    r.Add<TweenSpriteColor>("TweenSpriteColor");
    r.Add<TweenSpriteFill>("TweenSpriteFill");
    r.Add<TweenStartDragOffset>("TweenStartDragOffset");
    r.Add<TweenTextColor>("TweenTextColor");
    r.Add<TweenTextMeshColor>("TweenTextMeshColor");
    r.Add<TweenTextNumber>("TweenTextNumber");
    r.Add<TweenTrailWitdth>("TweenTrailWitdth");
    r.Add<TweenUIArrayColor>("TweenUIArrayColor");
    r.Add<TweenUVOffset>("TweenUVOffset");
}

void ResetWorldRoadStatics() {
    GrownUps::ResetStatics();
    // A static keeps its value when a scene goes away, so without this line the old value would
    // still be visible to whatever is loaded next.
    Clock::TimeOfDay = nullptr;
}
