#include "platform_client/RegisterPlatformClientComponents.h"
#include "platform_client/account/TovanaSettings.h"
#include "platform_client/requests/SetupInterface.h"
#include "platform_client/transport/Backend.h"
#include "platform_client/transport/TovanaBackend.h"
#include "platform_client/transport/TovanaLog.h"

#include "engine/core/Debug.h"
#include "engine/core/Resources.h"
#include "engine/testing/TestRuntime.h"

#include <gtest/gtest.h>

namespace {

class Root : public engine::MonoBehaviour {};

TEST(ClientSetup, ShippedSettingsChooseTheBackendAndLogLevelWithoutLoggingThePassword) {
    engine::testing::TestRuntime rt;
    engine::Debug::SetStderrMuted(true);
    engine::Debug::ClearEntries();
    ResetPlatformClientStatics();
    SetupManager::Roots.testRoot = "http://127.0.0.1:9";
    engine::Resources::SetRoot(std::string(HOSPITAL_SOURCE_DIR) + "/assets/resources");
    auto settings = TovanaSettings::LoadFromResources();
    ASSERT_NE(settings, nullptr);

    SetupInterface::CreateInstance(rt.Scene().Add<Root>("Root"));
    SetupInterface* setup = SetupInterface::GetInstance();
    ASSERT_NE(setup, nullptr);
    setup->Setup(settings->TestServerEnabled, settings->LocalHost, settings->TovanaGameName,
                 settings->TovanaAccountName, settings->TovanaAccountPassword, settings->TovanaLogLevel);

    EXPECT_EQ(TovanaBackend::TovanaBackendAddress, "http://127.0.0.1:9/apis");
    EXPECT_EQ(Backend::TovanaPassword, settings->TovanaAccountPassword);
    EXPECT_EQ(TovanaLog::CurrentLogLevel, TovanaLogType::Debug);
    for (const auto& e : engine::Debug::Entries())
        EXPECT_EQ(e.text.find(settings->TovanaAccountPassword), std::string::npos) << e.text;
    ResetPlatformClientStatics();
}

}  // namespace
