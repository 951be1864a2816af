/*
 * Drives the form on which a child profile is created or edited, from presetting its controls to
 * sending the result. The controls are looked up once; the arrow handlers then step the values,
 * with grade, gender and subject read back from what is on screen rather than from separate
 * fields. RegisterPlayer checks the nickname, copies the form into member fields and sends a
 * create or an update, chosen by editingPlayer. Success of either kind reloads the profile list,
 * and the answer to that reload refreshes the home screen and closes the form. A failed request
 * hands RequestFailed a callback that repeats just that step.
 */
#include "accounts/profiles/TovanaPlayerCreator.h"

#include "accounts/AccountFlow.h"
#include "accounts/api/IDashboardForAccounts.h"
#include "accounts/login/TovanaRegistration.h"
#include "accounts/login/TovanaTerms.h"
#include "accounts/onboarding/DynamicOnBoardingManager.h"
#include "platform_client/account/ITovanaSetupController.h"
#include "app/seams/IHomeGameScreenTweens.h"
#include "app/seams/ITovanaHomeGameScreen.h"
#include "services/audio/TovanaAudioManager.h"

#include "platform_client/account/SdkGameManager.h"
#include "platform_client/entities/RequestBodies.h"
#include "platform_client/facade/TovanaDLLManager.h"

#include "engine/core/Assets.h"
#include "engine/core/Debug.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Transform.h"
#include "engine/device/Device.h"

#include <algorithm>
#include <charconv>

using engine::Debug;
using engine::PlayerPrefs;

namespace {

// Passes null through, as ObjectOf does, so a chain of lookups in FindParts ends in an empty
// reference when one level of the hierarchy is missing.
engine::Transform* Child(engine::Transform* t, const std::string& path) { return t ? t->Find(path) : nullptr; }
engine::GameObject* ObjectOf(engine::Transform* t) { return t ? t->GetGameObject() : nullptr; }

// Tries the full path first, then only the part after the last slash: "ui/animals/fox" is looked
// up again as "fox". A path without a slash has no second form, so a miss there gives null.
std::shared_ptr<engine::Sprite> AvatarSprite(const std::string& path) {
    if (path.empty()) return nullptr;
    if (auto s = engine::Assets::Get<engine::Sprite>(path)) return s;
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? nullptr : engine::Assets::Get<engine::Sprite>(path.substr(slash + 1));
}

// An empty name stands in when no settings are loaded, so the request body can still be filled.
std::string GameName() {
    auto settings = AccountFlow::Root().GetTovanaSettings();
    return settings ? settings->TovanaGameName : std::string();
}

std::string Token() {
    SdkGameManager* m = SdkGameManager::Instance.Get();
    return m ? m->GetAuthTokenFromAppsGroup() : std::string();
}

}  // namespace

// Publishes fields and handlers under string names. The required child paths are the same ones
// FindParts resolves, so renaming an object in the hierarchy means changing both places.
void TovanaPlayerCreator::Reflect(engine::Reflector<TovanaPlayerCreator>& r) {
    r.Base<engine::MonoBehaviour>();
    r.Field("currentSubjectTxt", &TovanaPlayerCreator::currentSubjectTxt);
    r.Field("GradeAndNumberText", &TovanaPlayerCreator::GradeAndNumberText);
    r.Field("mathsText", &TovanaPlayerCreator::mathsText);
    r.Field("programmingText", &TovanaPlayerCreator::programmingText);
    r.Method("RegisterPlayer", &TovanaPlayerCreator::RegisterPlayer);
    r.Method("BackFromCreatePlayerScreen", &TovanaPlayerCreator::BackFromCreatePlayerScreen);
    r.Method("DecreaseGrade", &TovanaPlayerCreator::DecreaseGrade);
    r.Method("IncreaseGrade", &TovanaPlayerCreator::IncreaseGrade);
    r.Method("DecreaseAvatar", &TovanaPlayerCreator::DecreaseAvatar);
    r.Method("IncreaseAvatar", &TovanaPlayerCreator::IncreaseAvatar);
    r.Method("DecreaseGender", &TovanaPlayerCreator::DecreaseGender);
    r.Method("IncreaseGender", &TovanaPlayerCreator::IncreaseGender);
    r.Method("DecreaseSubject", &TovanaPlayerCreator::DecreaseSubject);
    r.Method("IncreaseSubject", &TovanaPlayerCreator::IncreaseSubject);
    r.Method("EnableButtonsCreatePlayer", &TovanaPlayerCreator::EnableButtonsCreatePlayer);
    r.Method("HidePanel", &TovanaPlayerCreator::HidePanel);
    r.RequireChild("CreatePlayerScreen/Container/Avatar/NicknameField");
    r.RequireChild("CreatePlayerScreen/Container/Grade/NumberText");
    r.RequireChild("CreatePlayerScreen/Container/Gender/BoyImage");
    r.RequireChild("CreatePlayerScreen/Container/Gender/GirlImage");
    r.RequireChild("CreatePlayerScreen/Container/Gender/NoGenderImage");
}

// The first live instance wins. A second one returns before it registers itself, so Instance and
// the IPlayerCreator seam keep pointing at the first.
void TovanaPlayerCreator::Awake() {
    if (Instance && Instance.Get() != this) {
        Debug::LogWarning("TovanaPlayerCreator already exists!");
        engine::Destroy(this);
        return;
    }
    Instance = engine::Ref<TovanaPlayerCreator>(this);
    IPlayerCreator::SetCurrent(this);
}

// Each registration is cleared only if it still points here; otherwise the destruction of a
// rejected duplicate would unregister the working instance.
void TovanaPlayerCreator::OnDestroy() {
    if (Instance.Get() == this) Instance = {};
    if (IPlayerCreator::Current() == this) IPlayerCreator::SetCurrent(nullptr);
}

void TovanaPlayerCreator::Start() { FindParts(); }

// Resolves the controls below this object. It is also called from the opening methods and
// ShowScreen, since those may run before Start.
void TovanaPlayerCreator::FindParts() {
    if (partsFound_) return;
    // Set before the lookups, so they run once even if some fail; a control missing now stays an
    // empty reference, which is why later code tests each one before use.
    partsFound_ = true;
    engine::Transform* screen = Child(GetTransform(), "CreatePlayerScreen");
    createPlayerScreen_ = engine::Ref<engine::GameObject>(ObjectOf(screen));
    if (engine::GameObject* b = ObjectOf(Child(screen, "CreatePlayerButton")))
        createPlayerButton_ = engine::Ref<engine::Button>(b->GetComponent<engine::Button>());
    backButton_ = engine::Ref<engine::GameObject>(ObjectOf(Child(screen, "BackButton")));
    engine::Transform* avatar = Child(screen, "Container/Avatar");
    // The picture sits under the first child of Avatar, whatever that child is called, so the
    // order of the children matters here.
    if (avatar && avatar->GetChildCount() > 0)
        if (engine::GameObject* img = ObjectOf(Child(avatar->GetChild(0), "AvatarImage")))
            avatarImage_ = engine::Ref<engine::Image>(img->GetComponent<engine::Image>());
    if (engine::GameObject* f = ObjectOf(Child(avatar, "NicknameField"))) {
        engine::InputField* field = f->GetComponent<engine::InputField>();
        nicknameField_ = engine::Ref<engine::InputField>(field);
        // An input field that already has a placeholder keeps it; otherwise the child named
        // "Placeholder" is wired in.
        if (field && !field->GetPlaceholder())
            if (engine::GameObject* p = ObjectOf(Child(f->GetTransform(), "Placeholder")))
                field->SetPlaceholder(p->GetComponent<engine::Text>());
    }
    if (engine::GameObject* n = ObjectOf(Child(screen, "Container/Grade/NumberText")))
        numberText_ = engine::Ref<engine::Text>(n->GetComponent<engine::Text>());
    engine::Transform* gender = Child(screen, "Container/Gender");
    boyImage_ = engine::Ref<engine::GameObject>(ObjectOf(Child(gender, "BoyImage")));
    girlImage_ = engine::Ref<engine::GameObject>(ObjectOf(Child(gender, "GirlImage")));
    noGenderImage_ = engine::Ref<engine::GameObject>(ObjectOf(Child(gender, "NoGenderImage")));
}

// ---- avatars

void TovanaPlayerCreator::ShowAvatarWithIndex(int index, engine::Image* avatarImage, TovanaSettings::AvatarPose) {
    // Works without an instance, as everything it needs comes from the settings and the arguments.
    // The pose is not used: each entry has a single picture.
    auto settings = AccountFlow::Root().GetTovanaSettings();
    if (!settings) return;
    // The avatar list is built on first need. The second check covers a setup that still yields
    // nothing, which would make the index fallback to 0 invalid.
    if (!settings->Avatars || settings->Avatars->empty()) settings->SetupAvatarLists();
    if (!settings->Avatars || settings->Avatars->empty()) return;
    auto& list = *settings->Avatars;
    if (index < 0 || index >= int(list.size())) index = 0;
    // Taken by reference so that the sprite loaded below stays in the settings' list and the next
    // call for this avatar skips the load.
    TovanaSettings::QuestionEntity& entry = list[std::size_t(index)];
    if (!entry.Image && !entry.ImagePath.empty()) entry.Image = AvatarSprite(entry.ImagePath);
    // When no sprite could be loaded, the image keeps the picture it had.
    if (entry.Image && avatarImage) avatarImage->SetSprite(entry.Image);
}

void TovanaPlayerCreator::IncreaseAvatar() {
    auto settings = AccountFlow::Root().GetTovanaSettings();
    if (settings && (!settings->Avatars || settings->Avatars->empty())) settings->SetupAvatarLists();
    const int count = settings && settings->Avatars ? int(settings->Avatars->size()) : 0;
    // Wraps at the end: with 5 avatars, 3 goes to 4 and 4 goes to 0. With no avatars the index
    // stays 0.
    _avatarIndex = count == 0 || _avatarIndex + 1 >= count ? 0 : _avatarIndex + 1;
    ShowAvatarWithIndex(_avatarIndex, avatarImage_.Get(), TovanaSettings::AvatarPose::Normal);
}

void TovanaPlayerCreator::DecreaseAvatar() {
    auto settings = AccountFlow::Root().GetTovanaSettings();
    if (settings && (!settings->Avatars || settings->Avatars->empty())) settings->SetupAvatarLists();
    const int count = settings && settings->Avatars ? int(settings->Avatars->size()) : 0;
    // Wraps at the start: with 5 avatars, 0 goes to 4. The max with 0 keeps an empty list from
    // producing -1.
    _avatarIndex = _avatarIndex - 1 < 0 ? std::max(0, count - 1) : _avatarIndex - 1;
    ShowAvatarWithIndex(_avatarIndex, avatarImage_.Get(), TovanaSettings::AvatarPose::Normal);
}

// ---- grades

void TovanaPlayerCreator::LoadGrades() {
    if (!avaialbleIntGrade.empty()) return;
    avaialbleIntGrade = AccountFlow::FromFacade(std::vector<int>{}, [&](TovanaDLLManager& f) { return f.AvailableGradeInt(); });
    if (avaialbleIntGrade.empty()) return;
    // Sorting a copy leaves avaialbleIntGrade in the order it arrived. For 3, 100, 1, 2 the limits
    // become minimum 1, maximum 100 and second maximum 3; a single grade serves as all three.
    std::vector<int> sorted = avaialbleIntGrade;
    std::sort(sorted.begin(), sorted.end());
    minValueGrade = sorted.front();
    maxValueGrade = sorted.back();
    secondMaxValueGrade = sorted.size() > 1 ? sorted[sorted.size() - 2] : sorted.back();
}

// The number text is the stepper's only store for the current grade, so whatever ShowGrade writes
// is what this reads back.
int TovanaPlayerCreator::ShownGrade() const {
    const std::string text = numberText_ ? numberText_->GetText() : std::string();
    int v = 0;
    // from_chars leaves v untouched when the text does not start with a number, so an empty or
    // missing text counts as grade 0.
    std::from_chars(text.data(), text.data() + text.size(), v);
    return v;
}

// Writes the number that ShownGrade parses and, beside it, the readable label for that grade. Both
// must change together, so grade changes go through here.
void TovanaPlayerCreator::ShowGrade(int number) {
    if (engine::Text* t = numberText_.Get()) t->SetText(std::to_string(number));
    if (engine::Text* label = GradeAndNumberText.Get()) label->SetText(AccountFlow::FromFacade(std::string(), [&](TovanaDLLManager& f) { return f.GetLocalizedGrade(number); }));
}

// Steps one down, wrapping below the minimum and jumping the gap under the maximum. With grades 1,
// 2, 3 and 100: 100 tries 99, which lies between 3 and 100, and shows 3; 1 tries 0 and shows 100.
void TovanaPlayerCreator::DecreaseGrade() {
    LoadGrades();
    if (avaialbleIntGrade.empty()) return;
    int n = ShownGrade() - 1;
    if (std::find(avaialbleIntGrade.begin(), avaialbleIntGrade.end(), n) == avaialbleIntGrade.end()) {
        if (n < minValueGrade) n = maxValueGrade;
        else if (n < maxValueGrade && n > secondMaxValueGrade) n = secondMaxValueGrade;
    }
    ShowGrade(n);
}

// The counterpart of DecreaseGrade. With grades 1, 2, 3 and 100: 3 tries 4, which is unlisted and
// below the maximum, and shows 100; 100 tries 101 and shows 1.
void TovanaPlayerCreator::IncreaseGrade() {
    LoadGrades();
    if (avaialbleIntGrade.empty()) return;
    int n = ShownGrade() + 1;
    if (std::find(avaialbleIntGrade.begin(), avaialbleIntGrade.end(), n) == avaialbleIntGrade.end())
        n = n >= maxValueGrade ? minValueGrade : maxValueGrade;
    ShowGrade(n);
}

// Steps like the arrows towards `target`, at most once around the list; a target the list never shows
// settles on the listed grade nearest to it.
void TovanaPlayerCreator::StepGradeTowards(int target) {
    LoadGrades();
    if (avaialbleIntGrade.empty()) return;
    // The arrows wrap, so a target that is not listed might never be reached; the bound ends both
    // loops. With grades 1, 2, 3 and target 0, stepping down from 1 would circle through 3, 2, 1
    // forever.
    const int bound = int(avaialbleIntGrade.size()) + 2;
    for (int i = 0; i < bound && ShownGrade() > target; ++i) DecreaseGrade();
    for (int i = 0; i < bound && ShownGrade() < target; ++i) IncreaseGrade();
    if (ShownGrade() == target) return;
    // Picks the smallest distance to the target. The comparison is strict, so on a tie the grade
    // that comes earlier in the list stays: for 2 and 4 with target 3 that is 2.
    int nearest = avaialbleIntGrade.front();
    for (int g : avaialbleIntGrade)
        if (std::abs(g - target) < std::abs(nearest - target)) nearest = g;
    ShowGrade(nearest);
}

// ---- gender and subject

void TovanaPlayerCreator::SetGender(int which) {
    if (engine::GameObject* g = boyImage_.Get()) g->SetActive(which == 0);
    if (engine::GameObject* g = girlImage_.Get()) g->SetActive(which == 1);
    if (engine::GameObject* g = noGenderImage_.Get()) g->SetActive(which == 2);
}

// Falls back to 0 when neither the girl nor the neutral picture is active, which also covers
// pictures that were not found.
int TovanaPlayerCreator::ShownGender() const {
    if (girlImage_ && girlImage_->IsActiveSelf()) return 1;
    if (noGenderImage_ && noGenderImage_->IsActiveSelf()) return 2;
    return 0;
}

// Unlike grades and avatars, gender stops at its ends: 0 stays 0 going down and 2 stays 2 going
// up.
void TovanaPlayerCreator::DecreaseGender() { SetGender(std::max(0, ShownGender() - 1)); }
void TovanaPlayerCreator::IncreaseGender() { SetGender(std::min(2, ShownGender() + 1)); }

// Selects a subject by identifier rather than by its localised name, and remembers its index. The
// arrow handlers work from the label instead and leave subjectIndex as it is.
void TovanaPlayerCreator::SetSubjectIndex(const std::string& subjectIdentifier) {
    subjectIndex = AccountFlow::FromFacade(-1, [&](TovanaDLLManager& f) { return f.GetSubjectIdentifierIndex(subjectIdentifier); });
    if (engine::Text* t = currentSubjectTxt.Get()) t->SetText(AccountFlow::FromFacade(std::string(), [&](TovanaDLLManager& f) { return f.LocalizeSubjectName(int(subjectIndex)); }));
}

// The label itself is the state: its localised name is turned back into an index, and the name one
// further on is shown. The new index is passed on unchecked, so running past the end is left to
// LocalizeSubjectName. A label that yields -1 moves to index 0.
void TovanaPlayerCreator::IncreaseSubject() {
    engine::Text* t = currentSubjectTxt.Get();
    if (!t) return;
    const int at = AccountFlow::FromFacade(-1, [&](TovanaDLLManager& f) { return f.GetSubjectIdentifierIndexViaLocalize(t->GetText()); });
    t->SetText(AccountFlow::FromFacade(std::string(), [&](TovanaDLLManager& f) { return f.LocalizeSubjectName(int(at + 1)); }));
}

void TovanaPlayerCreator::DecreaseSubject() {
    engine::Text* t = currentSubjectTxt.Get();
    if (!t) return;
    const int at = AccountFlow::FromFacade(-1, [&](TovanaDLLManager& f) { return f.GetSubjectIdentifierIndexViaLocalize(t->GetText()); });
    t->SetText(AccountFlow::FromFacade(std::string(), [&](TovanaDLLManager& f) { return f.LocalizeSubjectName(int(at - 1)); }));
}

// The create button works only while the nickname has at least one character. Setting the nickname
// from code should be followed by this call, as both opening methods do at their end.
void TovanaPlayerCreator::EnableButtonsCreatePlayer() {
    if (engine::Button* b = createPlayerButton_.Get())
        b->SetInteractable(nicknameField_ && !nicknameField_->GetText().empty());
}

// ---- opening and closing

void TovanaPlayerCreator::HideLogin() {
    if (TovanaRegistration* r = TovanaRegistration::Instance.Get()) r->HidePanels();
}

void TovanaPlayerCreator::ShowScreen(bool shown) {
    FindParts();
    if (engine::GameObject* s = createPlayerScreen_.Get()) s->SetActive(shown);
}

void TovanaPlayerCreator::HidePanel() { ShowScreen(false); }

// Asks for the state in the hierarchy, so the panel also counts as closed when a parent object is
// inactive.
bool TovanaPlayerCreator::IsCreatePlayerPanelActive() const {
    return createPlayerScreen_ && createPlayerScreen_->IsActiveInHierarchy();
}

// Opens the form with every control preset, for the current profile or for a new one. The int
// argument is ignored, because the grade of an edited profile is taken from the facade. The screen
// is shown last, once the presets are in place.
void TovanaPlayerCreator::StartCreatingNewPlayer(bool editing, int, Action loginWithNewPlayer,
                                                 Action finishedDownloadingSubtopics) {
    FindParts();
    OnLoginWithNewPlayer = std::move(loginWithNewPlayer);
    OnFinishedDownloadingSubtopics = std::move(finishedDownloadingSubtopics);
    TovanaTerms::CheckTerms();
    HideLogin();
    TovanaDLLManager* facade = TovanaDLLManager::GetInstance();
    if (editing) {
        if (engine::GameObject* b = backButton_.Get()) b->SetActive(false);
        editingPlayer = true;
        if (engine::InputField* f = nicknameField_.Get()) f->SetText(facade ? facade->GetCurrentPlayerName() : "");
        // Rewrites the number already shown in order to refresh its label: StepGradeTowards writes
        // nothing when that number equals the target.
        ShowGrade(ShownGrade());
        StepGradeTowards(facade ? facade->GetCurrentPlayerGrade() : 0);
        auto settings = AccountFlow::Root().GetTovanaSettings();
        const int count = settings && settings->Avatars ? int(settings->Avatars->size()) : 0;
        const int wanted = facade ? facade->GetCurrentPlayerAvatarIndex() : 0;
        // An index outside the avatar list is replaced by 0 before it is stored, since
        // RegisterPlayer later sends this value.
        _avatarIndex = wanted < 0 || wanted >= count ? 0 : wanted;
        ShowAvatarWithIndex(_avatarIndex, avatarImage_.Get(), TovanaSettings::AvatarPose::Normal);
        const std::string gender = facade ? facade->GetCurrentPlayerGender() : std::string();
        // Any text other than "female" or "male", the empty one included, selects the neutral
        // picture.
        SetGender(gender == "female" ? 1 : gender == "male" ? 0 : 2);
    } else {
        if (engine::GameObject* b = backButton_.Get()) b->SetActive(true);
        if (engine::InputField* f = nicknameField_.Get()) f->SetText("");
        SetSubjectIndex("preschool");
        // Starts high and lets the down arrow find the lowest grade. With 0, 1, 2, 3 and 100 the
        // steps are 100, 3, 2, 1, 0, where the loop stops.
        ShowGrade(100);
        LoadGrades();
        // Needs LoadGrades first, as the bound depends on the list size. With grades 1 to 12 the
        // 14 steps go from 100 only to 86, and the check after the loop then shows 1.
        const int bound = int(avaialbleIntGrade.size()) + 2;
        for (int i = 0; i < bound && ShownGrade() > 0; ++i) DecreaseGrade();
        if (ShownGrade() > 0 && !avaialbleIntGrade.empty())  // no grade of 0 or below: the smallest
            ShowGrade(*std::min_element(avaialbleIntGrade.begin(), avaialbleIntGrade.end()));
        _avatarIndex = 0;
        ShowAvatarWithIndex(0, avatarImage_.Get(), TovanaSettings::AvatarPose::Normal);
        SetGender(0);
    }
    EnableButtonsCreatePlayer();
    ShowScreen(true);
}

// Coroutine that opens the form for a new profile at the end of the frame. The controls are reset
// only when the account has no profile yet; otherwise they keep what they last showed.
engine::Sequence TovanaPlayerCreator::ShowCreatePlayerScreen(Action loginWithNewPlayer,
                                                             Action finishedDownloadingSubtopics) {
    // Stored before the wait, so both callbacks are already in place while the coroutine is
    // suspended.
    OnLoginWithNewPlayer = std::move(loginWithNewPlayer);
    OnFinishedDownloadingSubtopics = std::move(finishedDownloadingSubtopics);
    co_await engine::WaitForEndOfFrame{};
    FindParts();
    HideLogin();
    AccountFlow::Release();
    ShowScreen(true);
    TovanaDLLManager* facade = TovanaDLLManager::GetInstance();
    if (!facade || facade->PlayersCount() == 0) {
        if (engine::Text* t = currentSubjectTxt.Get()) t->SetText(AccountFlow::FromFacade(std::string(), [&](TovanaDLLManager& f) { return f.LocalizeSubjectName(int(0)); }));
        ShowGrade(100);
        _avatarIndex = 0;
        ShowAvatarWithIndex(0, avatarImage_.Get(), TovanaSettings::AvatarPose::Normal);
        SetGender(0);
    }
    EnableButtonsCreatePlayer();
}

void TovanaPlayerCreator::BackFromCreatePlayerScreen() {
    if (engine::GameObject* b = backButton_.Get()) b->SetActive(false);
    ShowScreen(false);
    // editingPlayer decides which origin flag is cleared, so it has to be read before it is reset
    // below.
    if (editingPlayer) _cameFromStatistics = false;
    else _zarorurAddButton = false;
    editingPlayer = false;
    AccountFlow::Event("ParentScreen_addPlayerCloseClk");
    AccountFlow::BreadCrumb("AddPlayer_Close_Button");
    if (IHomeGameScreenTweens* tweens = IHomeGameScreenTweens::Current()) tweens->HandleRayCast(false);
}

// ---- sending

void TovanaPlayerCreator::RegisterPlayer() {
    // Validates the form, copies it into the member fields and sends it. The fields matter beyond
    // this call: a repeated SendCreate or SendUpdate takes grade, subject and avatar from them,
    // but reads the nickname from the input again.
    TovanaDLLManager* facade = TovanaDLLManager::GetInstance();
    const std::string nickname = nicknameField_ ? nicknameField_->GetText() : std::string();
    // An account without profiles has no name to clash with, so the check starts at one profile.
    if (facade && facade->PlayersCount() >= 1) {
        if (!AccountFlow::Root().AllowSameName) {
            bool same = false;
            try {
                same = editingPlayer ? facade->IsPlayerNameExist(nickname, true) : facade->IsPlayerNameExist(nickname);
            } catch (const std::exception&) {
                // A lookup that throws counts as no clash, so the profile is still sent.
                same = false;
            }
            if (same) {
                // Stops before the overlay goes up, so this return leaves nothing to take down.
                AccountFlow::Root().ShowSameNameScreen();
                AccountFlow::Event("SameNameScreen_Reached");
                return;
            }
        } else {
            // The permission to reuse a name holds for one submission; the next one is checked
            // again.
            AccountFlow::Root().AllowSameName = false;
        }
    }
    if (TovanaAudioManager* audio = TovanaAudioManager::Instance.Get()) audio->Play("buttonclick");
    AccountFlow::Overlay(true);
    const std::string identifier =
        AccountFlow::FromFacade(std::string(), [&](TovanaDLLManager& f) {
            return f.GetSubjectIdentifierViaLocalize(currentSubjectTxt ? currentSubjectTxt->GetText() : "");
        });
    // Only "preschool" selects PreSchool; every other identifier, including an empty one for an
    // unknown label, becomes Math.
    subject = identifier == "preschool" ? Subject::SubjectType::PreSchool : Subject::SubjectType::Math;
    grade = ShownGrade();
    auto settings = AccountFlow::Root().GetTovanaSettings();
    if (settings && (!settings->Avatars || settings->Avatars->empty())) settings->SetupAvatarLists();
    if (settings && settings->Avatars && !settings->Avatars->empty()) {
        // Corrects the index before it is used and sent, so index, avatar name and gender all come
        // from the same entry.
        if (_avatarIndex < 0 || _avatarIndex >= int(settings->Avatars->size())) _avatarIndex = 0;
        const auto& entry = (*settings->Avatars)[std::size_t(_avatarIndex)];
        avatarName = entry.Name;
        avatarGender = entry.gender;
    }
    // Both flags follow the avatar's gender value: 1 gives boy, 0 gives girl. The send methods
    // derive "male" and "female" from the same value.
    genderBoy = avatarGender != 0;
    genderGirl = avatarGender == 0;
    if (IHomeGameScreenTweens* tweens = IHomeGameScreenTweens::Current()) tweens->HandleRayCast(false);
    if (editingPlayer) SendUpdate();
    else SendCreate();
}

// Builds the body from the fields RegisterPlayer filled, so that method has to run first. It can
// be called again by the failure callback.
void TovanaPlayerCreator::SendCreate() {
    TovanaDLLManager* facade = TovanaDLLManager::GetInstance();
    TovanaPlayerCreateBody body;
    body.nickname = nicknameField_ ? nicknameField_->GetText() : std::string();
    body.gender = avatarGender != 0 ? "male" : "female";
    body.grade = grade;
    body.subject = Subject::GetStringFromSubjectType(subject);
    body.avatar_name = avatarName;
    body.avatar_index = _avatarIndex;
    body.level = 1;
    body.os_version = engine::device::Device::GetOperatingSystem();
    body.language = facade ? facade->ConvertedCurrLang() : std::string();
    body.game = GameName();
    body.device_id = AccountFlow::Root().DeviceId();
    body.device_model = engine::device::Device::GetDeviceModel();
    body.time_zone = DynamicOnBoardingManager::TimeZone();
    body.sdk_version = TovanaSettings::VERSION;
    // Without a facade nothing can be sent, so this goes the same way as a refused request, with
    // an empty response and status 0, and skips the tracking calls below.
    if (!facade) return OnFailureCreate("", 0);
    facade->Create(SdkEntities::PLAYER, body, AccountFlow::Bind(this, &TovanaPlayerCreator::OnSuccessCreate),
                   AccountFlow::Bind(this, &TovanaPlayerCreator::OnFailureCreate));
    AccountFlow::Screen("AddPlayerScreen");
    AccountFlow::Event("ParentScreenAddPlayer_ContinueClk");
    AccountFlow::BreadCrumb("AddPlayer_Continue_Button");
    // OnSuccessPlayers ends this measurement under the same name, so it spans the creation and the
    // reload of the list.
    AccountFlow::StartMoment("AddPlayer_Continue");
}

// Sends the edited fields for the current profile's id. Unlike a creation it passes the auth token
// along and leaves out the device, language and level data.
void TovanaPlayerCreator::SendUpdate() {
    TovanaDLLManager* facade = TovanaDLLManager::GetInstance();
    TovanaPlayerUpdateAPIBody body;
    body.id = facade ? facade->GetCurrentPlayerID() : 0;
    body.nickname = nicknameField_ ? nicknameField_->GetText() : std::string();
    body.gender = avatarGender != 0 ? "male" : "female";
    body.grade = grade;
    body.subject = Subject::GetStringFromSubjectType(subject);
    body.avatar_name = avatarName;
    body.avatar_index = _avatarIndex;
    if (!facade) return OnFailureUpdate("", 0);
    facade->UpdatePlayer(body, Token(), AccountFlow::Bind(this, &TovanaPlayerCreator::OnSuccessUpdate),
                         AccountFlow::Bind(this, &TovanaPlayerCreator::OnFailureUpdate));
    AccountFlow::Event("EditPlayer_ContinueClk");
    AccountFlow::BreadCrumb("EditPlayer_Continue_Button");
}

// The response text is not read; the new state comes from the list that ReloadPlayers fetches.
void TovanaPlayerCreator::OnSuccessCreate(const std::string&) {
    if (SdkGameManager* m = SdkGameManager::Instance.Get()) {
        m->UserLogInEvent(true);
        m->SuccessPlayerRelatedEvent("AddPlayer_success", false, true);
    }
    ReloadPlayers();
}

void TovanaPlayerCreator::OnFailureCreate(const std::string& response, int status) {
    // The callback may run after this component is gone, so it holds a Ref and tests it instead of
    // capturing this.
    engine::Ref<TovanaPlayerCreator> self(this);
    AccountFlow::RequestFailed("Create player", response, status, [self] {
        if (TovanaPlayerCreator* c = self.Get()) c->SendCreate();
    });
}

void TovanaPlayerCreator::OnSuccessUpdate(const std::string&) {
    if (SdkGameManager* m = SdkGameManager::Instance.Get()) m->SuccessPlayerRelatedEvent("EditPlayer_success", false, false);
    ReloadPlayers();
}

void TovanaPlayerCreator::OnFailureUpdate(const std::string& response, int status) {
    AccountFlow::Event("EditPlayer_failed");
    engine::Ref<TovanaPlayerCreator> self(this);
    AccountFlow::RequestFailed("Update player", response, status, [self] {
        if (TovanaPlayerCreator* c = self.Get()) c->SendUpdate();
    });
}

// A step of its own, so that its failure callback repeats only the list request and does not
// create or update the profile a second time.
void TovanaPlayerCreator::ReloadPlayers() {
    TovanaDLLManager* facade = TovanaDLLManager::GetInstance();
    if (!facade) return OnFailurePlayers("", 0);
    facade->GetAllPlayersList(Token(), AccountFlow::Bind(this, &TovanaPlayerCreator::OnSuccessPlayers),
                              AccountFlow::Bind(this, &TovanaPlayerCreator::OnFailurePlayers));
    if (SdkGameManager* m = SdkGameManager::Instance.Get()) m->ResetQuestionIndex();
}

void TovanaPlayerCreator::OnFailurePlayers(const std::string& response, int status) {
    engine::Ref<TovanaPlayerCreator> self(this);
    AccountFlow::RequestFailed("Player list", response, status, [self] {
        if (TovanaPlayerCreator* c = self.Get()) c->ReloadPlayers();
    });
}

// Last step for both creation and edit, run once the fresh list is there: it updates the avatar
// displays, finishes the branch that applies and loads the question panel for the profile's
// subject.
void TovanaPlayerCreator::OnSuccessPlayers(const std::string&) {
    TovanaDLLManager* facade = TovanaDLLManager::GetInstance();
    const Subject::SubjectType playerSubject =
        Subject::GetSubjectType(facade ? facade->GetCurrentPlayerSubject() : std::string());
    if (IDashboardForAccounts* d = IDashboardForAccounts::Current()) d->UpdateAvatarFromParentScreen();
    if (facade)
        PlayerPrefs::SetInt("tovanaavatar_" + std::to_string(facade->GetCurrentPlayerID()),
                            facade->GetCurrentPlayerAvatarIndex());
    if (ITovanaHomeGameScreen* home = ITovanaHomeGameScreen::Current()) home->UpdateAvatarName();
    if (editingPlayer) {
        AccountFlow::Release();
        // Reset here rather than on sending, because the branch above still needs it when the list
        // arrives.
        editingPlayer = false;
        IDashboardForAccounts* d = IDashboardForAccounts::Current();
        if (d && d->KidsContentActive()) {
            if (IHomeGameScreenTweens* tweens = IHomeGameScreenTweens::Current()) tweens->ResumeMascot();
            AccountFlow::EndMoment("EditPlayer_Continue");
            AccountFlow::Event("HomeScreen_Reached");
            AccountFlow::Screen("HomeScreen");
        } else {
            AccountFlow::Event("HomeScreen_parentsReached");
        }
    } else {
        // The first profile, or one made right after a login, takes the onboarding path; a further
        // profile only refreshes the statistics. A missing facade counts as 0 profiles and so
        // takes the first path.
        if ((facade ? facade->PlayersCount() : 0) < 2 || AccountFlow::Root().cameFromLogIn) {
            AccountFlow::Root().userPlayerProfileFetch = true;
            AccountFlow::Root().FetchGameRecommendation();
            AccountFlow::Root().DynamicOnboardingCompleted();
            // Cleared after use, so a later profile in the same session is judged by the profile
            // count alone.
            AccountFlow::Root().cameFromLogIn = false;
        } else if (IDashboardForAccounts* d = IDashboardForAccounts::Current()) {
            d->StatisticData();
        }
        AccountFlow::EndMoment("AddPlayer_Continue");
        AccountFlow::Release();
    }
    AccountFlow::Root().DestroyandLoadQuestionsPanel(playerSubject);
    HidePanel();
}
