#pragma once
#include "app/seams/IPlayerCreator.h"

#include "platform_client/account/TovanaSettings.h"
#include "platform_client/entities/Subject.h"

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Sequence.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

#include <functional>
#include <string>
#include <vector>

// The screen on which a grown-up creates a child profile or edits the current one: nickname, a grade stepper
// over the backend's grades, an avatar stepper over the settings' avatars, gender pictures and a subject
// stepper. It sends the profile, reloads the account's profiles and hands back to the home screen with the
// question panel of the profile's subject. It also puts an avatar's picture into any image.
//
// The steppers always end: opening on a grade or avatar the lists cannot show settles on the nearest one
// they can. A refused creation or update releases the overlay, shows the server's "Message" and keeps the
// nickname.
class TovanaPlayerCreator : public engine::MonoBehaviour, public IPlayerCreator {
public:
    using Action = std::function<void()>;
    static inline engine::Ref<TovanaPlayerCreator> Instance;

    engine::Ref<engine::Text> currentSubjectTxt;
    engine::Ref<engine::Text> GradeAndNumberText;  // a localising text
    engine::Ref<engine::GameObject> mathsText;
    engine::Ref<engine::GameObject> programmingText;
    bool editingPlayer = false;
    bool cameFromZarorur = false;
    bool _cameFromStatistics = false;
    bool _zarorurAddButton = false;
    int _avatarIndex = 0;
    std::string avatarName;
    int avatarGender = 0;  // 1 male, 0 female
    bool genderBoy = false;
    bool genderGirl = false;
    int grade = 0;
    Subject::SubjectType subject = Subject::SubjectType::Math;
    int subjectIndex = -1;
    std::vector<int> avaialbleIntGrade;
    int minValueGrade = 0;
    int maxValueGrade = 100;
    int secondMaxValueGrade = 0;
    Action OnLoginWithNewPlayer;
    Action OnFinishedDownloadingSubtopics;

    static void Reflect(engine::Reflector<TovanaPlayerCreator>& r);

    void StartCreatingNewPlayer(bool editing, int playerGrade, Action loginWithNewPlayer,
                                Action finishedDownloadingSubtopics);
    engine::Sequence ShowCreatePlayerScreen(Action loginWithNewPlayer, Action finishedDownloadingSubtopics) override;
    // The avatar at `index` of the settings' list (outside the list: avatar 0; no avatars: nothing shown).
    static void ShowAvatarWithIndex(int index, engine::Image* avatarImage, TovanaSettings::AvatarPose avatarPose);
    void ShowAvatar(int index, engine::Image* image, TovanaSettings::AvatarPose pose) override {
        ShowAvatarWithIndex(index, image, pose);
    }
    void SetSubjectIndex(const std::string& subjectIdentifier);

    // --- controls
    void RegisterPlayer() override;
    void BackFromCreatePlayerScreen();
    void DecreaseGrade();
    void IncreaseGrade();
    void DecreaseAvatar();
    void IncreaseAvatar();
    void DecreaseGender();
    void IncreaseGender();
    void DecreaseSubject();
    void IncreaseSubject();
    void EnableButtonsCreatePlayer();

    void HidePanel() override;
    bool IsCreatePlayerPanelActive() const override;
    bool CameFromZaroRurAddButton() const { return _zarorurAddButton; }
    void SetCameFromZaroRurAddButton(bool v) { _zarorurAddButton = v; }
    bool GetCameFromStatistics() const { return _cameFromStatistics; }
    void SetCameFromStatistics(bool v) { _cameFromStatistics = v; }
    bool GetCameFromZarorur() const { return cameFromZarorur; }
    void SetCameFromZarorur(bool v) { cameFromZarorur = v; }
    void EnableMathGO() {}
    // The grade the stepper shows (its number text).
    int ShownGrade() const;
    // 0 boy, 1 girl, 2 no gender.
    int ShownGender() const;

    // --- answers
    void OnSuccessCreate(const std::string& response);
    void OnFailureCreate(const std::string& response, int status);
    void OnSuccessUpdate(const std::string& response);
    void OnFailureUpdate(const std::string& response, int status);
    void OnSuccessPlayers(const std::string& response);
    void OnFailurePlayers(const std::string& response, int status);

    static void ResetStatics() { Instance = {}; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void FindParts();
    void LoadGrades();
    void ShowGrade(int number);
    void StepGradeTowards(int target);
    void SetGender(int which);
    void SendCreate();
    void SendUpdate();
    void ReloadPlayers();
    void ShowScreen(bool shown);
    static void HideLogin();

    engine::Ref<engine::GameObject> createPlayerScreen_;
    engine::Ref<engine::Button> createPlayerButton_;
    engine::Ref<engine::GameObject> backButton_;
    engine::Ref<engine::Image> avatarImage_;
    engine::Ref<engine::InputField> nicknameField_;
    engine::Ref<engine::Text> numberText_;
    engine::Ref<engine::GameObject> boyImage_, girlImage_, noGenderImage_;
    Subject::SubjectType reloadSubject_ = Subject::SubjectType::Math;
    bool partsFound_ = false;
};
