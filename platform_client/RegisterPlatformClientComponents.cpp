/*
 * Keeps two hand-written lists for the client: one binds component types to the text names scene
 * files use, the other clears state that outlives a single scene or test. The lists are not
 * linked, but every type registered here also has its ResetStatics called in the second. The reset
 * list goes further and covers classes that are not registered, such as Constants, Backend and the
 * two managers reached through Instance().
 */
#include "platform_client/RegisterPlatformClientComponents.h"

#include "platform_client/account/SdkGameManager.h"
#include "platform_client/account/TovanaAndroidAppsGroup.h"
#include "platform_client/facade/TovanaDLLManager.h"
#include "platform_client/requests/CrossPromotionInterface.h"
#include "platform_client/requests/GoogleClassroomInterface.h"
#include "platform_client/requests/PlayerInterface.h"
#include "platform_client/requests/QuestionInterface.h"
#include "platform_client/requests/SetupInterface.h"
#include "platform_client/requests/StatisticInterface.h"
#include "platform_client/requests/UserInterface.h"
#include "platform_client/transport/Backend.h"
#include "platform_client/transport/Constants.h"
#include "platform_client/transport/TokenInterface.h"
#include "platform_client/transport/TovanaBackend.h"
#include "platform_client/transport/TovanaError.h"
#include "platform_client/transport/TovanaFileSystem.h"
#include "platform_client/transport/TovanaLog.h"

void RegisterPlatformClientComponents(engine::TypeRegistry& registry) {
    // The string, not the C++ class name, is the lookup key, so renaming a class leaves its key as
    // it was; changing the string breaks scene files that use the old one.
    registry.Add<TovanaDLLManager>("TovanaDLLManager");
    registry.Add<SetupInterface>("SetupInterface");
    registry.Add<TokenInterface>("TokenInterface");
    registry.Add<UserInterface>("UserInterface");
    registry.Add<PlayerInterface>("PlayerInterface");
    registry.Add<QuestionInterface>("QuestionInterface");
    registry.Add<StatisticInterface>("StatisticInterface");
    registry.Add<TovanaAndroidAppsGroup>("TovanaAndroidAppsGroup");
    registry.Add<SdkGameManager>("SdkGameManager");
    registry.Add<TovanaFileSystem>("TovanaFileSystem");
    registry.Add<CrossPromotionInterface>("CrossPromotionInterface");
    registry.Add<GoogleClassroomInterface>("GoogleClassroomInterface");
}

// A new static in the client needs a line here, or its value carries over from one test to the
// next.
void ResetPlatformClientStatics() {
    Constants::ResetStatics();
    TovanaBackend::ResetStatics();
    Backend::ResetStatics();
    SetupManager::ResetStatics();
    TovanaLog::ResetStatics();
    TovanaError::TovanaErrorEvent.Clear();
    TokenManager::Instance().ResetForTests();
    TovanaDLLManager::ResetStatics();
    SetupInterface::ResetStatics();
    TokenInterface::ResetStatics();
    UserInterface::ResetStatics();
    PlayerInterface::ResetStatics();
    QuestionInterface::ResetStatics();
    StatisticInterface::ResetStatics();
    TovanaFileSystem::ResetStatics();
    CrossPromotionInterface::ResetStatics();
    GoogleClassroomInterface::ResetStatics();
    // Assigns a default-built object over the shared one, so references to the instance stay valid
    // while its contents start afresh.
    QuestionManager::Instance() = QuestionManager{};
    TovanaAndroidAppsGroup::ResetStatics();
    SdkGameManager::ResetStatics();
}
