#pragma once
#include "platform_client/entities/LegacyRecords.h"
#include "platform_client/entities/StatisticRecords.h"
#include "platform_client/entities/StatisticSummaryDTO.h"
#include "platform_client/entities/Subject.h"
#include "platform_client/transport/AManager.h"
#include "platform_client/transport/Constants.h"
#include "platform_client/transport/TovanaBackend.h"

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Sequence.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// Builder of the statistics service.
class StatisticManager : public AManager<StatisticManager> {
public:
    using Request = std::shared_ptr<engine::net::Request>;

    // GET ".../statistics?playerId=<id>&l=...&gameid=...&version=..." then the platform, apps-group and
    // device pieces (no session id), with "Authorization" = the token unchanged.
    Request Statistics(const std::string& Authorization, const std::string& playerId) const;
    // Reads a StatisticObject with exact keys and calls back once; throws JsonReadError for a text it
    // cannot read, and the callback is then not called.
    void FetchStatisticData(const std::string& jsonResponse,
                            const std::function<void(const StatisticObject&)>& callback) const;

    // --- the older road
    // The statistic of one answer: the question's id and subtopic, the sub-answers with the question's right
    // answers (0 where it has none) and their times, the answer time after them, "practice", the time now, the
    // older game name and the held older player's subject and grade ("" and 0 without one). It is handed to
    // Save, which keeps nothing, and SendStatAndUpdateQuestions is started on `caller`.
    StatItem SaveStatisticItem(engine::MonoBehaviour* caller, const std::string& playerId, const std::string& sdkVersion,
                               bool correct, const Question& currentQuestion,
                               const std::optional<std::vector<int>>& subquestionAnswers,
                               const std::vector<float>& answerTimes, int attempts, const std::string& sessionId);
    // Waits a second and ends: nothing is sent.
    engine::Sequence SendStatAndUpdateQuestions(StatItem statItem);
    void UpdateQuestions(const std::vector<Subtopic>& newSubtopics) { (void)newSubtopics; }
    // POST P "stats/getstat" of {"playerId", "subject"}, started.
    std::shared_ptr<engine::net::Request> FetchPlayerStats(const std::string& playerID,
                                                           const std::string& playerSubject) const;
    // The share of right answers of the subject in a summary tree text: "mathcorrect" for maths, "progcorrect"
    // for programming, 0 otherwise (and 0 after the "Hashtable is null." error for text that is no table).
    double GetPercentage(Subject::SubjectType sub, const std::string& data) const;
    // Waits a second and ends.
    engine::Sequence DownloadSubtopicStatistic(std::optional<Player> player);
};
