/*
 * Gives fixed answers to the older client calls: no player, empty lists, and at most one message
 * through a callback the caller passed. Nothing is stored or sent, so the calls may come in any
 * order. Both sequences finish without waiting for anything.
 */
#include "accounts/seams/LegacyClientSeam.h"

std::optional<Player> LegacyClientSeam::GetPlayer() { return std::nullopt; }

engine::Sequence LegacyClientSeam::SetPlayerSubtopic(std::string subtopicId, std::string, std::string,
                                                     Subject::SubjectType, std::string, std::string, Text onInfo,
                                                     Text onError) {
    // An empty id belongs to onError alone: when that callback is missing, nothing is reported,
    // and onInfo does not take its place.
    if (subtopicId.empty()) {
        if (onError) onError("No subtopic id to set");
    } else if (onInfo) {
        onInfo("The older subtopic update is not available");
    }
    co_return;
}

void LegacyClientSeam::SignupUpdate(const std::string& email, const std::string& password, const std::string&, bool,
                                    Text onInfo, Text, std::function<void()>) {
    // Both outcomes below report through onInfo, so without it there is nothing left to do. The
    // success callback is never run, so a caller must not wait for it.
    if (!onInfo) return;
    if (email.empty() || password.empty()) onInfo("Please enter an e-mail address and a password.");
    else onInfo("Signing up here is not available.");
}

std::vector<Operation> LegacyClientSeam::GetOperations(bool, const std::optional<Player>&) { return {}; }
std::vector<Level> LegacyClientSeam::GetLevels(const std::string&, const std::optional<Player>&, bool, bool, int) {
    return {};
}
std::vector<LevelRange> LegacyClientSeam::GetLowerGradeLevels(int, const std::string&) { return {}; }
std::vector<LevelRange> LegacyClientSeam::GetHigherGradeLevels(int, const std::string&, bool,
                                                               const std::optional<Player>&) {
    return {};
}
void LegacyClientSeam::MarkAllQuestionsBeforeLevelAsSeen(int, int, const std::optional<Player>&) {}
engine::Sequence LegacyClientSeam::DownloadSubtopicStatistic(std::optional<Player>) { co_return; }
