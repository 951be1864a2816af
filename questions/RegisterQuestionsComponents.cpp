/*
 * Connects the question flow to the engine by name: first the texts of its enum values, then its
 * component classes, and last two hooks that other modules hold as pointers. ResetQuestionsStatics
 * is the counterpart that clears the classes' static state and sets the same two hooks again. It
 * leaves the registered names alone, so registration need not be repeated after a reset. A new
 * component needs its include and an Add line here, plus a ResetStatics call if it keeps static
 * state.
 */
#include "questions/RegisterQuestionsComponents.h"

#include "questions/driver/IntroOutroType.h"
#include "questions/driver/MathsTemplateLookup.h"
#include "questions/driver/MathsTemplateMasterClass.h"
#include "questions/driver/MathsTemplateQuestionHandler.h"
#include "questions/hints/TovanaHoverHandHandler.h"
#include "questions/hints/TovanaSpriteManager.h"
#include "questions/hints/TovanaVisualHintCreator.h"
#include "questions/hints/TovanaVisualHintGrid.h"
#include "questions/hints/TovanaVisualHintManager.h"
#include "questions/rewards/TovanaExample.h"
#include "questions/rewards/TovanaExampleAudio.h"
#include "questions/rewards/TovanaRewardSystemMath.h"
#include "questions/screens/GridOptionUI.h"
#include "questions/screens/MascotAnimationController.h"
#include "questions/screens/MascotAnimationHandler.h"
#include "questions/screens/MascotUpperPanelScript.h"
#include "questions/screens/Mascots.h"
#include "questions/screens/MathsTemplateSoundManager.h"
#include "questions/screens/OnMascotClick.h"
#include "questions/screens/ResetAnimatorHandler.h"
#include "questions/screens/StopResumeMascotScript.h"
#include "questions/screens/TovanaIntroOutroDisabled.h"
#include "questions/screens/TovanaIntroOutroManager.h"
#include "questions/screens/TovanaIntroScript.h"
#include "questions/screens/TovanaIntroTweener.h"
#include "questions/screens/TovanaMathsClosePopup.h"
#include "questions/screens/TovanaOutroScript.h"
#include "questions/screens/TovanaProgressBar.h"
#include "questions/shop/TovanaShop.h"
#include "questions/shop/TovanaShopButtonScript.h"
#include "questions/standins/StandInTemplate.h"

#include "app/seams/ISpriteSheets.h"

#include "services/uikit/effects/ResetAnimator.h"

#include "engine/core/TypeRegistry.h"

void RegisterQuestionsComponents(engine::TypeRegistry& r) {
    using engine::RegisterEnumNames;
    // The strings are lookup keys and keep their mixed spelling, such as "Ballon_Question" beside
    // "INTRO_SHOPS"; tidying one would break the data that uses it. "NULL" maps to NULL_ because
    // NULL is a standard macro and cannot name an enumerator.
    RegisterEnumNames<IntroOutroType>({{"NULL", IntroOutroType::NULL_},
                                       {"INTRO_COMPULSORY", IntroOutroType::INTRO_COMPULSORY},
                                       {"INTRO_REVIVE", IntroOutroType::INTRO_REVIVE},
                                       {"INTRO_POWERUPS", IntroOutroType::INTRO_POWERUPS},
                                       {"INTRO_SHOPS", IntroOutroType::INTRO_SHOPS},
                                       {"Intro_PreSchool_Learning", IntroOutroType::Intro_PreSchool_Learning},
                                       {"Intro_PreSchool_PowerUps", IntroOutroType::Intro_PreSchool_PowerUps},
                                       {"OUTRO", IntroOutroType::OUTRO},
                                       {"Ballon_Question", IntroOutroType::Ballon_Question},
                                       {"CUSTOM_SHOPS", IntroOutroType::CUSTOM_SHOPS}});
    // These calls take no registry: the names are tied to the enum type given as template
    // argument, not to r.
    RegisterEnumNames<ShopType>(
        {{"GoldSmall", ShopType::GoldSmall}, {"GoldMedium", ShopType::GoldMedium}, {"GoldLarge", ShopType::GoldLarge}});
    RegisterEnumNames<TOvanaMathsClosePopupType>({{"NULL", TOvanaMathsClosePopupType::NULL_},
                                                  {"HEART", TOvanaMathsClosePopupType::HEART},
                                                  {"COIN", TOvanaMathsClosePopupType::COIN}});
    RegisterEnumNames<SCREENTYPE>({{"LANDSCAPE", SCREENTYPE::LANDSCAPE}, {"PORTRAIT", SCREENTYPE::PORTRAIT}});
    // The enum is nested in TovanaRewardSystem, while the class added below is
    // TovanaRewardSystemMath. "Compulsary" is spelled alike in text and enumerator; the text is a
    // key and must not be corrected on its own.
    RegisterEnumNames<TovanaRewardSystem::SelectedQuestionCategory>(
        {{"Compulsary", TovanaRewardSystem::SelectedQuestionCategory::Compulsary},
         {"Revive", TovanaRewardSystem::SelectedQuestionCategory::Revive},
         {"Shop", TovanaRewardSystem::SelectedQuestionCategory::Shop}});
    using E = TovanaIntroTweener::ShowEffect;
    using D = TovanaIntroTweener::ScaleDimension;
    // E and D only shorten the table. Text and value are paired by hand, so a new effect or
    // dimension needs its own entry here before it can be found by name.
    RegisterEnumNames<E>({{"None", E::None}, {"FromLeft", E::FromLeft}, {"FromRight", E::FromRight},
                          {"FromUp", E::FromUp}, {"FromBottom", E::FromBottom}, {"Scale0to1", E::Scale0to1},
                          {"Alpha", E::Alpha}});
    RegisterEnumNames<D>({{"ALL", D::ALL}, {"X", D::X}, {"Y", D::Y}, {"Z", D::Z}});

    // The compiler checks the type but not the string, so a mistyped name still builds and shows
    // up only when something is looked up by it. Renaming a class in C++ should leave its string
    // as it is.
    r.Add<TovanaRewardSystemMath>("TovanaRewardSystemMath");
    r.Add<TovanaExample>("TovanaExample");
    r.Add<TovanaExampleAudio>("TovanaExampleAudio");
    r.Add<MathsTemplateMasterClass>("MathsTemplateMasterClass");
    r.Add<MathsTemplateQuestionHandler>("MathsTemplateQuestionHandler");
    r.Add<MathsTemplateSoundManager>("MathsTemplateSoundManager");
    r.Add<MascotUpperPanelScript>("MascotUpperPanelScript");
    r.Add<Mascots>("Mascots");
    r.Add<MascotAnimationController>("MascotAnimationController");
    r.Add<StopResumeMascotScript>("StopResumeMascotScript");
    r.Add<OnMascotClick>("OnMascotClick");
    r.Add<ResetAnimatorHandler>("ResetAnimatorHandler");
    r.Add<TovanaIntroOutroManager>("TovanaIntroOutroManager");
    r.Add<TovanaIntroScript>("TovanaIntroScript");
    r.Add<TovanaOutroScript>("TovanaOutroScript");
    r.Add<TovanaIntroOutroDisabled>("TovanaIntroOutroDisabled");
    r.Add<TovanaIntroTweener>("TovanaIntroTweener");
    r.Add<TovanaMathsClosePopup>("TovanaMathsClosePopup");
    r.Add<GridOptionUI>("GridOptionUI");
    r.Add<TovanaProgressBar>("TovanaProgressBar");
    r.Add<TovanaShop>("TovanaShop");
    r.Add<TovanaShopButtonScript>("TovanaShopButtonScript");
    r.Add<TovanaHoverHandHandler>("TovanaHoverHandHandler");
    r.Add<TovanaVisualHintCreator>("TovanaVisualHintCreator");
    r.Add<TovanaVisualHintGrid>("TovanaVisualHintGrid");
    r.Add<StandInTemplate>("StandInTemplate");

    // The holders of these two pointers, in the interface kit and the app seams, are filled from
    // here, so neither has to include a question header for it.
    ResetAnimator::MascotResetAnimator = &MascotAnimationHandler::ResetAnimator;
    ISpriteSheets::DownloadedSpritesheetAssetbundle = &TovanaSpriteManager::DownloadedSpritesheetAssetbundle;
}

// The list is not the same as the one above: MathsTemplateLookup and TovanaVisualHintManager, for
// example, are not added as components but still have statics to clear.
void ResetQuestionsStatics() {
    TovanaRewardSystemMath::ResetStatics();
    TovanaQuestionsBase::ResetStatics();
    MathsTemplateSoundManager::ResetStatics();
    MascotAnimationHandler::ResetStatics();
    Mascots::ResetStatics();
    TovanaShop::ResetStatics();
    TovanaVisualHintManager::ResetStatics();
    TovanaSpriteManager::ResetStatics();
    MathsTemplateLookup::ResetStatics();
    // Set again after the resets, so that both hooks end up as registration leaves them, even if a
    // test had replaced one.
    ResetAnimator::MascotResetAnimator = &MascotAnimationHandler::ResetAnimator;
    ISpriteSheets::DownloadedSpritesheetAssetbundle = &TovanaSpriteManager::DownloadedSpritesheetAssetbundle;
}
