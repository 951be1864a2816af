/*
 * Acts as the current question driver from waking to destruction, storing each batch it is given
 * and reacting to rewards. Waking and destruction mirror each other: the driver slot and the
 * reward listener are both taken and both given back.
 */
#include "app/seams/QuestionPanelStandIn.h"

#include "app/home/HomeGameScreen.h"

#include "world/core/TovanaRewardSystem.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"

void QuestionPanelStandIn::Awake() {
    IQuestionDriver::SetCurrent(this);
    // An object under a parent is not marked to survive scene loads.
    if (!GetGameObject()->GetTransform()->GetParent()) engine::DontDestroyOnLoad(GetGameObject());
    TovanaRewardSystem::RewardEvent.Add(engine::Ref<QuestionPanelStandIn>(this), &QuestionPanelStandIn::OnReward);
}

void QuestionPanelStandIn::OnReward(std::string, float) {
    // The reward's id and amount are ignored, so any reward lowers the blocker.
    if (HomeGameScreen* lists = HomeGameScreen::instance.Get()) lists->HandleRayCast(false);
}

void QuestionPanelStandIn::OnDestroy() {
    // Names the same object and method as the Add in Awake, so that this listener is the one
    // removed.
    TovanaRewardSystem::RewardEvent.Remove(engine::Ref<QuestionPanelStandIn>(this), &QuestionPanelStandIn::OnReward);
    if (IQuestionDriver::Current() == this) IQuestionDriver::SetCurrent(nullptr);
}

void QuestionPanelStandIn::SetQuestionBatch(const QuestiondataObject& batch) {
    questionDataObject = batch;
    // Both copies are replaced together, so just the latest batch is held while the counter keeps
    // rising.
    questiondata = batch.Question;
    ++batchesReceived;
    engine::Debug::Log("Question batch kept: " + std::to_string(questiondata.size()) + " questions of subtopic " +
                       batch.SubTopicID);
}
