/*
 * Makes the app layer's components available to scene data by name and puts their class-wide state
 * back to its starting point. Registration pairs a C++ type with a string, and that string is what
 * a scene uses to ask for the type. The two functions do not depend on each other: one fills the
 * registry it is given, the other touches only statics. A new component needs a line in the first,
 * and one in the second as well if it keeps static state.
 */
#include "app/RegisterAppComponents.h"

#include "app/home/GameIcon.h"
#include "app/home/GameRecommendationContent.h"
#include "app/home/GamesContent.h"
#include "app/home/HomeGameScreen.h"
#include "app/home/ImageDownloader.h"
#include "app/home/IntroScreenLandscape.h"
#include "app/home/IntroScreenPortrait.h"
#include "app/home/RadialLayout.h"
#include "app/home/TovanaCrossPromotion.h"
#include "app/home/TovanaCrossPromotionElement.h"
#include "app/home/TovanaHomeGameScreen.h"
#include "app/home/TutorialManager.h"
#include "app/media/VideoContent.h"
#include "app/media/VideoIcon.h"
#include "app/media/VideoPlayerController.h"
#include "app/scene/SceneChecks.h"
#include "app/seams/PlayerCreatorStandIn.h"
#include "app/standins/DashboardStandIn.h"
#include "app/startup/LevelLoader.h"
#include "app/startup/MenuHandler.h"
#include "app/startup/TovanaDatabase.h"
#include "app/startup/TovanaSDKVerifyVersion.h"
#include "app/startup/TovanaSetupController.h"
#include "app/startup/TovanaSplashAnimation.h"
#include "app/startup/TovanaSplashScreen.h"
#include "app/startup/TovanaVideoBox.h"
#include "app/startup/goToScene.h"
#include "app/web/TovanaUnityJSBridge.h"
#include "app/web/TovanaUnityJSEventListener.h"
#include "app/web/TovanaUnityJSEventMono.h"

#include "services/review/TovanaAndroidReviewManager.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/TypeRegistry.h"
#include "engine/device/VideoPlayer.h"
#include "engine/device/WebView.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

// The strings here repeat the class names, but the two are not tied together by the compiler.
// After a class is renamed, its string has to stay as it was or the scenes that use it must change
// too.
void RegisterAppComponents(engine::TypeRegistry& registry) {
    SceneChecks::Register(registry);
    // Start-up.
    registry.Add<TovanaSetupController>("TovanaSetupController");
    registry.Add<TovanaSDKVerifyVersion>("TovanaSDKVerifyVersion");
    registry.Add<TovanaSplashScreen>("TovanaSplashScreen");
    registry.Add<TovanaSplashAnimation>("TovanaSplashAnimation");
    registry.Add<TovanaVideoBox>("TovanaVideoBox");
    registry.Add<LevelLoader>("LevelLoader");
    registry.Add<MenuHandler>("MenuHandler");
    registry.Add<goToScene>("goToScene");
    // Home screens.
    registry.Add<TovanaHomeGameScreen>("TovanaHomeGameScreen");
    // Registered beside HomeGameScreen, which derives from it, so scene data can name the base or
    // the derived type.
    registry.Add<HomeGameScreenTweens>("HomeGameScreenTweens");
    registry.Add<HomeGameScreen>("HomeGameScreen");
    registry.Add<TutorialManager>("TutorialManager");
    registry.Add<GameIcon>("GameIcon");
    registry.Add<GameRecommendationContent>("GameRecommendationContent");
    registry.Add<GamesContent>("GamesContent");
    registry.Add<ImageDownloader>("ImageDownloader");
    registry.Add<TovanaCrossPromotion>("TovanaCrossPromotion");
    registry.Add<TovanaCrossPromotionElement>("TovanaCrossPromotionElement");
    registry.Add<IntroScreenLandscape>("IntroScreenLandscape");
    registry.Add<IntroScreenPortrait>("IntroScreenPortrait");
    registry.Add<RadialLayout>("RadialLayout");
    // Tracing page.
    registry.Add<TovanaUnityJSBridge>("TovanaUnityJSBridge");
    registry.Add<TovanaUnityJSEventListener>("TovanaUnityJSEventListener");
    registry.Add<TovanaUnityJSEventMono>("TovanaUnityJSEventMono");
    // Videos.
    registry.Add<VideoContent>("VideoContent");
    registry.Add<VideoIcon>("VideoIcon");
    registry.Add<VideoPlayerController>("VideoPlayerController");
    // Stand-ins of the screens that come later.
    registry.Add<PlayerCreatorStandIn>("PlayerCreatorStandIn");
    // Earlier stand-ins, kept for the scenes and tests that still name them.
    registry.Add<DashboardStandIn>("DashboardStandIn");
}

// Clears the statics class by class, so that instances and flags left by one run do not show up in
// the next.
void ResetAppStatics() {
    TovanaSetupController::ResetStatics();
    TovanaSDKVerifyVersion::ResetStatics();
    TovanaSplashScreen::ResetStatics();
    TovanaHomeGameScreen::ResetStatics();
    HomeGameScreenTweens::ResetStatics();
    // HomeGameScreen keeps its own `instance`, and its ResetStatics does not call the one of its
    // base class, so both this line and the one before it are needed.
    HomeGameScreen::ResetStatics();
    TovanaCrossPromotion::ResetStatics();
    // The two intro screens are cleared by assigning an empty Ref to their public `instance`;
    // Get() then yields null until a new screen sets it.
    IntroScreenLandscape::instance = engine::Ref<IntroScreenLandscape>();
    IntroScreenPortrait::instance = engine::Ref<IntroScreenPortrait>();
    TovanaUnityJSBridge::ResetStatics();
    VideoPlayerController::ResetStatics();
    TovanaDatabase::ResetStatics();
}
