// The statistics service's older road: answer statistics, the summary tree and the subject share.
#include "platform_client/requests/SetupManager.h"
#include "platform_client/requests/StatisticInterface.h"

#include "platform_client/requests/PlayerManager.h"
#include "platform_client/transport/Backend.h"
#include "platform_client/transport/DateExtension.h"

#include "engine/core/Debug.h"
#include "engine/crypto/Guid.h"
#include "engine/device/Device.h"
#include "engine/net/NetService.h"

#include <cstdint>
#include <functional>

StatItem StatisticManager::SaveStatisticItem(engine::MonoBehaviour* caller, const std::string& playerId,
                                             const std::string& sdkVersion, bool correct,
                                             const Question& currentQuestion,
                                             const std::optional<std::vector<int>>& subquestionAnswers,
                                             const std::vector<float>& answerTimes, int attempts,
                                             const std::string& sessionId) {
    StatItem item;
    // The hash code of a new GUID, as a 32-bit number in decimal.
    item.id = std::to_string(static_cast<std::int32_t>(std::hash<std::string>{}(engine::crypto::Guid::NewV4())));
    size_t n = 0;
    if (subquestionAnswers) {
        for (size_t i = 0; i < subquestionAnswers->size(); ++i) {
            SubquestionStatItem sub;
            sub.qnum = static_cast<int>(i);
            sub.useranswer = (*subquestionAnswers)[i];
            sub.answer = i < currentQuestion.sqList.size() ? currentQuestion.sqList[i].answer : 0;
            sub.answertime = i < answerTimes.size() ? answerTimes[i] : 0.0f;
            item.subquestions.push_back(sub);
        }
        n = subquestionAnswers->size();
    }
    item.answertime = n < answerTimes.size() ? answerTimes[n] : 0.0f;
    item.attempts = attempts;
    item.game = Backend::TovanaGameName;
    item.answer = correct ? 1 : 0;
    item.date = DateExtension::UtcNow();
    item.playerId = playerId;
    item.mode = "practice";
    item.questionId = currentQuestion.id;
    if (const auto& held = PlayerManager::Instance().GetCurrentPlayer()) {
        item.subject = Subject::GetStringFromSubjectType(held->Subject);
        item.grade = held->Grade;
    }
    item.subtopicId = currentQuestion.subtopicId;
    item.hasBeenSaved = false;
    item.isDynamicTime = true;
    item.SDKVersion = sdkVersion;
    item.platform = engine::device::Device::GetOperatingSystem();
    item.sessionId = sessionId;
    Save(item, true);
    if (caller) caller->StartCoroutine(SendStatAndUpdateQuestions(item));
    return item;
}

engine::Sequence StatisticManager::SendStatAndUpdateQuestions(StatItem) { co_await engine::WaitForSeconds{1.0f}; }

engine::Sequence StatisticManager::DownloadSubtopicStatistic(std::optional<Player>) {
    co_await engine::WaitForSeconds{1.0f};
}

std::shared_ptr<engine::net::Request> StatisticManager::FetchPlayerStats(const std::string& playerID,
                                                                         const std::string& playerSubject) const {
    GetSubtopicStatisticDTO dto;
    dto.playerId = playerID;
    dto.subject = playerSubject;
    return ExecuteRequest(SetupManager::GetBaseUrl() + "stats/getstat", JsonHelper::ToHashtable(dto), "", true);
}

double StatisticManager::GetPercentage(Subject::SubjectType sub, const std::string& data) const {
    const auto table = LegacyAnswer::Table(data);
    StatisticSummaryDTO summary;
    summary.Init(table ? &*table : nullptr);
    float value = 0;
    for (const auto& [key, v] : summary.Subjects) {
        engine::Debug::Log("Key = " + key + ", Value = " + json_detail::ShortFloat(v).dump());
        if (sub == Subject::SubjectType::Programming && key == "progcorrect") value = v;
        if (sub == Subject::SubjectType::Math && key == "mathcorrect") value = v;
    }
    return static_cast<double>(value);
}

// --- the entry class

void StatisticInterface::CurrentSubjectPercentage(const Player& p, std::function<void(double)> callback,
                                                  std::function<void(const std::string&)> Error) {
    StartCoroutine(SubjectPercentage(p, std::move(callback), std::move(Error)));
}

engine::Sequence StatisticInterface::SubjectPercentage(Player p, std::function<void(double)> callback,
                                                       std::function<void(const std::string&)> Error) {
    auto request = StatisticManager::Instance().FetchPlayerStats(p.id, Subject::GetStringFromSubjectType(p.Subject));
    engine::WaitUntil done = engine::net::WaitForRequest(request);
    co_await done;
    if (!LegacyAnswer::Succeeded(*request)) {
        if (Error) Error(request->GetError());
        co_return;
    }
    if (callback) callback(StatisticManager::Instance().GetPercentage(p.Subject, request->GetText()));
}

engine::Sequence StatisticInterface::DownloadSubtopicStatistic(std::optional<Player> player) {
    engine::Sequence inner = StatisticManager::Instance().DownloadSubtopicStatistic(std::move(player));
    co_await inner;
}

std::vector<Operation> StatisticInterface::GetOperations(bool, const std::optional<Player>&) const { return {}; }
std::vector<Level> StatisticInterface::GetLevels(const std::string&, const std::optional<Player>&, bool, bool,
                                                 int) const {
    return {};
}
std::vector<LevelRange> StatisticInterface::GetLowerGradeLevels(int, const std::string&) const { return {}; }
std::vector<LevelRange> StatisticInterface::GetHigherGradeLevels(int, const std::string&, bool,
                                                                 const std::optional<Player>&) const {
    return {};
}
std::optional<Summary> StatisticInterface::GetSummary(const std::string&, int) const { return std::nullopt; }
std::optional<Summary> StatisticInterface::GetMathSummary(const std::string&, int) const { return std::nullopt; }
std::optional<Summary> StatisticInterface::GetSummaryFromHashtable(const Hashtable&, int, bool) const {
    return std::nullopt;
}
int StatisticInterface::GetLevelCountForOperation(const std::string&, int) const { return 1; }
