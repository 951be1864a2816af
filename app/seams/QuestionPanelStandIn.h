#pragma once
#include "app/seams/IQuestionDriver.h"

#include "engine/core/MonoBehaviour.h"

#include <optional>
#include <vector>

// The Math question panel until the question flow exists: it is the driver the balloon hands its batch
// to, and it keeps that batch; it shows no questions. As the driver does when a set has paid its reward,
// it lowers the home screen's touch blocker. Kept across scene loads, as the driver is.
class QuestionPanelStandIn : public engine::MonoBehaviour, public IQuestionDriver {
public:
    Subject::SubjectType subjectType = Subject::SubjectType::Math;
    std::optional<QuestiondataObject> questionDataObject;
    std::vector<QuestionDataJson> questiondata;
    int batchesReceived = 0;  // batches handed over since creation

    static void Reflect(engine::Reflector<QuestionPanelStandIn>& r) {
        r.Base<engine::MonoBehaviour>();
        r.Field("subjectType", &QuestionPanelStandIn::subjectType);
        r.Field("batchesReceived", &QuestionPanelStandIn::batchesReceived);
    }

    Subject::SubjectType GetSubjectType() const override { return subjectType; }
    void SetQuestionBatch(const QuestiondataObject& batch) override;
    void OnReward(std::string rewardId, float amount);

protected:
    void Awake() override;
    void OnDestroy() override;
};
