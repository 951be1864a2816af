#pragma once
#include "services/localisation/ITovanaZaroRurUIManager.h"

#include "platform_client/account/InsertOnlyMap.h"

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

#include <map>
#include <string>
#include <vector>

// The maths page of the dashboard: one row per topic of the backend's topic data, unfolding into the
// topic's subtopics; the texts of the current choice; the update button's save chain. Rows are rebuilt when
// the topic list differs from the one shown (another player, grade or language), and re-shown otherwise.
class TovanaZaroRurUIManager : public engine::MonoBehaviour, public ITovanaZaroRurUIManager {
public:
    static inline engine::Ref<TovanaZaroRurUIManager> instance;

    std::string selectedLangCode;
    engine::Ref<engine::Transform> parentTransform;
    engine::Ref<engine::GridLayoutGroup> gridLayout;
    engine::Ref<engine::RectTransform> rectTransfrom;
    int Padding = 60;
    engine::Ref<engine::GameObject> zarorurTopicTemplate;
    engine::Ref<engine::ScrollRect> scrollRect;
    engine::Ref<engine::Text> headerText;
    // currentFlag (the current language's flag) comes with ITovanaZaroRurUIManager.
    engine::Ref<engine::Image> currentAvatar;
    engine::Ref<engine::Text> infoText;
    std::vector<engine::Ref<engine::GameObject>> instantiatedRows;
    std::vector<std::string> topicList;
    std::string subtopicName;
    std::string operationName;
    std::string savedID;

    static void Reflect(engine::Reflector<TovanaZaroRurUIManager>& r);

    const std::string& SubtopicName() const { return subtopicName; }
    const std::string& OperationName() const { return operationName; }
    const std::string& SavedIDFromZarorur() const { return savedID; }

    void InstantiateTopic();
    void HandleTopicGO(bool show, bool destroy);
    void DestroyAllChildGO();
    void ReSetGrid();
    void SetZarorurAvatar();
    engine::Image* GetImage() const { return currentFlag.Get(); }
    void SendFireEvent(const std::string& eventName, AnalyticsValueMap eventMetadata);
    void SavedTopicLevelsGO(const std::vector<engine::GameObject*>&) {}
    void SavedLevelsSubtopicGO(const std::vector<engine::GameObject*>&) {}
    void DestroyPreviousLevelRows() {}
    void DestroyPreviousSubtopicRows() {}

    // --- the update button's save chain
    void SaveTopic();
    void ChangeSubject();
    void ChangeSubjectSuccess(const std::string& message);
    void ZarorurTopicChange();
    void ZarorurTopicChangeSuccess(const std::string& message);
    void ChangeSubtopic();
    void FetchAllPlayers();
    void FetchAllPlayersSuccess(const std::string& message);
    void GetCurrentSubtopicAfterSubChange();

    static void ResetStatics() { instance = {}; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Fail(const std::string& step, const std::string& response, int status, void (TovanaZaroRurUIManager::*retry)());
    std::string savingSubject_;  // the subject the running save chain writes
};
