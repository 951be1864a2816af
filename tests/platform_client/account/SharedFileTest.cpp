// The shared credentials file: where it is used, what is written, how a file of another app is read, and
// the storage permission.
#include "platform_client/account/TovanaAndroidAppsGroup.h"
#include "platform_client/account/TovanaStringCipher.h"
#include "platform_client/transport/Constants.h"

#include "engine/core/PlayerPrefs.h"
#include "engine/device/Device.h"
#include "engine/device/Permissions.h"
#include "engine/testing/TestRuntime.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

const std::string kPhrase = "0123456789abcdefghijklmnopqrstuvwxyzABCD";

class SharedFile : public ::testing::Test {
protected:
    void SetUp() override {
        TovanaAndroidAppsGroup::ResetStatics();
        auto& device = engine::device::Device::Settings();
        device.androidSdkLevel = 28;
        device.externalStoragePath = rt.DataPath() + "/ext";
        engine::device::Permissions::SetGranted(TovanaAndroidAppsGroup::StoragePermission, true);
        engine::PlayerPrefs::SetString(Constants::EmailID, "prefs@example.org");
        engine::PlayerPrefs::SetString(Constants::Passkey, "prefs-passkey");
        engine::PlayerPrefs::SetString(Constants::Auth_token, "prefs-auth");
        engine::PlayerPrefs::SetString(Constants::Refresh_token, "prefs-refresh");
        settings->AppsGroupPassPhrase = kPhrase;
        settings->TovanaGameName = "Hospital";
        group = rt.Scene().Add<TovanaAndroidAppsGroup>("Client", [&](TovanaAndroidAppsGroup& g) { g.settings = settings; });
        rt.Frame();
    }
    std::string Path() const { return rt.DataPath() + "/ext/tovana/appsgroup.h"; }
    void WriteRaw(const std::string& text) {
        std::filesystem::create_directories(rt.DataPath() + "/ext/tovana");
        std::ofstream(Path(), std::ios::binary | std::ios::trunc) << text;
    }
    std::string ReadPlain() const {
        std::ifstream in(Path(), std::ios::binary);
        std::string text((std::istreambuf_iterator<char>(in)), {});
        return TovanaStringCipher::Decrypt(text, kPhrase);
    }
    static TovanaAndroidAppsGroupBody Body() {
        TovanaAndroidAppsGroupBody b;
        b.email = "ann@example.org";
        b.password = "pass-key-1";
        b.refreshToken = "refresh-1";
        b.authToken = "auth-1";
        b.gameName = "Hospital";
        b.lastTimeUpdated = "1/2/2024 3:04:05 PM";
        return b;
    }

    engine::testing::TestRuntime rt;
    std::shared_ptr<TovanaSettings> settings = std::make_shared<TovanaSettings>();
    TovanaAndroidAppsGroup* group = nullptr;
};

TEST_F(SharedFile, WrittenBelowSdk29AndReadBack) {
    ASSERT_TRUE(group->IsAppsGroupValid());
    group->CreateDirectory(Body());
    EXPECT_EQ(ReadPlain(), R"({"email":"ann@example.org","password":"pass-key-1","refreshToken":"refresh-1",)"
                           R"("authToken":"auth-1","gameName":"Hospital","lastTimeUpdated":"1/2/2024 3:04:05 PM",)"
                           R"("signout":false})");
    EXPECT_EQ(group->UserEmailFromAppsGroup(), "ann@example.org");
    EXPECT_EQ(group->UserPasswordFromAppsGroup(), "pass-key-1");
    EXPECT_EQ(group->UserAuthTokenFromAppsGroup(), "auth-1");
    EXPECT_EQ(group->UserRefTokenFromAppsGroup(), "refresh-1");
    EXPECT_EQ(group->SavedGameNameOnAppsGroupFolder(), "Hospital");
    EXPECT_FALSE(group->IsUserSignedOut());
    for (const auto& e : rt.Logs())
        for (const char* secret : {"pass-key-1", "auth-1", "refresh-1", kPhrase.c_str()})
            EXPECT_EQ(e.text.find(secret), std::string::npos) << e.text;

    group->DeleteAppsGroupFolder();
    EXPECT_FALSE(group->IsFileExist());
    EXPECT_TRUE(group->IsDirectoryExist()) << "the folder stays";
}

TEST_F(SharedFile, Sdk29WritesNothingAndReadersFallBack) {
    engine::device::Device::Settings().androidSdkLevel = 29;
    EXPECT_FALSE(group->IsAppsGroupValid());
    group->CreateDirectory(Body());
    EXPECT_FALSE(std::filesystem::exists(Path()));
    EXPECT_EQ(group->UserEmailFromAppsGroup(), "prefs@example.org");
    EXPECT_EQ(group->UserPasswordFromAppsGroup(), "prefs-passkey");
    EXPECT_FALSE(group->IsUserSignedOut());
}

TEST_F(SharedFile, AnotherAppsBadFileReadsAsNoRecord) {
    auto enciphered = [](const std::string& plain) { return TovanaStringCipher::Encrypt(plain, kPhrase); };
    struct Row { const char* name; std::string file; };
    const std::string big = enciphered(R"({"email":"big@example.org","pad":")" + std::string(70000, 'x') + "\"}");
    for (const Row& r : {Row{"Garbled", "this is not the format"},
                         Row{"OtherPhrase", TovanaStringCipher::Encrypt(R"({"email":"x@example.org"})",
                                                                        "another pass phrase of forty characters!")},
                         Row{"NotJson", enciphered("email=x@example.org")},
                         Row{"NotAnObject", enciphered(R"(["x@example.org"])")},
                         Row{"MistypedEmail", enciphered(R"({"email":42,"password":"p"})")},
                         Row{"MistypedSignout", enciphered(R"({"email":"x@example.org","signout":"yes"})")},
                         Row{"Oversized", big}}) {
        SCOPED_TRACE(r.name);
        WriteRaw(r.file);
        EXPECT_EQ(group->UserEmailFromAppsGroup(), "prefs@example.org");
        EXPECT_EQ(group->UserAuthTokenFromAppsGroup(), "prefs-auth");
        EXPECT_FALSE(group->IsUserSignedOut());
        EXPECT_EQ(group->SavedGameNameOnAppsGroupFolder(), "");
    }
    // A record that parses but lacks a field answers it empty, with no fallback; another app's e-mail is
    // read as it stands.
    WriteRaw(enciphered(R"({"email":"other@example.org","signout":true,"gameName":"Other"})"));
    EXPECT_EQ(group->UserEmailFromAppsGroup(), "other@example.org");
    EXPECT_EQ(group->UserPasswordFromAppsGroup(), "");
    EXPECT_TRUE(group->IsUserSignedOut());
}

TEST_F(SharedFile, RewriteKeepsKeysOfOtherApps) {
    WriteRaw(TovanaStringCipher::Encrypt(R"({"email":"old@example.org","counter":7,"signout":true,"extra":{"a":1}})", kPhrase));
    group->CreateDirectory(Body());
    const std::string plain = ReadPlain();
    EXPECT_EQ(plain.rfind(R"({"email":"ann@example.org",)", 0), 0u) << plain;
    EXPECT_NE(plain.find(R"("signout":false,"counter":7,"extra":{"a":1}})"), std::string::npos) << plain;
}

TEST_F(SharedFile, FailedWriteIsLoggedWithoutContentAndDoesNotThrow) {
    std::filesystem::create_directories(rt.DataPath() + "/ext/tovana/appsgroup.h");  // a folder in the way
    EXPECT_NO_THROW(group->CreateDirectory(Body()));
    EXPECT_TRUE(rt.HasLog("the shared file was not written"));
    for (const auto& e : rt.Logs()) EXPECT_EQ(e.text.find("pass-key-1"), std::string::npos) << e.text;
    // No pass phrase: nothing is written either.
    std::filesystem::remove(rt.DataPath() + "/ext/tovana/appsgroup.h");
    settings->AppsGroupPassPhrase.clear();
    group->CreateDirectory(Body());
    EXPECT_FALSE(std::filesystem::exists(Path()));
}

TEST_F(SharedFile, OffAndroidReadersAnswerEmpty) {
    rt.GetRuntime().Settings().platformName = "iOS";
    group->WriteDataOnFolder(Body());  // no checks, but without a storage path it goes nowhere
    EXPECT_FALSE(std::filesystem::exists("/tovana/appsgroup.h"));
    EXPECT_EQ(group->UserEmailFromAppsGroup(), "");
    EXPECT_TRUE(group->IsUserSignedOut());
    EXPECT_TRUE(group->CheckPermissions());
    EXPECT_TRUE(group->IsPermissionDeniedAndDontAskAgain());
}

TEST_F(SharedFile, PermissionAnswersCarryTheirTexts) {
    using engine::device::PermissionOutcome;
    using engine::device::Permissions;
    struct Row { PermissionOutcome outcome; const char* granted; const char* denied; const char* dontAsk; bool flag; };
    for (const Row& r : {Row{PermissionOutcome::Granted, "Granted permisiion", "", "", false},
                         Row{PermissionOutcome::Denied, "", "Denied permisiion", "", false},
                         Row{PermissionOutcome::DeniedAndDontAskAgain, "", "",
                             "DeniedPermissionAndDontAskAgain permisiion", true}}) {
        Permissions::SetGranted(TovanaAndroidAppsGroup::StoragePermission, false);
        Permissions::SetPolicy(TovanaAndroidAppsGroup::StoragePermission, r.outcome);
        group->ResetDeniedAndDontAskPermission();
        std::string granted, denied, dontAsk;
        bool flagBeforeCallback = false;
        group->RequestPermissions([&](const std::string& t) { granted = t; }, [&](const std::string& t) { denied = t; },
                                  [&](const std::string& t) {
                                      dontAsk = t;
                                      flagBeforeCallback = group->IsPermissionDeniedAndDontAskAgain();
                                  });
        rt.Frames(2);
        EXPECT_EQ(granted, r.granted);
        EXPECT_EQ(denied, r.denied);
        EXPECT_EQ(dontAsk, r.dontAsk);
        EXPECT_EQ(group->IsPermissionDeniedAndDontAskAgain(), r.flag);
        EXPECT_EQ(flagBeforeCallback, r.flag);
        EXPECT_EQ(group->CheckPermissions(), r.outcome == PermissionOutcome::Granted);
    }
}

}  // namespace
