/*
 * Makes the service components known to the engine's type registry and connects a few of them to
 * code that reaches them through hooks. RegisterServicesComponents is the entry point: it names
 * two enums, adds the localisation, overlay and analytics types, sets the current monitoring
 * handler, then hands the registry to three local helpers for the rest and ends with the music
 * hooks. ResetServicesStatics is the counterpart for static state and leaves the registry alone.
 */
#include "services/RegisterServicesComponents.h"

#include "engine/core/TypeRegistry.h"
#include "engine/tween/Ease.h"
#include "services/analytics/AnalyticsHandler.h"
#include "services/analytics/FirebaseAnalytics.h"
#include "services/analytics/WebEngageAnalytics.h"
#include "services/attribution/TovanaAppleInAppEvents.h"
#include "services/attribution/TovanaAttributionManager.h"
#include "services/attribution/TovanaFirebase.h"
#include "services/audio/MusicEnable.h"
#include "services/audio/TovanaAudioManager.h"
#include "services/downloads/TovanaDownloadHandler.h"
#include "services/downloads/TovanaImageCache.h"
#include "services/errorview/TovanaErrorPopUpOnboarding.h"
#include "services/errorview/TovanaErrorView.h"
#include "services/gaming/InitializeGamingServices.h"
#include "services/localisation/DetectDeviceLanguage.h"
#include "services/localisation/FlagIcon.h"
#include "services/localisation/TovanaLangFlags.h"
#include "services/marketing/CleverTapPN.h"
#include "services/marketing/FirebasePN.h"
#include "services/marketing/TovanaWebEngageController.h"
#include "services/localisation/DeviceLanguage.h"
#include "services/localisation/LocalisationHandler.h"
#include "services/localisation/LocaliseHyperText.h"
#include "services/localisation/LocaliseText.h"
#include "services/localisation/SpriteToLocalize.h"
#include "services/localisation/TextToLocalize.h"
#include "services/localisation/TovanaLocalisation.h"
#include "services/localisation/Underline.h"
#include "services/monitoring/TovanaObservabilityHandler.h"
#include "services/overlays/TovanaPopUp.h"
#include "services/overlays/TovanaWorkingScreen.h"
#include "services/review/TovanaAndroidReviewManager.h"
#include "services/review/TovanaReview.h"
#include "services/uikit/ButtonBounceAnimationScript.h"
#include "services/uikit/PlaneTweener.h"
#include "services/uikit/TovanaInstantiateObject.h"
#include "services/uikit/TovanaScrollSnap.h"
#include "services/uikit/TweenMe.h"
#include "services/uikit/TweenPanel.h"
#include "services/uikit/effects/BalloonInflation.h"
#include "services/uikit/effects/DebugConsole.h"
#include "services/uikit/effects/ImageBlinker.h"
#include "services/uikit/effects/ParticlePlayScript.h"
#include "services/uikit/effects/ResetAnimator.h"
#include "services/uikit/effects/RotatingBackground.h"
#include "services/uikit/effects/RotationScript.h"
#include "services/uikit/effects/ShowFPS.h"
#include "services/uikit/effects/TovanaRotateUtility.h"
#include "services/uikit/effects/ZibImage.h"
#include "services/uikit/utility/TovanaTweenFollow.h"
#include "services/uikit/utility/TweenButton.h"
#include "services/uikit/utility/TweenPanel.h"
#include "world/core/GrownUps.h"

#include <typeindex>

namespace {

// The panel tweens' effect and axis enums, one copy per member, by the same names.
template <class P>
void RegisterPanelEnums() {
    using E = typename P::ShowEffect;
    using D = typename P::ScaleDimension;
    // ShowEffect is nested in the panel class P, so each panel class brings its own enum type, and
    // names registered for one say nothing about another. That is why the template runs once per
    // class. P must have all the members listed here, or the call does not compile.
    engine::RegisterEnumNames<E>({{"None", E::None}, {"FromLeft", E::FromLeft}, {"FromRight", E::FromRight},
                                  {"FromUp", E::FromUp}, {"FromBottom", E::FromBottom}, {"Scale0to1", E::Scale0to1},
                                  {"Alpha", E::Alpha}});
    // The same holds for ScaleDimension, which needs its own entry for each panel class.
    engine::RegisterEnumNames<D>({{"ALL", D::ALL}, {"X", D::X}, {"Y", D::Y}, {"Z", D::Z}});
}

// The tween library's eases by their scene-file names.
void RegisterEaseNames() {
    // Built at run time from EaseName instead of a written list, so the spelling of each ease is
    // kept in one place, in the tween library.
    std::vector<std::pair<std::string, int64_t>> names;
    // Walks the enum by number from 0 up to and including Shake. This relies on the values being
    // contiguous and on Shake being the last one: an ease placed after it would get no name here,
    // and a gap would send a number with no member to EaseName.
    for (int i = 0; i <= int(engine::tween::Ease::Shake); ++i)
        names.emplace_back(std::string(engine::tween::EaseName(engine::tween::Ease(i))), i);
    // The list is a vector, not a braced list, so this uses the form that takes the type's typeid
    // and the pairs as plain integers.
    engine::RegisterEnumNames(typeid(engine::tween::Ease), std::move(names));
}

// Enum names go in first, then the components. A new panel class with its own ShowEffect and
// ScaleDimension needs both a RegisterPanelEnums call and an Add line.
void RegisterUiKit(engine::TypeRegistry& r) {
    RegisterEaseNames();
    RegisterPanelEnums<Tovana::Tween::Utility::TweenPanel>();
    RegisterPanelEnums<TweenPanel>();
    RegisterPanelEnums<TweenMe>();
    // The name is a separate string that the compiler does not check against the class, so
    // renaming the class leaves it as it was. Here it carries the full namespace, which keeps this
    // TweenPanel apart from the global one added below under the bare name.
    r.Add<Tovana::Tween::Utility::TweenPanel>("Tovana::Tween::Utility::TweenPanel");
    r.Add<Tovana::Tween::Utility::TweenButton>("Tovana::Tween::Utility::TweenButton");
    r.Add<Tovana::Tween::Utility::TovanaTweenFollow>("Tovana::Tween::Utility::TovanaTweenFollow");
    // This is the global TweenPanel, a different class from the one in Tovana::Tween::Utility,
    // with its own header and its own enums.
    r.Add<TweenPanel>("TweenPanel");
    r.Add<TweenMe>("TweenMe");
    r.Add<PlaneTweener>("PlaneTweener");
    r.Add<ButtonBounceAnimationScript>("ButtonBounceAnimationScript");
    r.Add<TovanaScrollSnap>("TovanaScrollSnap");
    r.Add<TovanaInstantiateObject>("TovanaInstantiateObject");
    r.Add<TovanaRotateUtility>("TovanaRotateUtility");
    r.Add<ZibImage>("ZibImage");
    r.Add<ImageBlinker>("ImageBlinker");
    r.Add<BalloonInflation>("BalloonInflation");
    r.Add<ParticlePlayScript>("ParticlePlayScript");
    r.Add<ResetAnimator>("ResetAnimator");
    r.Add<Zib::RotatingBackground>("Zib::RotatingBackground");
    r.Add<RotationScript>("RotationScript");
    r.Add<ShowFPS>("ShowFPS");
    r.Add<DebugConsole>("DebugConsole");
}

// These types have no enum names to register, so the helper only adds them.
void RegisterReviewAndGaming(engine::TypeRegistry& r) {
    r.Add<TovanaAndroidReviewManager>("TovanaAndroidReviewManager");
    r.Add<TovanaReview>("TovanaReview");
    r.Add<InitializeGamingServices>("InitializeGamingServices");
}

// Device language and flags, the error view, downloads, audio, marketing and attribution.
void RegisterPlatformServices(engine::TypeRegistry& r) {
    // FlagIcon and the two language types belong to localisation but are added here, not beside
    // LocalisationHandler in RegisterServicesComponents; look in both places before adding a type,
    // so that none is registered twice.
    r.Add<DetectDeviceLanguage>("DetectDeviceLanguage");
    r.Add<TovanaLangFlags>("TovanaLangFlags");
    r.Add<FlagIcon>("FlagIcon");
    r.Add<TovanaErrorView>("TovanaErrorView");
    r.Add<TovanaErrorPopUpOnboarding>("TovanaErrorPopUpOnboarding");
    r.Add<TovanaDownloadHandler>("TovanaDownloadHandler");
    r.Add<TovanaImageCache>("TovanaImageCache");
    r.Add<TovanaAudioManager>("TovanaAudioManager");
    r.Add<MusicEnable>("MusicEnable");
    r.Add<TovanaWebEngageController>("TovanaWebEngageController");
    r.Add<FirebasePN>("FirebasePN");
    r.Add<CleverTapPN>("CleverTapPN");
    r.Add<TovanaAttributionManager>("TovanaAttributionManager");
    r.Add<TovanaFirebase>("TovanaFirebase");
    r.Add<TovanaAppleInAppEvents>("TovanaAppleInAppEvents");
}

}  // namespace

void RegisterServicesComponents(engine::TypeRegistry& r) {
    // Each text is paired with its enumerator by hand, so the order of the rows does not matter,
    // but a new DeviceLanguage member has no registered name until it gets a row. DEFAULT is
    // listed like the real languages.
    engine::RegisterEnumNames<DeviceLanguage>({{"EN_US", DeviceLanguage::EN_US}, {"EN_GB", DeviceLanguage::EN_GB},
                                               {"SV", DeviceLanguage::SV},       {"NB", DeviceLanguage::NB},
                                               {"DA", DeviceLanguage::DA},       {"ES", DeviceLanguage::ES},
                                               {"NL", DeviceLanguage::NL},       {"IT", DeviceLanguage::IT},
                                               {"FR", DeviceLanguage::FR},       {"ES_MX", DeviceLanguage::ES_MX},
                                               {"DE", DeviceLanguage::DE},       {"PT_BR", DeviceLanguage::PT_BR},
                                               {"EN_AU", DeviceLanguage::EN_AU}, {"UK_UA", DeviceLanguage::UK_UA},
                                               {"DEFAULT", DeviceLanguage::DEFAULT}});
    // Pairs the working screen's message kinds with their names, ahead of TovanaWorkingScreen
    // being added below.
    engine::RegisterEnumNames<WorkingScreenMsgEnum>(
        {{"SIMPLE", WorkingScreenMsgEnum::SIMPLE}, {"GENERIC", WorkingScreenMsgEnum::GENERIC}});
    r.Add<LocalisationHandler>("LocalisationHandler");
    r.Add<TovanaLocalisation>("TovanaLocalisation");
    r.Add<LocaliseText>("LocaliseText");
    r.Add<LocaliseHyperText>("LocaliseHyperText");
    r.Add<Underline>("Underline");
    r.Add<TextToLocalize>("TextToLocalize");
    r.Add<SpriteToLocalize>("SpriteToLocalize");
    r.Add<TovanaWorkingScreen>("TovanaWorkingScreen");
    r.Add<TovanaPopUp>("TovanaPopUp");
    r.Add<AnalyticsHandler>("AnalyticsHandler");
    r.Add<WebEngageAnalytics>("WebEngageAnalytics");
    r.Add<FirebaseAnalytics>("FirebaseAnalytics");
    // The account state reaches the monitoring wrappers through this seam.
    ITovanaObservabilityHandler::SetCurrent(&TovanaObservabilityHandler::Seam());
    // The helpers live in the unnamed namespace, so this function is the only way to them from
    // other files.
    RegisterUiKit(r);
    RegisterReviewAndGaming(r);
    RegisterPlatformServices(r);
    // The title's grown-ups dialog switches the music through the music switch.
    GrownUps::IsMusicEnabledHook = [] { return MusicEnable::IsEnabled(); };
    // Neither lambda captures anything, so they hold no object that could go away, and MusicEnable
    // is asked at the time of each call. Assigning replaces whatever hook was set before.
    GrownUps::EnableMusicHook = [](bool value) { MusicEnable::Enable(value); };
}

// Calls ResetStatics on the service classes listed, in the same order as they are registered
// above, which makes the two lists easy to compare. Not every registered type appears:
// PlaneTweener and FlagIcon, for example, are not reset here. A component that gains static state
// with a ResetStatics of its own needs a line here, or its old values carry over. The monitoring
// handler and the GrownUps hooks are not assigned here either.
void ResetServicesStatics() {
    LocalisationHandler::ResetStatics();
    TovanaLocalisation::ResetStatics();
    TovanaWorkingScreen::ResetStatics();
    TovanaPopUp::ResetStatics();
    AnalyticsHandler::ResetStatics();
    ButtonBounceAnimationScript::ResetStatics();
    TovanaScrollSnap::ResetStatics();
    TovanaInstantiateObject::ResetStatics();
    ResetAnimator::ResetStatics();
    DebugConsole::ResetStatics();
    TovanaReview::ResetStatics();
    DetectDeviceLanguage::ResetStatics();
    TovanaErrorView::ResetStatics();
    TovanaDownloadHandler::ResetStatics();
    TovanaAudioManager::ResetStatics();
    MusicEnable::ResetStatics();
    TovanaWebEngageController::ResetStatics();
    TovanaFirebase::ResetStatics();
    TovanaAppleInAppEvents::ResetStatics();
}
