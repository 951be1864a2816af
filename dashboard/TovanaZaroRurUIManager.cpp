/*
 * Builds the rows of the maths page from the facade's topic names and, on the update button,
 * writes the chosen subject to the backend. SaveTopic starts a chain in which a success callback
 * begins the next step and a failure goes to Fail with the failed step as its retry. After the
 * subject is changed the chain forks for maths: one branch stores the topic and subtopic, the
 * other refreshes the player list and current subtopic. savingSubject_ carries the subject through
 * the callbacks, while instantiatedRows and topicList together describe the rows on screen.
 */
#include "dashboard/TovanaZaroRurUIManager.h"

#include "dashboard/TovanaTopicButton.h"
#include "dashboard/TovanaZarorur.h"

#include "accounts/AccountFlow.h"
#include "accounts/profiles/TovanaPlayerCreator.h"
#include "platform_client/account/ITovanaSetupController.h"
#include "services/audio/TovanaAudioManager.h"

#include "platform_client/account/IAnalyticsHandler.h"
#include "platform_client/account/SdkGameManager.h"
#include "platform_client/entities/RequestBodies.h"
#include "platform_client/entities/Subject.h"
#include "platform_client/facade/TovanaDLLManager.h"

#include "engine/core/Debug.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/ui/VerticalLayoutGroup.h"

#include <cmath>

using engine::Debug;

namespace {

// Read anew for each request, so a retry sends the token that is current at that moment. Without
// the SDK manager the token is empty.
std::string Token() {
    SdkGameManager* m = SdkGameManager::Instance.Get();
    return m ? m->GetAuthTokenFromAppsGroup() : std::string();
}

std::string PlayerSubject() {
    SdkGameManager* m = SdkGameManager::Instance.Get();
    return m ? m->CurrentSubject() : std::string();
}

}  // namespace

void TovanaZaroRurUIManager::Reflect(engine::Reflector<TovanaZaroRurUIManager>& r) {
    r.Base<engine::MonoBehaviour>();
    r.Field("parentTransform", &TovanaZaroRurUIManager::parentTransform);
    r.Field("gridLayout", &TovanaZaroRurUIManager::gridLayout);
    r.Field("rectTransfrom", &TovanaZaroRurUIManager::rectTransfrom);
    r.Field("Padding", &TovanaZaroRurUIManager::Padding);
    r.Field("zarorurTopicTemplate", &TovanaZaroRurUIManager::zarorurTopicTemplate);
    r.Field("scrollRect", &TovanaZaroRurUIManager::scrollRect);
    r.Field("headerText", &TovanaZaroRurUIManager::headerText);
    r.Field("currentFlag", &TovanaZaroRurUIManager::currentFlag);
    r.Field("currentAvatar", &TovanaZaroRurUIManager::currentAvatar);
    r.Field("infoText", &TovanaZaroRurUIManager::infoText);
    // InstantiateTopic schedules this method through Invoke by the same string, so the two
    // spellings must match.
    r.Method("ReSetGrid", &TovanaZaroRurUIManager::ReSetGrid);
    r.Method("SaveTopic", &TovanaZaroRurUIManager::SaveTopic);
    r.Method("SetZarorurAvatar", &TovanaZaroRurUIManager::SetZarorurAvatar);
    r.Method("DestroyAllChildGO", &TovanaZaroRurUIManager::DestroyAllChildGO);
}

// The instance that wakes last takes the slot, even if another already holds it.
void TovanaZaroRurUIManager::Awake() { instance = engine::Ref<TovanaZaroRurUIManager>(this); }

void TovanaZaroRurUIManager::OnDestroy() {
    // An older instance going away must not clear the slot of the one that replaced it.
    if (instance.Get() == this) instance = {};
}

// ---- rows

void TovanaZaroRurUIManager::InstantiateTopic() {
    const std::vector<std::string> topics = AccountFlow::FromFacade(std::vector<std::string>{}, [&](TovanaDLLManager& f) { return f.GetAllTopics(); });
    // Rows destroyed elsewhere leave dead references behind. Dropping them first lets the checks
    // below count live rows: if three are listed and all are dead, the list becomes empty and the
    // rows are rebuilt although the topics are equal.
    std::erase_if(instantiatedRows, [](const auto& r) { return !r.IsValid(); });
    if (!instantiatedRows.empty() && topics == topicList) {
        // The same topics again: the rows shown already.
        if (instantiatedRows.size() >= 2) Invoke("ReSetGrid", 0.2f);
        // The kept rows may have been hidden by HandleTopicGO(false, false), so they are switched
        // on again.
        HandleTopicGO(true, false);
        return;
    }
    // Other topics (another player, grade or language): rows of the new data only.
    HandleTopicGO(false, true);
    // Stored after the comparison above, so that the next call compares with the topics these rows
    // show. The comparison includes order: the same names in another order lead to a rebuild.
    topicList = topics;
    engine::Transform* parent = parentTransform.Get();
    if (parent)
        if (auto* layout = parent->GetGameObject()->GetComponent<engine::VerticalLayoutGroup>()) layout->SetEnabled(true);
    if (engine::GameObject* original = zarorurTopicTemplate.Get())
        for (const std::string& name : topicList) {
            engine::GameObject* row = engine::Instantiate(original, parent);
            // Activated explicitly, so the template itself can stay inactive in the scene.
            row->SetActive(true);
            // A template without a TovanaTopicButton still yields a tracked row, but nothing sets
            // its name or sequence.
            if (auto* button = row->GetComponent<TovanaTopicButton>())
                button->SetData(name, AccountFlow::FromFacade(0, [&](TovanaDLLManager& f) { return f.GetTopicSequence(name); }), row->GetTransform());
            instantiatedRows.emplace_back(row);
        }
    if (!AccountFlow::Root().IsPortraitMode) Invoke("ReSetGrid", 0.1f);
    // A normalised position of 1 is the top of the list, so fresh rows are seen from the first
    // one.
    if (engine::ScrollRect* s = scrollRect.Get()) s->SetVerticalNormalizedPosition(1.0f);
}

// With destroy set, show is ignored. Hiding keeps the references, which lets InstantiateTopic show
// the same rows again instead of building new ones.
void TovanaZaroRurUIManager::HandleTopicGO(bool show, bool destroy) {
    if (destroy) {
        for (auto& r : instantiatedRows)
            if (engine::GameObject* go = r.Get()) engine::Destroy(go);
        instantiatedRows.clear();
        return;
    }
    for (auto& r : instantiatedRows)
        if (engine::GameObject* go = r.Get()) go->SetActive(show);
}

// Goes further than HandleTopicGO(false, true): it removes every child of the parent, tracked or
// not, and forgets topicList. The next InstantiateTopic therefore builds its rows from scratch.
void TovanaZaroRurUIManager::DestroyAllChildGO() {
    instantiatedRows.clear();
    topicList.clear();
    // Counting down keeps the indices still to be visited valid, whether a destroyed child leaves
    // the parent at once or later.
    if (engine::Transform* p = parentTransform.Get())
        for (int i = p->GetChildCount() - 1; i >= 0; --i) engine::Destroy(p->GetChild(i)->GetGameObject());
}

void TovanaZaroRurUIManager::ReSetGrid() {
    // This runs from a delayed Invoke, with no caller to handle an error, so a standard exception
    // ends the resize here.
    try {
        Debug::Log("Here we got in");
        if (engine::Transform* p = parentTransform.Get())
            if (auto* layout = p->GetGameObject()->GetComponent<engine::VerticalLayoutGroup>()) layout->SetEnabled(true);
        engine::GridLayoutGroup* grid = gridLayout.Get();
        engine::RectTransform* rect = rectTransfrom.Get();
        if (!grid || !rect) return;
        const engine::Vector2 cell = grid->GetCellSize();
        // Two columns: half the width less the padding, with the height unchanged. A width of 1000
        // and the default Padding of 60 give 500 - 60 = 440.
        grid->SetCellSize({std::fabs(rect->GetRect().width / 2.0f) - float(Padding), cell.y});
    } catch (const std::exception&) {
    }
}

void TovanaZaroRurUIManager::SetZarorurAvatar() {
    SdkGameManager* m = SdkGameManager::Instance.Get();
    TovanaPlayerCreator::ShowAvatarWithIndex(m ? m->CurrentPlayerAvatarIndex() : 0, currentAvatar.Get(),
                                             TovanaSettings::AvatarPose::Normal);
}

void TovanaZaroRurUIManager::SendFireEvent(const std::string& eventName, AnalyticsValueMap eventMetadata) {
    // The pointer refers to this call's own copy of the map, which lives until the function
    // returns.
    AccountFlow::Event(eventName, &eventMetadata);
}

// ---- the update button's save chain

void TovanaZaroRurUIManager::Fail(const std::string& step, const std::string& response, int status,
                                  void (TovanaZaroRurUIManager::*retry)()) {
    // The retry closure holds a Ref and a member pointer, so a retry that comes after this page is
    // gone does nothing.
    engine::Ref<TovanaZaroRurUIManager> self(this);
    AccountFlow::RequestFailed(step, response, status, [self, retry] {
        if (TovanaZaroRurUIManager* m = self.Get()) (m->*retry)();
    });
}

void TovanaZaroRurUIManager::SaveTopic() {
    if (TovanaAudioManager* audio = TovanaAudioManager::Instance.Get()) audio->Play("buttonclick");
    AccountFlow::Screen("ZaroRurScreen");
    AccountFlow::Overlay(true);
    TovanaZarorur* dashboard = TovanaZarorur::Instance.Get();
    // MathBtnClickFromZarorur ignores taps while this flag is set, so it is lowered to let the
    // button work again.
    if (dashboard) dashboard->clickedOnMath = false;
    AnalyticsValueMap map;
    map.Add("selected_subject", PlayerSubject());
    AccountFlow::Event("Zarorur_update_Btn_Clicked", &map);
    AccountFlow::BreadCrumb("ChangeTopics_Update_Button");
    const std::string selected = dashboard ? dashboard->selectedSub : std::string();
    // The player already has the selected subject, so no request goes out. No callback will follow
    // either, which is why the overlay raised above is lifted here.
    if (PlayerSubject() == selected) {
        AccountFlow::Overlay(false);
        if (dashboard) dashboard->DisableZarorurPanel();
        DestroyAllChildGO();
        return;
    }
    // Copied because the user can pick another tab, and so change selectedSub, while the requests
    // are still running.
    savingSubject_ = selected;
    ChangeSubject();
}

// Takes no argument so that it can serve as its own retry; what it needs is in savingSubject_.
void TovanaZaroRurUIManager::ChangeSubject() {
    TovanaDLLManager* facade = TovanaDLLManager::GetInstance();
    if (!facade) return;
    TovanaPlayerChangeSubjectAPIBody body;
    body.id = facade->GetCurrentPlayerID();
    body.subject = savingSubject_;
    facade->PlayerChangeSubject(body, Token(), AccountFlow::Bind(this, &TovanaZaroRurUIManager::ChangeSubjectSuccess),
                                [self = engine::Ref<TovanaZaroRurUIManager>(this)](const std::string& r, int s) {
                                    if (auto* m = self.Get()) m->Fail("ChangeSubject", r, s, &TovanaZaroRurUIManager::ChangeSubject);
                                });
}

void TovanaZaroRurUIManager::ChangeSubjectSuccess(const std::string& message) {
    // For maths two requests now run side by side, the topic change and the player list, and
    // either may answer first. For other subjects just the player list follows.
    if (Subject::GetSubjectType(savingSubject_) == Subject::SubjectType::Math) ZarorurTopicChange();
    DestroyAllChildGO();
    FetchAllPlayers();
    Debug::Log("ChangeSubjectSuccess =>  " + message);
}

void TovanaZaroRurUIManager::ZarorurTopicChange() {
    TovanaDLLManager* facade = TovanaDLLManager::GetInstance();
    if (!facade) return;
    // The key table comes only with the older topic request, which the dashboard no longer sends; the
    // backend knows a topic by its name too.
    std::string key = AccountFlow::FromFacade(std::string(), [&](TovanaDLLManager& f) { return f.GetZarorurKeyFromValue(operationName).value_or(""); });
    if (key.empty()) key = operationName;
    Debug::LogError("getKey " + key);
    TovanaSelectedZarorurTopicAPIBody body;
    body.language = facade->ConvertedCurrLang();
    body.grade = facade->GetCurrentPlayerGrade();
    // Fixed, because the chain comes here for maths alone.
    body.subject = Subject::GetStringFromSubjectType(Subject::SubjectType::Math);
    // operationName is filled by TovanaZarorur when it requests the topic data, from the topic of
    // the current subtopic.
    body.operation = key;
    facade->ChangeZarorurTopic(body, Token(), AccountFlow::Bind(this, &TovanaZaroRurUIManager::ZarorurTopicChangeSuccess),
                               [self = engine::Ref<TovanaZaroRurUIManager>(this)](const std::string& r, int s) {
                                   if (auto* m = self.Get())
                                       m->Fail("ZarorurTopicChange", r, s, &TovanaZaroRurUIManager::ZarorurTopicChange);
                               });
}

// The panel closes as soon as the topic is stored; the subtopic change goes on under the overlay,
// which its own success lifts.
void TovanaZaroRurUIManager::ZarorurTopicChangeSuccess(const std::string&) {
    DestroyAllChildGO();
    if (TovanaZarorur* d = TovanaZarorur::Instance.Get()) d->DisableZarorurPanel();
    // Decided on the subject being saved: the player list may not have answered yet.
    if (Subject::GetSubjectType(savingSubject_) == Subject::SubjectType::Math) ChangeSubtopic();
}

void TovanaZaroRurUIManager::ChangeSubtopic() {
    TovanaDLLManager* facade = TovanaDLLManager::GetInstance();
    if (!facade) return;
    TovanaPlayerChangeSubtopicAPIBody body;
    body.id = facade->GetCurrentPlayerID();
    // Read when the request is built, thus after the topic change has succeeded.
    body.subtopic_id = AccountFlow::FromFacade(std::string(), [&](TovanaDLLManager& f) { return f.SelectedZarorurTopicID(); });
    facade->PlayerChangeSubtopic(body, Token(), [](const std::string&) { AccountFlow::Overlay(false); },
                                 [self = engine::Ref<TovanaZaroRurUIManager>(this)](const std::string& r, int s) {
                                     if (auto* m = self.Get()) m->Fail("ChangeSubtopic", r, s, &TovanaZaroRurUIManager::ChangeSubtopic);
                                 });
}

void TovanaZaroRurUIManager::FetchAllPlayers() {
    TovanaDLLManager* facade = TovanaDLLManager::GetInstance();
    if (!facade) return;
    facade->GetAllPlayersList(Token(), AccountFlow::Bind(this, &TovanaZaroRurUIManager::FetchAllPlayersSuccess),
                              [self = engine::Ref<TovanaZaroRurUIManager>(this)](const std::string& r, int s) {
                                  // Status 400 is also logged as an event; that status and the
                                  // others alike go on to Fail.
                                  if (s == 400) AccountFlow::Event("ZaroRur_subjectChangeFailure");
                                  if (auto* m = self.Get()) m->Fail("FetchAllPlayers", r, s, &TovanaZaroRurUIManager::FetchAllPlayers);
                              });
}

void TovanaZaroRurUIManager::FetchAllPlayersSuccess(const std::string&) {
    const std::string subject = PlayerSubject();
    AnalyticsValueMap map;
    map.Add("selected_subject", subject);
    AccountFlow::Event("ZaroRur_subjectChangeSuccess", &map);
    const Subject::SubjectType type = Subject::GetSubjectType(subject);
    // Subjects other than maths and programming have no subtopic to fetch, so the chain ends here
    // and must lift the overlay and close the panel itself.
    if (type != Subject::SubjectType::Math && type != Subject::SubjectType::Programming) {
        AccountFlow::Overlay(false);
        if (TovanaZarorur* d = TovanaZarorur::Instance.Get()) d->DisableZarorurPanel();
        return;
    }
    GetCurrentSubtopicAfterSubChange();
}

void TovanaZaroRurUIManager::GetCurrentSubtopicAfterSubChange() {
    TovanaDLLManager* facade = TovanaDLLManager::GetInstance();
    if (!facade) return;
    facade->GetPlayerCurrentSubtopic(
        Token(), std::to_string(facade->GetCurrentPlayerID()),
        [](const std::string&) {
            // This callback captures nothing and looks the dashboard up on arrival, so it can
            // close the panel even if this page has been destroyed.
            AccountFlow::Event("ZaroRur_subtopicChangeSuceess");
            AccountFlow::Overlay(false);
            if (TovanaZarorur* d = TovanaZarorur::Instance.Get()) d->DisableZarorurPanel();
        },
        [self = engine::Ref<TovanaZaroRurUIManager>(this)](const std::string& r, int s) {
            if (s == 400) AccountFlow::Event("ZaroRur_subtopicChangeFailure");
            if (auto* m = self.Get())
                m->Fail("GetCurrentSubtopicAfterSubChange", r, s, &TovanaZaroRurUIManager::GetCurrentSubtopicAfterSubChange);
        });
}
