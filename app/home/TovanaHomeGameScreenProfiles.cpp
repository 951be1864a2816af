// The home screen's avatar-and-name panel: creating or updating the profile, the player list and the
// onboarding's interests.
#include "app/home/TovanaHomeGameScreen.h"

#include "app/seams/IPlayerCreator.h"
#include "app/startup/TovanaSetupController.h"

#include "services/analytics/AnalyticsHandler.h"
#include "services/localisation/LocalisationHandler.h"
#include "services/monitoring/TovanaObservabilityHandler.h"
#include "services/overlays/TovanaWorkingScreen.h"

#include "platform_client/account/SdkGameManager.h"
#include "platform_client/account/TovanaPlayerPrefs.h"
#include "platform_client/entities/RequestBodies.h"
#include "platform_client/facade/SdkEntities.h"
#include "platform_client/facade/TovanaDLLManager.h"

#include "engine/core/Debug.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/InputField.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/device/Device.h"
#include "engine/ui/InputField.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cfenv>
#include <cmath>

using engine::Debug;
using engine::PlayerPrefs;

namespace {

// The cast to unsigned char is needed: std::tolower is undefined for a negative value, which a
// plain char can hold for bytes above 127. The text is handled byte by byte.
std::string Lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// "SelectedAvatar" as an index; 0 when it is not a number.
int SelectedAvatarIndex() {
    // The whole text has to be a number. "7" gives 7, while "7a" and " 7" give 0, because
    // from_chars must succeed and also stop at the very end. "-1" does come back as -1, so
    // UpdatePlayerInfo still checks the range.
    const std::string text = PlayerPrefs::GetString("SelectedAvatar", "0");
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size() ? value : 0;
}

// The stored text is turned into a subject type and back, so the request carries the type's own
// name for the subject and not the raw preference.
std::string ChosenSubject() {
    return Subject::GetStringFromSubjectType(Subject::GetSubjectType(PlayerPrefs::GetString("GENERIC_SUBJECT")));
}

}  // namespace

// Gives whole hours as text, with halves going to the even neighbour: 5.5 becomes "6", 4.5 becomes
// "4" and -3.5 becomes "-4". nearbyint follows the current rounding mode, so the mode is set for
// this one call and then put back for the rest of the thread.
std::string TovanaHomeGameScreen::TimeZoneText(double utcOffsetHours) {
    const int saved = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const double rounded = std::nearbyint(utcOffsetHours);
    std::fesetround(saved);
    return std::to_string(static_cast<int>(rounded));
}

// Reads a comma-separated list, keeping first-seen order and dropping repeats. "3, 5,,3,x" gives
// 3, 5, 0: the spaces are trimmed, the empty piece and "x" both count as 0, and the second 3 and
// second 0 are dropped. An empty text is one empty piece and gives a single 0, so the result is
// never empty.
std::vector<int> TovanaHomeGameScreen::ParseInterests(const std::string& text) {
    std::vector<int> values;
    size_t start = 0;
    for (;;) {
        const size_t comma = text.find(',', start);
        std::string piece = text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        const size_t first = piece.find_first_not_of(" \t\r\n");
        const size_t last = piece.find_last_not_of(" \t\r\n");
        piece = first == std::string::npos ? std::string() : piece.substr(first, last - first + 1);
        int value = 0;
        auto [end, ec] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
        // The reset matters for a piece such as "12ab", where from_chars has already written 12
        // before it stops at the letter.
        if (ec != std::errc() || end != piece.data() + piece.size()) value = 0;
        if (std::find(values.begin(), values.end(), value) == values.end()) values.push_back(value);
        // The test comes after the piece is handled, so the last piece, which has no comma behind
        // it, is still counted.
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return values;
}

// Checks the name first and then the avatar, and returns with one message before any preference or
// member is changed. Without the manager the message shows the plain key in place of its
// translation.
void TovanaHomeGameScreen::UpdatePlayerInfo() {
    Debug::Log("UpdatePlayerInfo");
    TovanaSetupController* setup = TovanaSetupController::Instance.Get();
    TovanaDLLManager* f = TovanaDLLManager::GetInstance();
    engine::InputField* field = nameInputField.Get();
    if (!field || field->GetText().empty()) {
        const std::string text = f ? f->LocalizeText("Account_Player_KEY_ENTER_NAME") : "Account_Player_KEY_ENTER_NAME";
        if (setup) setup->ShowErrorPopUp(text, "");
        return;
    }
    if (!PlayerPrefs::HasKey("SelectedAvatar")) {
        const std::string text = f ? f->LocalizeText("Account_Player_KEY_SELECT_AVATAR") : "Account_Player_KEY_SELECT_AVATAR";
        if (setup) setup->ShowErrorPopUp(text, "");
        return;
    }
    PlayerPrefs::SetInt("AvatarShown", 1);
    int index = SelectedAvatarIndex();
    SdkGameManager* account = SdkGameManager::Instance.Get();
    if (IPlayerCreator* creator = IPlayerCreator::Current())
        creator->ShowAvatar(account ? account->CurrentPlayerAvatarIndex() : 0, avatarImage.Get(),
                                     TovanaSettings::AvatarPose::Normal);
    auto settings = setup ? setup->GetTovanaSettings() : nullptr;
    // The avatar list is filled on first need. This has to happen before the pointer below is
    // taken, or the index could not be checked against it.
    if (settings && (!settings->Avatars || settings->Avatars->empty())) settings->SetupAvatarLists();
    const auto* avatars = settings && settings->Avatars ? &*settings->Avatars : nullptr;
    // An index outside the avatar list takes the first avatar.
    if (avatars && (index < 0 || index >= int(avatars->size()))) index = 0;
    // With no list, genderVal and avatarName keep their earlier values and the index is used as it
    // was read. With a list of 8 and a stored "9", the index has already become 0 and the first
    // avatar supplies both.
    if (avatars && !avatars->empty()) {
        genderVal = (*avatars)[size_t(index)].gender;
        avatarName = (*avatars)[size_t(index)].Name;
    }
    avatarIndex = index;
    // CreatePlayer takes no arguments and reads genderVal, avatarName and avatarIndex from the
    // members, so they must be set by now.
    CreatePlayer();
    if (setup) setup->previousScreen = "AvatarScreen";
    if (AnalyticsHandler* hub = AnalyticsHandler::instance.Get()) hub->LogTovanaEvent("PickAvatar_continueClk", nullptr);
    if (engine::GameObject* panel = avatarSelection.Get()) panel->SetActive(false);
    if (TovanaWorkingScreen* overlay = TovanaWorkingScreen::Instance.Get()) overlay->ToggleWorkingScreen(true);
}

// Creates or updates depending on the current player ID. A retry comes back through here, so it
// reads the name field and the ID again and may choose the other request if the ID has changed
// meanwhile.
void TovanaHomeGameScreen::CreatePlayer() {
    Debug::Log("CreatePlayer");
    TovanaDLLManager* f = TovanaDLLManager::GetInstance();
    SdkGameManager* account = SdkGameManager::Instance.Get();
    TovanaSetupController* setup = TovanaSetupController::Instance.Get();
    if (!f || !account) return;
    const std::string nickname = nameInputField ? nameInputField->GetText() : std::string();
    // 0 is female; any other value is sent as male.
    const std::string gender = genderVal == 0 ? "female" : "male";
    engine::Ref<TovanaHomeGameScreen> self(this);
    auto failed = [self](const std::string&, int status) {
        if (TovanaHomeGameScreen* h = self.Get()) h->OnRequestFailure("profile", status, &TovanaHomeGameScreen::CreatePlayer);
    };
    const int playerId = f->GetCurrentPlayerID();
    // ID 0 stands for "no player yet". A new player starts with grade 0 and level 1 and also sends
    // device, language and time zone. An update sends the player's present grade back, so changing
    // the name or avatar does not reset it.
    if (playerId == 0) {
        TovanaPlayerCreateBody body;
        body.nickname = nickname;
        body.gender = gender;
        body.grade = 0;
        body.subject = ChosenSubject();
        body.avatar_name = avatarName;
        body.avatar_index = avatarIndex;
        body.level = 1;
        body.os_version = engine::device::Device::GetOperatingSystem();
        body.language = Lower(LocalisationHandler::GetLanguageString());
        auto settings = setup ? setup->GetTovanaSettings() : nullptr;
        body.game = settings ? settings->TovanaGameName : std::string();
        body.device_id = setup ? setup->DeviceId() : std::string();
        body.device_model = engine::device::Device::GetDeviceModel();
        body.time_zone = TimeZoneText(engine::device::Device::GetUtcOffsetHours());
        body.sdk_version = TovanaSettings::VERSION;
        f->Create(SdkEntities::PLAYER, body, Bind(&TovanaHomeGameScreen::OnSuccessPlayerCretaed), failed);
        return;
    }
    TovanaPlayerUpdateAPIBody body;
    body.id = playerId;
    body.nickname = nickname;
    body.gender = gender;
    body.grade = f->GetCurrentPlayerGrade();
    body.subject = ChosenSubject();
    body.avatar_name = avatarName;
    body.avatar_index = avatarIndex;
    f->UpdatePlayer(body, account->GetAuthTokenFromAppsGroup(), Bind(&TovanaHomeGameScreen::OnSuccessPlayerCretaed),
                    failed);
}

// Success of both the create and the update request. An empty "GENERIC_SUBJECT" selects the
// creation event, any other text the update event. The player list is fetched from here, and its
// answer is what leads on to posting the interests.
void TovanaHomeGameScreen::OnSuccessPlayerCretaed(const std::string& answer) {
    Debug::Log("Player created");
    PlayerPrefs::SetInt("DEFAULT_PLAYER", 0);
    SdkGameManager* account = SdkGameManager::Instance.Get();
    if (account) {
        if (PlayerPrefs::GetString("GENERIC_SUBJECT").empty())
            account->SuccessPlayerRelatedEvent("CreatePlayerSuccess", false, true);
        else
            account->SuccessPlayerRelatedEvent("PlayerUpdatedSuccess", false, false);
    }
    if (IPlayerCreator* creator = IPlayerCreator::Current())
        creator->ShowAvatar(account ? account->CurrentPlayerAvatarIndex() : 0, avatarImage.Get(),
                                     TovanaSettings::AvatarPose::Normal);
    const int id = account ? account->CurrentPlayerID() : 0;
    // The chosen avatar is stored per player: for player 42 the key is "tovanaavatar_42". With no
    // account the ID is 0.
    PlayerPrefs::SetInt("tovanaavatar_" + std::to_string(id), SelectedAvatarIndex());
    Debug::Log(answer);
    if (TovanaSetupController* setup = TovanaSetupController::Instance.Get()) setup->FetchGameRecommendation();
    FetchAllPlayers();
    UpdateScreen();
    if (engine::GameObject* panel = avatarSelection.Get()) panel->SetActive(false);
    TovanaObservabilityHandler::TovanaEndMoment("Onboarding_EnterPlayerName");
}

void TovanaHomeGameScreen::FetchAllPlayers() {
    TovanaDLLManager* f = TovanaDLLManager::GetInstance();
    SdkGameManager* account = SdkGameManager::Instance.Get();
    if (!f || !account) return;
    engine::Ref<TovanaHomeGameScreen> self(this);
    f->GetAllPlayersList(account->GetAuthTokenFromAppsGroup(), Bind(&TovanaHomeGameScreen::OnSuccessAllPlayers),
                         [self](const std::string& answer, int status) {
                             Debug::Log(answer);
                             if (TovanaHomeGameScreen* h = self.Get())
                                 h->OnRequestFailure("player list", status, &TovanaHomeGameScreen::FetchAllPlayers);
                         });
}

void TovanaHomeGameScreen::OnSuccessAllPlayers(const std::string& answer) {
    Debug::Log(answer);
    // Goes on only if interests were chosen and not yet posted. POST_INTEREST is written only
    // after a successful post, so a post that failed is tried again when the player list next
    // arrives.
    if (!PlayerPrefs::HasKey("SelectedInterest") || PlayerPrefs::HasKey(TovanaPlayerPrefs::POST_INTEREST)) return;
    // The list can arrive more than once before the post succeeds, so values already held are
    // skipped. With interest holding 2 and a stored "2,4", the result is 2, 4.
    for (int value : ParseInterests(PlayerPrefs::GetString("SelectedInterest")))
        if (std::find(interest.begin(), interest.end(), value) == interest.end()) interest.push_back(value);
    PostInterestData();
}

// Sends the interest member as it stands, so a retry posts the same list without parsing the
// preference again.
void TovanaHomeGameScreen::PostInterestData() {
    TovanaDLLManager* f = TovanaDLLManager::GetInstance();
    SdkGameManager* account = SdkGameManager::Instance.Get();
    if (!f || !account) return;
    TovanaPlayerInterestAPIBody body;
    body.id = f->GetCurrentPlayerID();
    body.interests = interest;
    engine::Ref<TovanaHomeGameScreen> self(this);
    f->PlayerInterestSave(body, account->GetAuthorizationToken(), Bind(&TovanaHomeGameScreen::OnSuccessPost),
                          [self](const std::string& answer, int status) {
                              Debug::Log(answer);
                              if (TovanaHomeGameScreen* h = self.Get())
                                  h->OnRequestFailure("interests", status, &TovanaHomeGameScreen::PostInterestData);
                          });
}

void TovanaHomeGameScreen::OnSuccessPost(const std::string& answer) {
    Debug::Log(answer);
    // OnSuccessAllPlayers tests only whether this key exists, not its value. Removing the key
    // would make the interests be posted again.
    PlayerPrefs::SetString(TovanaPlayerPrefs::POST_INTEREST, TovanaPlayerPrefs::DONE);
    if (engine::GameObject* panel = avatarSelection.Get(); panel && panel->IsActiveSelf()) panel->SetActive(false);
}

// The overlay is taken away before the panel is shown. The moment started here is ended in
// OnSuccessPlayerCretaed, so the two names must stay the same.
void TovanaHomeGameScreen::ShowAvatarNameScreen() {
    if (TovanaWorkingScreen* overlay = TovanaWorkingScreen::Instance.Get()) {
        overlay->FreezeScreen = false;
        overlay->ToggleWorkingScreen(false);
    }
    if (engine::GameObject* panel = avatarSelection.Get()) panel->SetActive(true);
    if (AnalyticsHandler* hub = AnalyticsHandler::instance.Get()) hub->LogTovanaEvent("PickAvatar_reached", nullptr);
    TovanaObservabilityHandler::TovanaStartMoment("Onboarding_EnterPlayerName");
}
