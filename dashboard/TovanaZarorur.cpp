/*
 * Runs the parents' dashboard: it opens the panel on the current player's subject, switches the
 * subject tabs, leads through the parental gate into the parent area and gets questions ready.
 * Backend work is a chain of requests in which a success callback starts the next step, under an
 * overlay that the last step lifts. Failures reach Fail, which passes the failed step on as the
 * retry. selectedSub is the tab picked here, and TovanaZaroRurUIManager::SaveTopic later saves it.
 * _grade is a cache in which -1 means it must be read again.
 */
#include "dashboard/TovanaZarorur.h"

#include "dashboard/TovanaZaroRurUIManager.h"
#include "dashboard/older/OlderStatistics.h"
#include "dashboard/statistics/TovanaStatistics.h"
#include "dashboard/statistics/TovanaStatsDisplayCreator.h"

#include "accounts/AccountFlow.h"
#include "accounts/login/TovanaTerms.h"
#include "accounts/parental/TovanaParentalControl.h"
#include "accounts/profiles/TovanaPickPlayer.h"
#include "accounts/profiles/TovanaPlayerCreator.h"
#include "platform_client/requests/PlayerInterface.h"
#include "platform_client/requests/StatisticInterface.h"
#include "platform_client/requests/UserInterface.h"
#include "services/errorview/TovanaErrorHandler.h"
#include "questions/driver/TovanaQuestionsBase.h"
#include "platform_client/account/ITovanaSetupController.h"
#include "app/seams/IHomeGameScreenTweens.h"
#include "app/seams/ITovanaHomeGameScreen.h"
#include "services/audio/TovanaAudioManager.h"
#include "services/downloads/TovanaDownloadHandler.h"

#include "platform_client/account/SdkGameManager.h"
#include "platform_client/entities/RequestBodies.h"
#include "platform_client/entities/Subject.h"
#include "platform_client/facade/TovanaDLLManager.h"
#include "platform_client/requests/QuestionManager.h"

#include "services/localisation/LocalisationHandler.h"

#include "engine/core/Debug.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Transform.h"
#include "engine/device/UrlOpener.h"

#include <algorithm>
#include <cctype>

using engine::Debug;
using engine::PlayerPrefs;

namespace {

// Read at each request rather than stored, so a retry uses the current token. It is empty when
// there is no SDK manager.
std::string Token() {
    SdkGameManager* m = SdkGameManager::Instance.Get();
    return m ? m->GetAuthTokenFromAppsGroup() : std::string();
}

std::string PlayerSubject() {
    SdkGameManager* m = SdkGameManager::Instance.Get();
    return m ? m->CurrentSubject() : std::string();
}

// The id as text, as the facade's player requests take it. The callers in this code return early
// without a facade, so the 0 matters just to a new caller.
std::string PlayerIdText() {
    TovanaDLLManager* f = TovanaDLLManager::GetInstance();
    return std::to_string(f ? f->GetCurrentPlayerID() : 0);
}

// Accepts null, so a reference that is not wired in the scene is skipped and callers need no check
// of their own.
void SetActive(engine::GameObject* go, bool on) {
    if (go) go->SetActive(on);
}

void SetText(engine::Text* t, const std::string& s) {
    if (t) t->SetText(s);
}

// Gives null both for a missing parent and for a child that is not found, so callers test the
// result alone.
engine::GameObject* ChildObject(engine::Transform* t, const char* path) {
    engine::Transform* c = t ? t->Find(path) : nullptr;
    return c ? c->GetGameObject() : nullptr;
}

}  // namespace

void TovanaZarorur::Reflect(engine::Reflector<TovanaZarorur>& r) {
    r.Base<engine::MonoBehaviour>();
    r.Field("TopicTemplate", &TovanaZarorur::TopicTemplate);
    r.Field("LevelTemplate", &TovanaZarorur::LevelTemplate);
    r.Field("SubtopicTemplate", &TovanaZarorur::SubtopicTemplate);
    r.Field("_helpPanel", &TovanaZarorur::_helpPanel);
    r.Field("_privacyPanel", &TovanaZarorur::_privacyPanel);
    r.Field("_homeGamesPanel", &TovanaZarorur::_homeGamesPanel);
    r.Field("_topicsTop", &TovanaZarorur::_topicsTop);
    r.Field("_levelsTop", &TovanaZarorur::_levelsTop);
    r.Field("_scrollView", &TovanaZarorur::_scrollView);
    r.Field("_avatarImage", &TovanaZarorur::_avatarImage);
    r.Field("avatarImage", &TovanaZarorur::avatarImage);
    r.Field("_topicNameText", &TovanaZarorur::_topicNameText);
    r.Field("_playerNameText", &TovanaZarorur::_playerNameText);
    r.Field("_playerGradeText", &TovanaZarorur::_playerGradeText);
    r.Field("_playerGradeLevelsText", &TovanaZarorur::_playerGradeLevelsText);
    r.Field("playerName5", &TovanaZarorur::playerName5);
    r.Field("_dataText", &TovanaZarorur::_dataText);
    r.Field("_bugText", &TovanaZarorur::_bugText);
    r.Field("_helpText", &TovanaZarorur::_helpText);
    r.Field("_moreTovanaText", &TovanaZarorur::_moreTovanaText);
    r.Field("toddlerGO", &TovanaZarorur::toddlerGO);
    r.Field("mathGO", &TovanaZarorur::mathGO);
    r.Field("progGO", &TovanaZarorur::progGO);
    r.Field("toddlerBtn", &TovanaZarorur::toddlerBtn);
    r.Field("mathBtn", &TovanaZarorur::mathBtn);
    r.Field("progBtn", &TovanaZarorur::progBtn);
    r.Field("mathsPanel", &TovanaZarorur::mathsPanel);
    r.Field("progPanel", &TovanaZarorur::progPanel);
    r.Field("toddlerPanel", &TovanaZarorur::toddlerPanel);
    r.Field("toddlerGrey", &TovanaZarorur::toddlerGrey);
    r.Field("mathGrey", &TovanaZarorur::mathGrey);
    r.Field("progGrey", &TovanaZarorur::progGrey);
    r.Field("_videoPlayer", &TovanaZarorur::_videoPlayer);
    r.Field("ParentScreen", &TovanaZarorur::ParentScreen);
    // Registered without the member's trailing underscore; the same holds for the next field. Data
    // that refers to these fields goes by the registered name.
    r.Field("KidsContent", &TovanaZarorur::KidsContent_);
    r.Field("KidsScreenParentButton", &TovanaZarorur::KidsScreenParentButton_);
    r.Field("ChooseSubject", &TovanaZarorur::ChooseSubject);
    r.Field("ChangeTopic", &TovanaZarorur::ChangeTopic);
    r.Field("privacyPolicyUrl", &TovanaZarorur::privacyPolicyUrl);
    r.Field("developerPageUrl", &TovanaZarorur::developerPageUrl);
    r.Method("ShowZarorurPanel", &TovanaZarorur::ShowZarorurPanel);
    r.Method("ShowParentScreen", &TovanaZarorur::ShowParentScreen);
    r.Method("OpenStatistics", &TovanaZarorur::OpenStatistics);
    r.Method("HelpOpen", &TovanaZarorur::HelpOpen);
    r.Method("OnHelpClicked", &TovanaZarorur::OnHelpClicked);
    r.Method("HelpClose", &TovanaZarorur::HelpClose);
    r.Method("PressedFAQListItem", &TovanaZarorur::PressedFAQListItem);
    r.Method("PrivacyOpen", &TovanaZarorur::PrivacyOpen);
    r.Method("ShowAllGameButton", &TovanaZarorur::ShowAllGameButton);
    r.Method("ChangePlayer", &TovanaZarorur::ChangePlayer);
    r.Method("OpenUpdatePlayerPage", &TovanaZarorur::OpenUpdatePlayerPage);
    r.Method("OpenUpdatePlayerPageFromStatistics", &TovanaZarorur::OpenUpdatePlayerPageFromStatistics);
    r.Method("HideZarorurAndMenuPanels", &TovanaZarorur::HideZarorurAndMenuPanels);
    r.Method("SwitchToMathSubject", &TovanaZarorur::SwitchToMathSubject);
    r.Method("SwitchToProgSubject", &TovanaZarorur::SwitchToProgSubject);
    r.Method("SwitchToToddlerSubject", &TovanaZarorur::SwitchToToddlerSubject);
    r.Method("ShowZarorurPanel4", &TovanaZarorur::ShowZarorurPanel4);
    r.Method("ShowLeveTopData", &TovanaZarorur::ShowLeveTopData);
    r.Method("MathBtnClickFromZarorur", &TovanaZarorur::MathBtnClickFromZarorur);
    r.Method("MathsToggle", &TovanaZarorur::MathsToggle);
    r.Method("ProgrammingToggle", &TovanaZarorur::ProgrammingToggle);
    r.Method("DisableZarorurPanel", &TovanaZarorur::DisableZarorurPanel);
    r.Field("_unlockLevel", &TovanaZarorur::_unlockLevel);
    r.Method("TopicBack", &TovanaZarorur::TopicBack);
    r.Method("Home", &TovanaZarorur::Home);
    r.Method("NewGradeShowTopics", &TovanaZarorur::NewGradeShowTopics);
    r.Method("StartShowTopics", &TovanaZarorur::StartShowTopics);
    r.Method("StartPlay", &TovanaZarorur::StartPlay);
    // Start looks this child up by the same name and keeps it as _zarorurPanel, the panel that the
    // show and hide methods work on.
    r.RequireChild("MathPanel");
}

void TovanaZarorur::Awake() {
    // The first instance keeps the slot. A later one removes its own component and returns before
    // registering, so the interfaces below go on pointing at the first.
    if (Instance && Instance.Get() != this) {
        Debug::LogWarning("TovanaZarorur already exists!");
        engine::Destroy(this);
        return;
    }
    Instance = engine::Ref<TovanaZarorur>(this);
    IDashboardForAccounts::SetCurrent(this);
    IZarorur::SetCurrent(this);
}

void TovanaZarorur::OnDestroy() {
    // A duplicate that Awake turned away passes through here too and must leave the real instance
    // registered.
    if (Instance.Get() != this) return;
    Instance = {};
    // Each interface slot is checked separately, because another implementation may have taken it
    // over in the meantime.
    if (IDashboardForAccounts::Current() == this) IDashboardForAccounts::SetCurrent(nullptr);
    if (IZarorur::Current() == this) IZarorur::SetCurrent(nullptr);
}

void TovanaZarorur::Start() {
    engine::Transform* own = GetTransform();
    // These parts are found by child name instead of being wired through Reflect. If one is
    // missing its reference stays empty, and the helpers that use it do nothing.
    if (engine::GameObject* panel = ChildObject(own, "MathPanel")) _zarorurPanel = engine::Ref<engine::GameObject>(panel);
    if (engine::GameObject* top = _levelsTop.Get()) {
        if (engine::GameObject* img = ChildObject(top->GetTransform(), "TopicImage"))
            _levelsImage = engine::Ref<engine::Image>(img->GetComponent<engine::Image>());
        if (engine::GameObject* play = ChildObject(top->GetTransform(), "PlayButton"))
            _startPlayButton = engine::Ref<engine::Button>(play->GetComponent<engine::Button>());
    }
    // The content panel is the first child of "Viewport", whatever its name. UpdateZarorurPanel
    // later destroys everything inside it.
    if (engine::RectTransform* scroll = _scrollView.Get())
        if (engine::Transform* viewport = scroll->Find("Viewport"); viewport && viewport->GetChildCount() > 0)
            _contentPanel = engine::Ref<engine::Transform>(viewport->GetChild(0));
    // Stored as an integer: 1 reads as true, and a key that was never written reads as 0, hence
    // false.
    _statsDownloadedFirstTime = PlayerPrefs::GetInt("TovanaStatsDownloadedFirstTime", 0) == 1;
    LocalisePanel();
    struct Tab {
        engine::Button* button;
        const char* event;
        const char* crumb;
    };
    const Tab tabs[] = {{toddlerBtn.Get(), "Zarorur_Toddler_Btn_Clicked", "ChangeTopics_Toddler_Button"},
                        {progBtn.Get(), "Zarorur_Prog_Btn_Clicked", "ChangeTopics_Coding_Button"},
                        {mathBtn.Get(), "Zarorur_Math_Btn_Clicked", "ChangeTopics_Math_Button"}};
    for (const Tab& tab : tabs) {
        if (!tab.button) continue;
        // The listener runs long after this loop, so it captures copies of its own and not tab,
        // which refers to a local array.
        const std::string event = tab.event, crumb = tab.crumb;
        // These listeners do nothing but record the tap. The panels are changed by the SwitchTo
        // methods.
        tab.button->GetOnClick().AddListener([event, crumb] {
            AccountFlow::Screen("ZaroRurScreen");
            AccountFlow::Event(event);
            AccountFlow::BreadCrumb(crumb);
        });
    }
}

void TovanaZarorur::OnApplicationPause(bool paused) {
    engine::device::VideoPlayer* video = _videoPlayer.Get();
    if (!video) return;
    if (paused)
        video->Stop();
    else
        video->Play();
}

void TovanaZarorur::LocalisePanel() {
    // The step number is put in front of the translation, so a text "Choose" appears as
    // "1.Choose"; translations must not contain the number.
    SetText(ChooseSubject.Get(), "1." + LocalisationHandler::Localise("Account_Player_KEY_CHOOSESUB"));
    SetText(ChangeTopic.Get(), "2." + LocalisationHandler::Localise("Account_Player_KEY_CHANGETOPICS"));
}

// Makes the error callback for a facade request. A step given as the retry must take no arguments
// and read its input from members or the facade when called, since just the member pointer is
// kept. If the dashboard is gone when the error arrives, nothing happens.
std::function<void(const std::string&, int)> TovanaZarorur::FailureOf(std::string step,
                                                                       void (TovanaZarorur::*retry)()) {
    return [self = engine::Ref<TovanaZarorur>(this), step = std::move(step), retry](const std::string& r, int s) {
        if (TovanaZarorur* z = self.Get()) z->Fail(step, r, s, retry);
    };
}

void TovanaZarorur::Fail(const std::string& step, const std::string& response, int status,
                         void (TovanaZarorur::*retry)()) {
    // The Ref is resolved when the retry is called, which may be long after this function has
    // returned.
    engine::Ref<TovanaZarorur> self(this);
    AccountFlow::RequestFailed(step, response, status, [self, retry] {
        if (TovanaZarorur* z = self.Get()) (z->*retry)();
    });
}

// ---- small accessors

std::shared_ptr<engine::Sprite> TovanaZarorur::GetAvatarSprite() const {
    // Reads _avatarImage, a different field from the avatarImage that SetUpAvatarImage draws into.
    // Null is returned when no image is wired.
    engine::Image* img = _avatarImage.Get();
    return img ? img->GetSprite() : nullptr;
}

void TovanaZarorur::HandleSubjectPanel(engine::GameObject* panel, bool value) { SetActive(panel, value); }

void TovanaZarorur::SetTopicNameText(const std::string& text) { SetText(_topicNameText.Get(), text); }

// Hides the panel and no more: topic rows stay in place until TovanaZaroRurUIManager hides or
// destroys them.
void TovanaZarorur::DisableZarorurPanel() { SetActive(_zarorurPanel.Get(), false); }

// ---- show

void TovanaZarorur::ShowZarorurPanel() {
    if (TovanaZaroRurUIManager* ui = TovanaZaroRurUIManager::instance.Get()) ui->SetZarorurAvatar();
    clickedOnMath = false;
    // Again here: on the start canvas the first frame comes before the remote texts.
    LocalisePanel();
    ShowTopicTopData();
    // Programming and preschool need no topic data, so their panel appears at once. The default
    // case raises the overlay, fetches the subtopic and then the topics, and OnSuccessZaroRurData
    // finally shows the panel.
    switch (Subject::GetSubjectType(PlayerSubject())) {
        case Subject::SubjectType::Programming:
        case Subject::SubjectType::PreSchool: {
            const bool programming = Subject::GetSubjectType(PlayerSubject()) == Subject::SubjectType::Programming;
            SetActive(_zarorurPanel.Get(), true);
            AccountFlow::Screen("HomeScreenParent");
            AccountFlow::Event("ZaroRur_reached");
            if (programming)
                SwitchToProgSubject();
            else
                SwitchToToddlerSubject();
            break;
        }
        // Takes maths and any subject type not named above.
        default:
            // The player is on maths already, so the maths button must not send the same subject
            // change again.
            clickedOnMath = true;
            AccountFlow::Overlay(true);
            FetchCurrentSubtopic();
            // Does not wait for the answer: the tab and selectedSub are set while the requests are
            // under way.
            SwitchToMathSubject();
            break;
    }
}

void TovanaZarorur::FetchCurrentSubtopic() {
    TovanaDLLManager* facade = TovanaDLLManager::GetInstance();
    if (!facade) {
        // Without a facade no callback will come to lift the overlay that the caller raised, so it
        // has to be released here.
        AccountFlow::Release();
        return;
    }
    facade->GetPlayerCurrentSubtopic(
        Token(), PlayerIdText(), [self = engine::Ref<TovanaZarorur>(this)](const std::string&) {
            // The topic data is requested after the subtopic has arrived, because FetchZaroRurData
            // reads currentSubtopicId.
            if (TovanaZarorur* z = self.Get()) z->FetchZaroRurData();
        },
        FailureOf("FetchCurrentSubtopic", &TovanaZarorur::FetchCurrentSubtopic));
}

void TovanaZarorur::FetchZaroRurData() {
    TovanaDLLManager* facade = TovanaDLLManager::GetInstance();
    if (!facade) {
        AccountFlow::Release();
        return;
    }
    TovanaZaroRurAPIBody body;
    body.grade = facade->GetCurrentPlayerGrade();
    body.language = facade->ConvertedCurrLang();
    body.subject = PlayerSubject();
    facade->GetZarorurDataV2(body, Token(), AccountFlow::Bind(this, &TovanaZarorur::OnSuccessZaroRurData),
                             FailureOf("FetchZaroRurData", &TovanaZarorur::FetchZaroRurData));
    // Runs as soon as the request is issued. The names come from currentSubtopicId, not from the
    // answer being waited for, and ZarorurTopicChange later sends operationName.
    if (TovanaZaroRurUIManager* ui = TovanaZaroRurUIManager::instance.Get()) {
        // With no current subtopic the name is emptied, so that one left from an earlier player
        // does not stay.
        ui->subtopicName = facade->currentSubtopicId ? facade->currentSubtopicId->subtopic_name : std::string();
        ui->operationName = facade->currentSubtopicId ? facade->currentSubtopicId->topic : std::string();
    }
}

void TovanaZarorur::OnSuccessZaroRurData(const std::string&) {
    SetActive(_zarorurPanel.Get(), true);
    // Rows already shown are reused if the topics are unchanged, because nothing is destroyed
    // beforehand, unlike in FetchZarorurScreenData.
    if (TovanaZaroRurUIManager* ui = TovanaZaroRurUIManager::instance.Get()) ui->InstantiateTopic();
    AccountFlow::Overlay(false);
    AccountFlow::Screen("HomeScreenParent");
    AccountFlow::Event("ZaroRur_reached");
}

// ---- tabs

void TovanaZarorur::MarkTabs(engine::GameObject* chosen) {
    // The chosen tab loses its grey cover and can't be tapped again; the others get the cover and
    // stay tappable. With maths chosen and the toddler tab hidden, maths is locked and uncovered,
    // programming is unlocked and grey, and toddler is left as it was.
    struct Tab {
        engine::GameObject* go;
        engine::Button* button;
        engine::Image* grey;
    };
    const Tab tabs[] = {{mathGO.Get(), mathBtn.Get(), mathGrey.Get()},
                        {progGO.Get(), progBtn.Get(), progGrey.Get()},
                        {toddlerGO.Get(), toddlerBtn.Get(), toddlerGrey.Get()}};
    for (const Tab& tab : tabs) {
        // Looks at the tab's own active flag, so marking also works while the panel around it is
        // still hidden, as when ShowZarorurPanel opens on maths.
        if (!tab.go || !tab.go->IsActiveSelf()) continue;
        const bool isChosen = tab.go == chosen;
        if (tab.button) tab.button->SetInteractable(!isChosen);
        if (tab.grey) tab.grey->GetGameObject()->SetActive(!isChosen);
    }
}

void TovanaZarorur::SwitchToMathSubject() {
    // changeSubjectNow sends this value, so the switch has to happen before that request.
    selectedSub = Subject::GetStringFromSubjectType(Subject::SubjectType::Math);
    SetActive(mathsPanel.Get(), true);
    SetActive(progPanel.Get(), false);
    SetActive(toddlerPanel.Get(), false);
    engine::GameObject* tab = mathGO.Get();
    // The marks and the info text change just when the maths tab itself is on; the three panels
    // above are switched either way.
    if (tab && tab->IsActiveSelf()) {
        MarkTabs(tab);
        if (TovanaZaroRurUIManager* ui = TovanaZaroRurUIManager::instance.Get())
            if (TovanaDLLManager* f = TovanaDLLManager::GetInstance()) SetText(ui->infoText.Get(), f->LocalizeText("Zarorur_Info_Maths"));
    }
}

void TovanaZarorur::SwitchToProgSubject() {
    if (TovanaAudioManager* audio = TovanaAudioManager::Instance.Get()) audio->Play("buttonclick");
    // Changes the selection on screen only. The backend learns of it when SaveTopic runs.
    selectedSub = Subject::GetStringFromSubjectType(Subject::SubjectType::Programming);
    SetActive(progPanel.Get(), true);
    SetActive(mathsPanel.Get(), false);
    SetActive(toddlerPanel.Get(), false);
    if (engine::GameObject* tab = progGO.Get(); tab && tab->IsActiveSelf()) MarkTabs(tab);
}

void TovanaZarorur::SwitchToToddlerSubject() {
    if (TovanaAudioManager* audio = TovanaAudioManager::Instance.Get()) audio->Play("buttonclick");
    // As with programming, the choice stays local until it is saved.
    selectedSub = Subject::GetStringFromSubjectType(Subject::SubjectType::PreSchool);
    SetActive(toddlerPanel.Get(), true);
    SetActive(mathsPanel.Get(), false);
    SetActive(progPanel.Get(), false);
    engine::GameObject* tab = toddlerGO.Get();
    if (tab && tab->IsActiveSelf()) MarkTabs(tab);
    if (TovanaZaroRurUIManager* ui = TovanaZaroRurUIManager::instance.Get())
        if (TovanaDLLManager* f = TovanaDLLManager::GetInstance()) SetText(ui->infoText.Get(), f->LocalizeText("Zarorur_Info_Tracing"));
}

// ---- header

void TovanaZarorur::ShowTopicTopData() {
    // Fills the header from the current player. ShowLeveTopData hides this same object again when
    // it brings up the levels header.
    SetActive(_topicsTop.Get(), true);
    SetupPlayerName();
    SetupGrade();
    SetUpAvatarImage();
}

void TovanaZarorur::SetupPlayerName() {
    TovanaDLLManager* f = TovanaDLLManager::GetInstance();
    std::string name = f ? f->GetCurrentPlayerName() : std::string();
    // The cast matters: a plain char may be negative, and passing a negative value other than EOF
    // to toupper is undefined. The change is made byte by byte, so "dana" becomes "DANA", while
    // multi-byte letters stay as they are in the default "C" locale.
    for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    SetText(_playerNameText.Get(), name);
}

void TovanaZarorur::SetupGrade() {
    TovanaDLLManager* f = TovanaDLLManager::GetInstance();
    // Read once and then kept. OpenUpdatePlayerPageSuccess sets it back to -1, which makes the
    // next call read it again.
    if (_grade == -1 && f) _grade = f->GetCurrentPlayerGrade();
    if (ITovanaHomeGameScreen* home = ITovanaHomeGameScreen::Current()) home->SetPlayerGrade(_playerGradeText.Get(), _grade);
    const std::string caption = LocalisationHandler::Localise("Account_Player_KEY_GRADE_TEXT");
    // Grade 100 is shown by its localised name, other grades by number: with the caption "Grade",
    // a grade of 3 gives "Grade 3".
    if (_grade == 100)
        SetText(_playerGradeLevelsText.Get(), caption + "   " + AccountFlow::FromFacade(std::string(), [&](TovanaDLLManager& f) { return f.GetLocalizedGrade(100); }));
    else
        SetText(_playerGradeLevelsText.Get(), caption + " " + std::to_string(_grade));
}

void TovanaZarorur::SetUpAvatarImage() {
    SdkGameManager* m = SdkGameManager::Instance.Get();
    // Index 0 is used when there is no SDK manager.
    TovanaPlayerCreator::ShowAvatarWithIndex(m ? m->CurrentPlayerAvatarIndex() : 0, avatarImage.Get(),
                                             TovanaSettings::AvatarPose::Normal);
    TovanaDLLManager* f = TovanaDLLManager::GetInstance();
    // Shows the name as stored, whereas SetupPlayerName puts it in capitals.
    SetText(playerName5.Get(), f ? f->GetCurrentPlayerName() : std::string());
}

void TovanaZarorur::ShowLeveTopData() {
    SetActive(_levelsTop.Get(), true);
    TovanaDLLManager* f = TovanaDLLManager::GetInstance();
    if (_grade == -1 && f) _grade = f->GetCurrentPlayerGrade();
    // SetupGrade writes to this same text, so it shows whatever the later of the two calls put
    // there.
    SetText(_playerGradeLevelsText.Get(),
            LocalisationHandler::Localise("Account_Player_KEY_GRADE_TEXT") + " " + std::to_string(_grade));
    SetActive(_topicsTop.Get(), false);
}

// ---- parent area

void TovanaZarorur::ShowParentScreen() {
    // Switched on before the connection check, whose answer comes through a callback. The offline,
    // missing-gate and refused paths below must each switch it off again, or the home screen would
    // stay held.
    if (IHomeGameScreenTweens* tweens = IHomeGameScreenTweens::Current()) tweens->HandleRayCast(true);
    engine::Ref<TovanaZarorur> self(this);
    TovanaDownloadHandler::IsInternetAvailable([self](bool online) {
        TovanaZarorur* z = self.Get();
        if (!z) return;
        if (!online) {
            // Nothing else would release the home screen offline.
            if (IHomeGameScreenTweens* tweens = IHomeGameScreenTweens::Current()) tweens->HandleRayCast(false);
            return;
        }
        AccountFlow::Screen("HomeScreen");
        AccountFlow::Event("HomeScreen_parentsBtnClk");
        AccountFlow::BreadCrumb("AppHome_Parents_Button");
        TovanaParentalControl* gate = TovanaParentalControl::INSTANCE.Get();
        // With no gate to ask, the parent area stays closed and the home screen is released.
        if (!gate) {
            if (IHomeGameScreenTweens* tweens = IHomeGameScreenTweens::Current()) tweens->HandleRayCast(false);
            return;
        }
        gate->ShowParentalControl(
            [self] {
                TovanaZarorur* d = self.Get();
                if (!d) return;
                if (IHomeGameScreenTweens* tweens = IHomeGameScreenTweens::Current()) tweens->StopMascot();
                // Opens the measurement that StatisticData closes on success; both must use the
                // same string.
                AccountFlow::StartMoment("Parent_Success");
                AccountFlow::Overlay(true);
                // The screens are swapped right after this without waiting for the figures; the
                // overlay stays up until they arrive.
                d->StatisticData();
                SetActive(d->KidsContent_.Get(), false);
                SetActive(d->KidsScreenParentButton_.Get(), false);
                SetActive(d->ParentScreen.Get(), true);
            },
            [] {
                Debug::Log("ShowParentScreen");
                if (IHomeGameScreenTweens* tweens = IHomeGameScreenTweens::Current()) tweens->HandleRayCast(false);
            },
            true);
    });
}

void TovanaZarorur::StatisticData() {
    TovanaDLLManager* facade = TovanaDLLManager::GetInstance();
    if (!facade) {
        // Lifts the overlay raised by ShowParentScreen, since no request will be sent to do so.
        AccountFlow::Release();
        return;
    }
    facade->GetPlayerStatistics(
        Token(), PlayerIdText(),
        [self = engine::Ref<TovanaZarorur>(this)](const std::string&) {
            TovanaZarorur* z = self.Get();
            if (!z) return;
            AccountFlow::Overlay(false);
            // A one-time flag: the first arrival after that login is not logged as reached from
            // the home screen, and clearing it here lets the next visit be logged.
            if (AccountFlow::Root().cameFromLogin4)
                AccountFlow::Root().cameFromLogin4 = false;
            else
                AccountFlow::Event("HomeScreen_parentsReached");
            // If the statistics object, its panel or the display is missing, just the summaries
            // are skipped; the avatar and the end of the measurement still follow.
            if (TovanaStatistics* stats = TovanaStatistics::Instance.Get())
                if (engine::GameObject* panel = stats->_statisticsPanel.Get())
                    if (auto* display = panel->GetComponent<TovanaStatsDisplayCreator>()) {
                        display->DisplayStatsSummary();
                        display->DisplayWeeklySummary();
                        display->DisplaySubjectsSummary();
                    }
            z->SetUpAvatarImage();
            AccountFlow::EndMoment("Parent_Success");
        },
        FailureOf("StatisticData", &TovanaZarorur::StatisticData));
}

void TovanaZarorur::OpenStatistics() {
    SetActive(_zarorurPanel.Get(), false);
    TovanaStatistics* stats = TovanaStatistics::Instance.Get();
    if (!stats) return;
    // Not signed up (no password yet): the update-user panel asks for one first.
    UserInterface* user = UserInterface::GetInstance();
    // A missing user object counts as not signed up, and a classroom type that was never stored
    // reads as 0.
    stats->ShowStatisticsPanel(_grade, user && user->HasSignedUp(), PlayerPrefs::GetInt("tovana_googleClassroomType", 0));
}

void TovanaZarorur::HelpOpen() {
    AccountFlow::Screen("HomeScreenParent");
    AccountFlow::Event("ParentScreen_faqClk");
    AccountFlow::BreadCrumb("FAQ_Button");
    SetActive(_helpPanel.Get(), true);
}

// Opens the same panel as HelpOpen, but after the parental gate has been passed. A refusal leaves
// everything as it is.
void TovanaZarorur::OnHelpClicked() {
    TovanaParentalControl* gate = TovanaParentalControl::INSTANCE.Get();
    if (!gate) return;
    engine::Ref<TovanaZarorur> self(this);
    gate->ShowParentalControl(
        [self] {
            if (TovanaZarorur* z = self.Get()) SetActive(z->_helpPanel.Get(), true);
        },
        [] {}, true);
}

void TovanaZarorur::HelpClose() {
    SetActive(_helpPanel.Get(), false);
    AccountFlow::Screen("FaqScreen");
    AccountFlow::Event("Parents_FAQ_backBtnClk");
    AccountFlow::BreadCrumb("FAQ_Back_Button");
}

void TovanaZarorur::PressedFAQListItem(engine::GameObject* item) {
    if (!item) return;
    struct Answer {
        const char* word;
        engine::Text* text;
    };
    // The order counts, because the first word found in the item's name wins: an item called
    // "HelpData" would match "Data" and not "Help".
    const Answer answers[] = {{"Data", _dataText.Get()},
                              {"Bug", _bugText.Get()},
                              {"Help", _helpText.Get()},
                              {"MoreTovana", _moreTovanaText.Get()}};
    engine::GameObject* arrow = ChildObject(item->GetTransform(), "Arrow");
    engine::Image* arrowImage = arrow ? arrow->GetComponent<engine::Image>() : nullptr;
    const std::string& name = item->GetName();
    AnalyticsValueMap map;
    const Answer* match = nullptr;
    for (const Answer& a : answers)
        if (name.find(a.word) != std::string::npos) {
            match = &a;
            break;
        }
    if (match) {
        // The state is read from the answer's own object, so no separate flag has to be kept in
        // step. For "BugItem" with its text hidden, shown is false: the text appears and the arrow
        // turns to 270 degrees and is tinted. The next press undoes all of it.
        const bool shown = match->text && match->text->GetGameObject()->IsActiveSelf();
        if (match->text) match->text->GetGameObject()->SetActive(!shown);
        if (arrow) arrow->GetTransform()->SetLocalEulerAngles({0.0f, 0.0f, shown ? 0.0f : 270.0f});
        if (arrowImage) arrowImage->SetColor(shown ? engine::Color{1, 1, 1, 1} : engine::Color{0.95f, 0.74f, 0.05f, 1});
        map.Add("faq_btn_name", std::string(match->word));
    } else {
        // An item that matches no word gets a fully transparent arrow, and the event below goes
        // out without a button name.
        if (arrow) arrow->GetTransform()->SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
        if (arrowImage) arrowImage->SetColor({0, 0, 0, 0});
    }
    AccountFlow::Screen("HomeScreenParent");
    AccountFlow::Event("ParentScreen_faqQuestionClk", &map);
}

void TovanaZarorur::PrivacyOpen() {
    AccountFlow::Screen("HomeScreenParent");
    AccountFlow::Event("ParentScreen_privacyPolicyClk");
    AccountFlow::BreadCrumb("Privacy_Button");
    engine::device::UrlOpener::OpenURL(privacyPolicyUrl);
}

void TovanaZarorur::ShowAllGameButton() {
    AccountFlow::Screen("RecommendationContentScreen");
    AccountFlow::Event("GameRecomScreen_seeall_btn_Clicked");
    AccountFlow::BreadCrumb("Games_SeeAll_Button");
    TovanaParentalControl* gate = TovanaParentalControl::INSTANCE.Get();
    if (!gate) return;
    // Copied so that the gate's callback does not depend on the dashboard still existing when it
    // is called.
    const std::string url = developerPageUrl;
    gate->ShowParentalControl([url] { engine::device::UrlOpener::OpenURL(url); },
                              [] { Debug::Log("ShowAllGameButton"); }, true);
}

void TovanaZarorur::ChangePlayer() {
    AccountFlow::Overlay(true);
    ChangePlayerPanel();
}

void TovanaZarorur::ChangePlayerPanel() {
    AccountFlow::Screen("HomeScreenParent");
    AccountFlow::Event("Parents_ChangePlayer");
    AccountFlow::BreadCrumb("ChangePlayer_Button");
    // WaitForPlayersSync comes here directly, without passing through ChangePlayer, so the overlay
    // is raised in this method as well.
    AccountFlow::Overlay(true);
    TovanaPickPlayer* picker = TovanaPickPlayer::Instance.Get();
    if (!picker) {
        // Without a picker nothing would follow that lifts the overlay raised above.
        AccountFlow::Release();
        return;
    }
    // Started on the picker, so the coroutine belongs to it and not to the dashboard.
    picker->StartCoroutine(picker->ShowChoosePlayerPanel(true));
    SelectedPlayerIndex = picker->playerIndex();
    SetActive(picker->pickPlayerPanel(), true);
    AccountFlow::Screen("ParentChangePlayerScreen");
}

engine::Sequence TovanaZarorur::WaitForPlayersSync() {
    // The flag is read again at every check, and the wait ends once it is false. If no sync is
    // running, there is nothing to hold the picker back.
    engine::WaitWhile syncing{[] { return AccountFlow::Root().isSyncing; }};
    co_await syncing;
    ChangePlayerPanel();
}

void TovanaZarorur::OpenUpdatePlayerPageFromStatistics() {
    // Set before the page is requested, so the creator knows the origin by the time the page
    // opens.
    if (TovanaPlayerCreator* creator = TovanaPlayerCreator::Instance.Get()) creator->SetCameFromStatistics(true);
    OpenUpdatePlayerPage();
}

void TovanaZarorur::OpenUpdatePlayerPage() {
    engine::Ref<TovanaZarorur> self(this);
    TovanaDownloadHandler::IsInternetAvailable([self](bool online) {
        TovanaZarorur* z = self.Get();
        // Offline nothing has been changed yet, as overlay and touch handling are set further
        // down, so leaving needs no clean-up.
        if (!z || !online) return;
        AccountFlow::StartMoment("EditPlayer_Continue");
        if (TovanaAudioManager* audio = TovanaAudioManager::Instance.Get()) audio->Play("buttonclick");
        if (TovanaPlayerCreator* creator = TovanaPlayerCreator::Instance.Get()) creator->SetSubjectIndex(PlayerSubject());
        // The same button serves the parent area and the children's screen; the visible one
        // decides which event and trail entry are recorded.
        if (z->ParentScreen && z->ParentScreen->IsActiveSelf()) {
            AccountFlow::Screen("HomeScreenParent");
            AccountFlow::Event("HomeScreen_Parents_EditPlayer");
            AccountFlow::BreadCrumb("Parent_EditPlayer_Button");
        } else {
            AccountFlow::Event("HomeScreen_Kids_EditPlayer");
            AccountFlow::BreadCrumb("AppHome_EditPlayer_Button");
        }
        AccountFlow::Overlay(true);
        // The refresh is started before the wait, because the wait ends as soon as isSyncing reads
        // false.
        AccountFlow::Root().GetPlayerDetails(true);
        z->StartCoroutine(z->WaitForPlayerInfoSync());
        if (IHomeGameScreenTweens* tweens = IHomeGameScreenTweens::Current()) tweens->HandleRayCast(true);
    });
}

engine::Sequence TovanaZarorur::WaitForPlayerInfoSync() {
    engine::WaitWhile syncing{[] { return AccountFlow::Root().isSyncing; }};
    // Waits for the flag alone; no result of the refresh is passed on to the next step.
    co_await syncing;
    OpenUpdatePlayerPageSuccess();
}

void TovanaZarorur::OpenUpdatePlayerPageSuccess() {
    AccountFlow::Overlay(false);
    // Preschool is left out; for other subjects the prepared next question is reset before the
    // player is edited.
    if (Subject::GetSubjectType(PlayerSubject()) != Subject::SubjectType::PreSchool)
        if (TovanaQuestionsBase* questions = TovanaQuestionsBase::Instance.Get()) questions->ResetNextQuestion();
    SetActive(_zarorurPanel.Get(), false);
    if (TovanaStatistics* stats = TovanaStatistics::Instance.Get()) stats->TogglePanelActive(false);
    TovanaDLLManager* f = TovanaDLLManager::GetInstance();
    // The creator is given two callbacks, one that logs in with the player and one that finishes
    // the update. It also gets the current grade, or 0 when there is no facade.
    if (TovanaPlayerCreator* creator = TovanaPlayerCreator::Instance.Get())
        creator->StartCreatingNewPlayer(true, f ? f->GetCurrentPlayerGrade() : 0, &TovanaPickPlayer::LoginWithNewPlayerFromZarorur,
                                        [] { AccountFlow::Root().FinishedUpdatePlayer(); });
    // Editing can change the grade, so the cached one is dropped and the header reads it afresh.
    _grade = -1;
    // The event is recorded under the screen the user came from; the edit screen is set after it.
    AccountFlow::Screen(ParentScreen && ParentScreen->IsActiveSelf() ? "HomeScreenParent" : "HomeScreen");
    AccountFlow::Event("EditPlayer_reached");
    AccountFlow::Screen("EditPlayerScreen");
}

void TovanaZarorur::HideZarorurAndMenuPanels() {
    SetActive(_zarorurPanel.Get(), false);
    if (ITovanaHomeGameScreen* home = ITovanaHomeGameScreen::Current()) home->ShowPanel();
}

// ---- the maths button's in-place subject change

void TovanaZarorur::MathBtnClickFromZarorur() {
    if (TovanaAudioManager* audio = TovanaAudioManager::Instance.Get()) audio->Play("buttonclick");
    // Stops a second tap from sending the same change again. The flag is also set when the panel
    // opens on maths, and it is cleared when the panel opens on another subject or when SaveTopic
    // runs.
    if (clickedOnMath) return;
    AccountFlow::Overlay(true);
    // Sends selectedSub, which SwitchToMathSubject must have set to maths already; nothing in this
    // method sets it.
    changeSubjectNow();
    clickedOnMath = true;
}

// First of four steps: the subject is changed, then FetchAllPlayers,
// GetCurrentSubtopicAfterSubChange and FetchZarorurScreenData follow in turn. The overlay raised
// by the button stays until the last one succeeds, and the panel is not closed on the way, unlike
// in SaveTopic's chain.
void TovanaZarorur::changeSubjectNow() {
    TovanaDLLManager* facade = TovanaDLLManager::GetInstance();
    if (!facade) {
        AccountFlow::Release();
        return;
    }
    TovanaPlayerChangeSubjectAPIBody body;
    body.id = facade->GetCurrentPlayerID();
    // Read at each send, so a retry carries the tab that is selected at that time.
    body.subject = selectedSub;
    facade->PlayerChangeSubject(
        body, Token(),
        [self = engine::Ref<TovanaZarorur>(this)](const std::string& response) {
            Debug::Log("changeSubjectNow RESPONSE  " + response);
            if (TovanaZarorur* z = self.Get()) z->FetchAllPlayers();
        },
        FailureOf("changeSubjectNow", &TovanaZarorur::changeSubjectNow));
}

// The player list is refreshed before the later steps because they take the subject from
// PlayerSubject().
void TovanaZarorur::FetchAllPlayers() {
    TovanaDLLManager* facade = TovanaDLLManager::GetInstance();
    if (!facade) {
        AccountFlow::Release();
        return;
    }
    facade->GetAllPlayersList(
        Token(),
        [self = engine::Ref<TovanaZarorur>(this)](const std::string&) {
            AnalyticsValueMap map;
            map.Add("selected_subject", PlayerSubject());
            // Logged even if the dashboard is gone by now; just the next step needs it alive.
            AccountFlow::Event("ZaroRur_subjectChangeSuccess", &map);
            if (TovanaZarorur* z = self.Get()) z->GetCurrentSubtopicAfterSubChange();
        },
        [self = engine::Ref<TovanaZarorur>(this)](const std::string& r, int s) {
            // Status 400 gets an event of its own, once for each attempt that fails with it. Fail
            // handles it afterwards like other errors.
            if (s == 400) AccountFlow::Event("ZaroRur_subjectChangeFailure");
            if (TovanaZarorur* z = self.Get()) z->Fail("FetchAllPlayers", r, s, &TovanaZarorur::FetchAllPlayers);
        });
}

void TovanaZarorur::GetCurrentSubtopicAfterSubChange() {
    TovanaDLLManager* facade = TovanaDLLManager::GetInstance();
    if (!facade) {
        AccountFlow::Release();
        return;
    }
    facade->GetPlayerCurrentSubtopic(
        Token(), PlayerIdText(),
        [self = engine::Ref<TovanaZarorur>(this)](const std::string&) {
            AccountFlow::Event("ZaroRur_subtopicChangeSuceess");
            // The subtopic has to be in place first, since the next step copies its names from
            // currentSubtopicId.
            if (TovanaZarorur* z = self.Get()) z->FetchZarorurScreenData();
        },
        [self = engine::Ref<TovanaZarorur>(this)](const std::string& r, int s) {
            if (s == 400) AccountFlow::Event("ZaroRur_subtopicChangeFailure");
            if (TovanaZarorur* z = self.Get())
                z->Fail("GetCurrentSubtopicAfterSubChange", r, s, &TovanaZarorur::GetCurrentSubtopicAfterSubChange);
        });
}

void TovanaZarorur::FetchZarorurScreenData() {
    TovanaDLLManager* facade = TovanaDLLManager::GetInstance();
    if (!facade) {
        AccountFlow::Release();
        return;
    }
    TovanaZaroRurAPIBody body;
    body.grade = facade->GetCurrentPlayerGrade();
    body.language = facade->ConvertedCurrLang();
    body.subject = PlayerSubject();
    facade->GetZarorurDataV2(
        body, Token(),
        [self = engine::Ref<TovanaZarorur>(this)](const std::string&) {
            TovanaZarorur* z = self.Get();
            if (!z) return;
            TovanaZaroRurUIManager* ui = TovanaZaroRurUIManager::instance.Get();
            // Clears both the rows and the remembered topic list, so that InstantiateTopic cannot
            // take its reuse path and builds rows for the changed subject.
            if (ui) ui->DestroyAllChildGO();
            SetActive(z->_zarorurPanel.Get(), true);
            if (ui) ui->InstantiateTopic();
            AccountFlow::Overlay(false);
            AccountFlow::Screen("HomeScreenParent");
            AccountFlow::Event("ZaroRur_reached");
        },
        FailureOf("FetchZarorurScreenData", &TovanaZarorur::FetchZarorurScreenData));
    // As in FetchZaroRurData, these names come from the subtopic fetched before and do not wait
    // for the answer to this request.
    if (TovanaZaroRurUIManager* ui = TovanaZaroRurUIManager::instance.Get()) {
        ui->subtopicName = facade->currentSubtopicId ? facade->currentSubtopicId->subtopic_name : std::string();
        ui->operationName = facade->currentSubtopicId ? facade->currentSubtopicId->topic : std::string();
    }
}

// ---- question loading

void TovanaZarorur::ShowLoadScreenForZarorur() { AccountFlow::Root().LoadQuestionsPanel(Subject::SubjectType::Math); }

// Two things run side by side: the poller, which waits for the question database, and the loading
// panel, which is requested at once.
void TovanaZarorur::LoadQuestionOnHomeScreen() {
    // One poller: a second call while one waits leaves the running one.
    if (!savePolling_) StartCoroutine(SaveQuestionsThenLoad());
    // The current player's subject: the older player record is normally absent here.
    AccountFlow::Root().LoadQuestionsPanel(Subject::GetSubjectType(PlayerSubject()));
}

// Ends by refreshing the dashboard's data; the variant below ends by opening the panel.
engine::Sequence TovanaZarorur::SaveQuestionsThenLoad() { return SaveQuestions(false); }

engine::Sequence TovanaZarorur::SaveQuestionsThenShowZarorur() { return SaveQuestions(true); }

int TovanaZarorur::ProgrammingLevel() const {
    const std::optional<Player> player = OlderStatistics::Current()->GetPlayer();
    const std::string id = player ? player->id : std::string();
    // The level is stored per player by adding the id to the key: id 42 reads
    // "tovana_CurrentProgrammingLevel42". Without a player the bare key is read, and a level that
    // was never stored counts as 1.
    return PlayerPrefs::GetInt("tovana_CurrentProgrammingLevel" + id, 1);
}

engine::Sequence TovanaZarorur::SaveQuestions(bool showDashboard) {
    // Raised before the first wait, so that a LoadQuestionOnHomeScreen call made meanwhile sees a
    // poller at work and starts no second one.
    savePolling_ = true;
    TovanaTerms::CheckTerms();
    if (showDashboard) AccountFlow::Overlay(true);
    co_await engine::WaitForEndOfFrame{};
    // No stored question database on this platform means nothing to wait for.
    auto ready = [] {
        return !PlayerPrefs::HasKey("tovana_baseSaved") || PlayerPrefs::GetFloat("tovana_baseSaved", 0.0f) >= kBaseSavedReady;
    };
    if (!ready()) {
        // Having to wait means the statistics count as not yet downloaded, so the flag is lowered
        // both in memory and in the stored settings.
        _statsDownloadedFirstTime = false;
        PlayerPrefs::SetInt("TovanaStatsDownloadedFirstTime", 0);
        // Written out before the wait begins, so the lowered flag is kept if the app is closed
        // meanwhile.
        PlayerPrefs::Save();
        while (!ready()) co_await engine::WaitForSeconds{0.1f};
    }
    if (Subject::GetSubjectType(PlayerSubject()) == Subject::SubjectType::Programming) {
        PlayerInterface* players = PlayerInterface::GetInstance();
        // No player interface and no current player are treated alike: the id stays empty and the
        // keys below carry no suffix.
        const std::optional<Player> player = players ? players->GetPlayer() : std::nullopt;
        const std::string id = player ? player->id : std::string();
        const int level = PlayerPrefs::GetInt("tovana_CurrentProgrammingLevel" + id, 1);
        const int seen = PlayerPrefs::GetInt("tovana_QuestionsSeenInLevel" + id, 0);
        std::string language = LocalisationHandler::GetLanguageString();
        // Lower case for the request below, so "EN" is sent as "en". The cast to unsigned char is
        // needed for the same reason as in SetupPlayerName.
        for (char& c : language) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (players) {
            engine::Sequence set = players->SetPlayerSubtopic(
                QuestionManager::GetSubtopicIdForProgrammingLevel(level), AccountFlow::Root().DeviceId(),
                AccountFlow::Root().PushNotificationToken(), Subject::SubjectType::Programming, "6.0", language,
                &TovanaErrorHandler::OnSetPlayerSubtopicInfo, &TovanaErrorHandler::OnSetPlayerSubtopicError);
            // The wait keeps the order: questions are marked as seen after the subtopic request
            // has run its course.
            co_await set;
        }
        // Does not depend on the player interface, so the marking also takes place when the
        // request above was skipped.
        if (StatisticInterface* stats = StatisticInterface::GetInstance())
            stats->MarkAllQuestionsBeforeLevelAsSeen(level, seen, player);
    }
    // Lowered before the panel work, so a call made from there on can start a new poller.
    savePolling_ = false;
    if (showDashboard)
        ShowZarorurPanel();
    else
        UpdateZarorurPanel();
}

void TovanaZarorur::UpdateZarorurPanel() {
    // Among siblings the last one is drawn on top, which brings the dashboard in front of the
    // others.
    GetTransform()->SetAsLastSibling();
    const int classroomType = PlayerPrefs::GetInt("tovana_googleClassroomType", 0);
    // With a classroom type of 2 or more, the first call opens the statistics and leaves the rest
    // undone; the next call finds the flag set and carries on below. Types 0 and 1 go straight on.
    if (classroomType >= 2 && !_googleClassroomTeacherFirstTime) {
        _googleClassroomTeacherFirstTime = true;
        if (TovanaStatistics* stats = TovanaStatistics::Instance.Get()) stats->ShowStatisticsPanel(_grade, true, classroomType);
        return;
    }
    _mainTopics.clear();
    _levels.clear();
    _topicName.clear();
    _levelName.clear();
    if (TovanaDLLManager* f = TovanaDLLManager::GetInstance()) {
        // The former id is kept when the facade has no current subtopic or an empty one.
        if (f->currentSubtopicId && !f->currentSubtopicId->Subtopic.empty()) _subtopicId = f->currentSubtopicId->Subtopic;
    }
    SetupPlayerName();
    SetupGrade();
    // Goes from the last child to the first, so removing one does not shift those still to come.
    if (engine::Transform* content = _contentPanel.Get())
        for (int i = content->GetChildCount() - 1; i >= 0; --i) engine::Destroy(content->GetChild(i)->GetGameObject());
    StartCoroutine(StartLoadNextQuestion());
}

engine::Sequence TovanaZarorur::StartLoadNextQuestion() {
    // Waits for the end of the frame, so loading starts after the refresh that requested it has
    // finished.
    co_await engine::WaitForEndOfFrame{};
    Debug::Log("StartLoadNextQuestion");
    // Started as a coroutine of its own and not awaited, so this one ends while the question may
    // still be loading.
    if (TovanaQuestionsBase* questions = TovanaQuestionsBase::Instance.Get()) StartCoroutine(questions->LoadNextQuestion(false));
}
