#pragma once
#include "accounts/api/IDashboardForAccounts.h"

#include "app/seams/IZarorur.h"

#include "services/localisation/ITovanaZarorur.h"

#include "platform_client/entities/LegacyStatisticRecords.h"

#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Sequence.h"
#include "engine/device/VideoPlayer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/ToggleGroup.h"

#include <atomic>
#include <future>
#include <memory>
#include <string>
#include <vector>

// The learning dashboard on the home canvas: the current player's header, the subject tabs, the maths topic
// data, the parent area behind the parental gate (statistics, help, privacy page, the maker's games, the
// player switch and edit), the older topic-and-level chooser, and the question panel's loading for a chosen
// player. Other screens enter through its static Instance.
//
// Every request follows one failure rule: 401 refreshes the tokens once and repeats the same step, a
// failed refresh (or a second 401) logs "Restart the game " and resets the scenes, and any other status
// releases the overlay and says why.
class TovanaZarorur : public engine::MonoBehaviour, public IDashboardForAccounts, public IZarorur, public ITovanaZarorur {
public:
    static inline engine::Ref<TovanaZarorur> Instance;
    static inline bool ShowImageOnButton = false;
    // The question panel waits for the stored question database marker to reach this.
    static constexpr float kBaseSavedReady = 2.0f;

    engine::Ref<engine::GameObject> TopicTemplate, LevelTemplate, SubtopicTemplate;
    // langFlags (the language-flag picker) comes with ITovanaZarorur.
    engine::Ref<engine::GameObject> _zarorurPanel;
    engine::Ref<engine::GameObject> _helpPanel, _privacyPanel, _homeGamesPanel;
    engine::Ref<engine::GameObject> _topicsTop, _levelsTop;
    engine::Ref<engine::RectTransform> _scrollView;
    engine::Ref<engine::Transform> _contentPanel;
    engine::Ref<engine::Image> _levelsImage;
    engine::Ref<engine::Button> _startPlayButton;
    engine::Ref<engine::Image> _avatarImage, avatarImage;
    engine::Ref<engine::Text> _topicNameText, _playerNameText, _playerGradeText, _playerGradeLevelsText, playerName5;
    engine::Ref<engine::Text> _dataText, _bugText, _helpText, _moreTovanaText;
    engine::Ref<engine::GameObject> toddlerGO, mathGO, progGO;
    engine::Ref<engine::Button> toddlerBtn, mathBtn, progBtn;
    engine::Ref<engine::GameObject> mathsPanel, progPanel, toddlerPanel;
    engine::Ref<engine::Image> toddlerGrey, mathGrey, progGrey;
    bool menuTextSetup = false;
    std::string _topicName, _levelName, _subtopicId;
    int _grade = -1;
    int _randomGrade = -1;
    std::vector<Operation> _mainTopics;
    std::vector<Level> _levels;
    int _currentThread = 0;
    bool _unlockLevel = false;
    bool _googleClassroomTeacherFirstTime = false;
    float blinkingScale = 1.0f;
    bool _allowEditPlayer = true;
    bool _firstTimeShowZarorur = false;
    std::string _selectedSubtopicId, _selectedLevelNumber;
    std::string _videoUrl;
    engine::Ref<engine::GameObject> _videoImagePlaceholder;
    engine::Ref<engine::device::VideoPlayer> _videoPlayer;
    engine::Ref<engine::GameObject> _videoAudio;
    int SelectedPlayerIndex = 0;
    // Scene names "KidsContent" and "KidsScreenParentButton" (the root controller's interface reads them
    // through methods of those names).
    engine::Ref<engine::GameObject> ParentScreen, KidsContent_, KidsScreenParentButton_;
    engine::Ref<engine::Text> ChooseSubject, ChangeTopic;
    bool _statsDownloaded = false;
    bool _statsDownloadedFirstTime = false;
    std::string TopicNameTobeLocalised;
    bool homeBtnCLick = false;
    std::string selectedSub;
    bool clickedOnMath = false;
    // The maker's pages (addresses of this installation).
    std::string privacyPolicyUrl = "https://www.tovana.example/privacy";
    std::string developerPageUrl = "https://store.example/apps/developer?id=tovana";

    static void Reflect(engine::Reflector<TovanaZarorur>& r);

    // --- other screens (IDashboardForAccounts and the Part's entry points)
    void ShowZarorurPanel() override;
    void ShowLoadScreenForZarorur() override;
    void LoadQuestionOnHomeScreen() override;
    void StatisticData() override;
    void UpdateAvatarFromParentScreen() override { SetUpAvatarImage(); }
    void SetPlayerGrade(int newGrade) override { _grade = newGrade; }
    int GetSelectedPlayerIndex() const override { return SelectedPlayerIndex; }
    bool KidsContentActive() const override { return KidsContent_ && KidsContent_->IsActiveInHierarchy(); }
    void DisableAllowEditPlayer() override { _allowEditPlayer = false; }
    engine::GameObject* HomeGamesPanel() override { return _homeGamesPanel.Get(); }
    engine::GameObject* KidsContent() override { return KidsContent_.Get(); }
    engine::GameObject* KidsScreenParentButton() override { return KidsScreenParentButton_.Get(); }
    bool IsShowing() const { return _zarorurPanel && _zarorurPanel->IsActiveSelf(); }
    engine::GameObject* GetMathPanel() const { return _zarorurPanel.Get(); }
    std::shared_ptr<engine::Sprite> GetAvatarSprite() const;
    int GetGrade() const { return _grade; }
    bool IsStatsDownloaded() const { return _statsDownloaded; }
    const std::string& SubFromZarorurSelection() const { return selectedSub; }
    void SettingBoolViaClick(bool value) { clickedOnMath = value; }
    void HandleSubjectPanel(engine::GameObject* panel, bool value);
    void SetTopicNameText(const std::string& text);
    void DisableZarorurPanel();

    // --- show, tabs and header
    void FetchCurrentSubtopic();
    void FetchZaroRurData();
    void OnSuccessZaroRurData(const std::string& response);
    void SwitchToMathSubject();
    void SwitchToProgSubject();
    void SwitchToToddlerSubject();
    void ShowTopicTopData();
    void SetupPlayerName();
    void SetupGrade();
    void SetUpAvatarImage();
    void ShowLeveTopData();
    void ShowZarorurPanel4() { FetchCurrentSubtopic(); }
    void LocalisePanel();
    void MathsToggle() {}
    void ProgrammingToggle() {}

    // --- parent area
    void ShowParentScreen();
    void OpenStatistics();
    void HelpOpen();
    void OnHelpClicked();
    void HelpClose();
    void PressedFAQListItem(engine::GameObject* item);
    void PrivacyOpen();
    void ShowAllGameButton();
    void ChangePlayer();
    void ChangePlayerPanel();
    engine::Sequence WaitForPlayersSync();
    void OpenUpdatePlayerPageFromStatistics();
    void OpenUpdatePlayerPage();
    engine::Sequence WaitForPlayerInfoSync();
    void OpenUpdatePlayerPageSuccess();
    void HideZarorurAndMenuPanels();

    // --- the maths button's in-place subject change
    void MathBtnClickFromZarorur();
    void changeSubjectNow();
    void FetchAllPlayers();
    void GetCurrentSubtopicAfterSubChange();
    void FetchZarorurScreenData();

    // --- question loading
    engine::Sequence SaveQuestionsThenLoad();
    engine::Sequence SaveQuestionsThenShowZarorur();
    void UpdateZarorurPanel();
    engine::Sequence StartLoadNextQuestion();
    // The programming level kept on the device for the older player (1 when none).
    int ProgrammingLevel() const;

    // --- the older topic and level chooser (its lists come from OlderStatistics)
    void TopicBack();
    void Home();
    void NewGradeShowTopics();
    engine::Sequence StartShowTopics();
    // The worker gets copies of what it reads and hands its lists back through a future; only the newest
    // fetch (by _currentThread) is applied, on the main thread.
    engine::Sequence FetchStats();
    void ShowTopics(bool clearPanel);
    void SelectTopic(const std::string& name, const std::string& englishName, const std::string& id, bool firstTopic);
    void SelectLevel(engine::GameObject* topicButton, const std::string& name, const std::string& id,
                     bool shouldPreload, engine::Color topicColor, const std::string& lvlNumber);
    void ToggleSubtopic(bool isOn, const std::string& subtopicId, const std::string& lvlNumber);
    void SaveSelectedSubtopic();
    void StartPlay();
    void ChangeSubtopic();
    void DestroyLevelOrSubtopicRows();
    void UpdateStats(const std::vector<Operation>& operations);
    void UpdateStats(const std::vector<Level>& levels);
    void UpdateTopicStats(const std::vector<Operation>& operations, const std::string& name);
    void ResetLevelsTopProgress(const std::string& name) { UpdateTopicStats(_mainTopics, name); }
    std::vector<Operation> GetTopics(bool includeStats) const;
    std::vector<Level> GetLevels(const std::string& topic, bool includeStats, bool levelUnlock, int playerLevel) const;
    void ChangetopicNametolocalised(const std::string& englishName);
    static std::shared_ptr<engine::Sprite> GetSpriteFromTopicName(const std::string& englishName);
    static std::string TopicSpriteName(const std::string& englishName);
    static engine::Color GetTopicColorFromName(const std::string& englishName);
    static engine::Color GetSubtopicColorFromName(const std::string& englishName);
    void CheckPictureSubtopicButtonImages();
    engine::GameObject* InstantiateTopicButton(const std::string& name, const std::string& subname,
                                               const std::string& englishName, const std::string& id, bool shouldFade,
                                               bool interactable, bool outline);
    engine::GameObject* InstantiateLevelButton(int levelNumber, const std::string& topicName, const std::string& subname,
                                               const std::string& englishName, const std::string& id,
                                               bool interactable);
    engine::GameObject* InstantiateSubtopicButton(const std::string& name, const std::string& subname,
                                                  const std::string& englishName, const std::string& id,
                                                  engine::ToggleGroup* toggleGroup, const std::string& lvlNumber);

    static void ResetStatics() { Instance = {}; ShowImageOnButton = false; }

protected:
    void Awake() override;
    void Start() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

private:
    void MarkTabs(engine::GameObject* chosen);
    void Fail(const std::string& step, const std::string& response, int status, void (TovanaZarorur::*retry)());
    // The failure answer of a step: Fail with its retry, while the dashboard lives.
    std::function<void(const std::string&, int)> FailureOf(std::string step, void (TovanaZarorur::*retry)());
    engine::Sequence SaveQuestions(bool showDashboard);
    // A row's "TopicImage": the topic's sprite, or the grade's, raised and enlarged, on a "start here" row.
    void SetRowImage(engine::GameObject* row, bool startHere, const std::string& englishName) const;

    bool savePolling_ = false;  // a SaveQuestions sequence is running
};
