/*
 * Runs one subtopic entry of the dashboard: SetData fills it and decides whether it starts
 * highlighted, and a click makes it the chosen one. The choice is shared through the ZaroRur UI
 * manager, whose subtopicName picks the entry to highlight and whose savedID receives the id
 * fetched from the account facade. Awake connects the click, so the button reference has to be set
 * by then.
 */
#include "dashboard/TovanaSelectSubtopicButton.h"

#include "dashboard/TovanaZaroRurUIManager.h"

#include "accounts/AccountFlow.h"

#include "platform_client/account/SdkGameManager.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"

void TovanaSelectSubtopicButton::Reflect(engine::Reflector<TovanaSelectSubtopicButton>& r) {
    r.Base<engine::MonoBehaviour>();
    r.Field("levelNumber", &TovanaSelectSubtopicButton::levelNumber);
    r.Field("topicName", &TovanaSelectSubtopicButton::topicName);
    r.Field("subtopicNo", &TovanaSelectSubtopicButton::subtopicNo);
    r.Field("subtopicID", &TovanaSelectSubtopicButton::subtopicID);
    r.Field("subtopicButton", &TovanaSelectSubtopicButton::subtopicButton);
    r.Field("image", &TovanaSelectSubtopicButton::image);
    r.Field("subtopicNameText", &TovanaSelectSubtopicButton::subtopicNameText);
    r.Method("SaveSubtopicClickListener", &TovanaSelectSubtopicButton::SaveSubtopicClickListener);
}

void TovanaSelectSubtopicButton::Awake() {
    if (engine::Button* b = subtopicButton.Get())
        b->GetOnClick().AddListener(this, &TovanaSelectSubtopicButton::SaveSubtopicClickListener);
}

void TovanaSelectSubtopicButton::SetData(const std::string& topic, int level, int number, const std::string& subtopicName) {
    topicName = topic;
    levelNumber = level;
    subtopicNo = number;
    if (engine::Text* t = subtopicNameText.Get()) t->SetText(subtopicName);
    if (engine::Image* h = image.Get()) h->SetEnabled(false);
    TovanaZaroRurUIManager* ui = TovanaZaroRurUIManager::instance.Get();
    if (ui && subtopicName == ui->subtopicName) {
        if (engine::Image* h = image.Get()) h->SetEnabled(true);
        // subtopicNo counts from 1 while the facade is passed a number counted from 0, so entry 3
        // asks for 2. The fields assigned at the top of SetData must be set before this call,
        // which reads them.
        ui->savedID = AccountFlow::FromFacade(std::string(), [&](TovanaDLLManager& f) { return f.SavedSubtopicZarorur(topicName, levelNumber, subtopicNo - 1); });
    }
    SdkGameManager* m = SdkGameManager::Instance.Get();
    // Runs after the name match, so with programming selected a level 1 entry is highlighted and
    // locked whatever the saved choice is.
    if (m && m->IsProgrammingSelected() && levelNumber == 1) {
        if (engine::Image* h = image.Get()) h->SetEnabled(true);
        if (engine::Button* b = subtopicButton.Get()) b->SetInteractable(false);
    }
}

void TovanaSelectSubtopicButton::SaveSubtopicClickListener() {
    const std::string id = AccountFlow::FromFacade(std::string(), [&](TovanaDLLManager& f) { return f.SavedSubtopicZarorur(topicName, levelNumber, subtopicNo - 1); });
    // The highlight behaves like a radio group: every such button in all loaded scenes is visited,
    // inactive ones included, and only the clicked one stays lit.
    for (const engine::Scene& scene : engine::SceneManager::GetLoadedScenes())
        for (engine::GameObject* root : scene.GetRootGameObjects())
            for (auto* b : root->GetComponentsInChildren<TovanaSelectSubtopicButton>(true))
                if (engine::Image* h = b->image.Get()) h->SetEnabled(b == this);
    engine::Debug::Log(topicName + " " + std::to_string(levelNumber) + " " + std::to_string(subtopicNo - 1));
    engine::Debug::Log("GetSavedSubtopic:: " + id);
    TovanaZaroRurUIManager* ui = TovanaZaroRurUIManager::instance.Get();
    // Without a manager the highlight has already moved, but no id is stored and no event is sent.
    if (!ui) return;
    ui->savedID = id;
    AnalyticsValueMap map;
    map.Add("topic_name", topicName);
    map.Add("topic_level_no", levelNumber);
    map.Add("subtopic_name", id);
    ui->SendFireEvent("ZaroRur_SubtopicClk", std::move(map));
}
