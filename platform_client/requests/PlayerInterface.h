#pragma once
#include "platform_client/requests/PlayerManager.h"
#include "platform_client/transport/MonoInterface.h"

#include "engine/core/Sequence.h"

#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

// Entry class of the player service: each operation forwards to PlayerManager.
class PlayerInterface : public MonoInterface<PlayerInterface> {
public:
    using Request = PlayerManager::Request;
    static void Reflect(engine::Reflector<PlayerInterface>& r) { r.Base<engine::MonoBehaviour>(); }

    Request GetPlayerList(const std::string& Authorization) { return M().GetAllPlayers(Authorization); }
    Request GetCurrentSubtopic(const std::string& Authorization, const std::string& playerId) {
        return M().GetCurrentSubtopic(Authorization, playerId);
    }
    template <class T>
    Request CreatePlayer(const T& body, const std::string& Authorization) { return M().CreatePlayer(body, Authorization); }
    template <class T>
    Request UpdatePlayer(const T& body, const std::string& Authorization) { return M().UpdatePlayer(body, Authorization); }
    template <class T>
    Request ChangeSubject(const T& body, const std::string& Authorization) { return M().ChangeSubject(body, Authorization); }
    template <class T>
    Request ChangeSubtopic(const T& body, const std::string& Authorization) { return M().ChangeSubtopic(body, Authorization); }
    template <class T>
    Request PlayerInterestSave(const T& body, const std::string& Authorization) {
        return M().PlayerInterestSave(body, Authorization);
    }
    template <class T>
    Request PlayerLangChange(const T& body, const std::string& Authorization) {
        return M().PlayerLangChange(body, Authorization);
    }
    template <class T>
    Request PlayerQuestionFrequency(const T& body, const std::string& Authorization) {
        return M().PlayerQuestionFrequency(body, Authorization);
    }

    // Readers; each throws JsonReadError as its PlayerManager counterpart.
    void SaveCreatedPlayerData(const std::string& json, const std::function<void(const Player40&)>& callback) {
        M().SaveCreatedPlayerData(json, callback);
    }
    void CachedAllPlayersData(const std::string& json, const std::function<void(const AllPlayers&)>& callback) {
        M().CachedAllPlayers(json, callback);
    }
    void CachedCurrentSubtopic(const std::string& json, const std::function<void(const CurrentSubtopicID&)>& callback) {
        M().CachedCurrentSubtopic(json, callback);
    }
    void UpdateCurrentPlayerData(const std::string& json, const std::function<void(const Player40&)>& callback) {
        M().UpdateCurrPlayer(json, callback);
    }

    // --- the older road: the subtopic id list, the older player store and the subtopic step.
    using TextCallback = std::function<void(const std::string& text)>;
    // The detail is the older road's table of "www.text" and "www.error", or a text.
    using ErrorCallback = std::function<void(const std::string& message, const Hashtable& detail)>;
    // A newer SetPlayerSubtopic waits at most this many times this long for a connection.
    static constexpr int kMaxConnectionWaits = 10;
    static constexpr float kConnectionWaitSeconds = 6.0f;

    std::vector<Subtopic_ID> subtopic_ID;
    int _setPlayerSubThreadId = 0;
    static inline bool areSubtopicsSaved = false;
    bool moveToNextSubtopic = false;
    bool userExhaustedAllSubtopicID = false;
    int numberOfSubtopics = 0;

    // Downloads the subtopic id list of the grade, subject and language (the older progression GET) and keeps it
    // in the preference "allSubtopicsData", the file <data>/subtopic_id.json and subtopic_ID; then OnSuccess.
    // A failed request calls neither callback; a text that cannot be stored or read calls OnError(message).
    void FetchSubtopicsProgression(int grade, const std::string& subject, const std::string& language,
                                   TextCallback OnError, std::function<void()> OnSuccess);
    // A JSON array of subtopic ids (keys ignoring case); throws JsonReadError for other text. Sets the count.
    std::vector<Subtopic_ID> DeserializeSubtopicIDsFile(const std::string& data);
    std::vector<Subtopic_ID> DeserializeSubtopicIDsFileArray(const std::string& data);
    static bool isSubtopicIDsSaved() { return areSubtopicsSaved; }
    int NumbersOfSubtopic() const { return numberOfSubtopics; }
    void SetSubtopicIDAreExhausted(bool value) { userExhaustedAllSubtopicID = value; }
    bool AllSubtopicIDsAreExhausted() const { return userExhaustedAllSubtopicID; }
    bool HasToMoveNextSubtopic(bool value) { return moveToNextSubtopic = value; }
    bool MoveToNextSubtopic() const { return moveToNextSubtopic; }
    // Logs its marker line and calls back at once: there is nothing on the backend to clear.
    void ClearPlayerIDSAttachToPlayer(const std::optional<Player>& p, std::function<void()> callback);

    // The older store's record; none is ever put there by the system, so the readers answer their defaults
    // ("" or 0) with a log line, and the setters only log.
    std::optional<Player> GetPlayer() const { return M().GetCurrentPlayer(); }
    std::string GetPlayerName() const;
    int GetPlayerAvatarIndex() const;
    std::string GetPlayerAvatarName() const;
    int GetPlayerGrade() const;
    std::string GetPlayerId() const;
    void SetPlayerSubject(Subject::SubjectType subject);
    void SetPlayerGrade(int grade);
    void SetPlayerDeviceLanguage(const std::string& deviceLang);
    void SavePlayerData(int avatarIndex, const std::string& avatarName, const std::string& nickname, int grade,
                        Gender::GenderType gender, Subject::SubjectType subject, const std::string& deviceIdentifier,
                        const std::string& token, const std::string& sdkVersion, int level,
                        const std::string& defaultsubtopicId);
    std::optional<Subtopic> GetPlayerSubtopic() const;  // no subtopic
    int GetCurrentSubtopicQuestionsCount() const { return 0; }
    std::optional<std::vector<Player>> GetUsersPlayers() const { return std::nullopt; }

    // The older subtopic step (the caller starts it): while offline it waits up to kMaxConnectionWaits times
    // kConnectionWaitSeconds; a newer call makes a waiting one end without a callback. Then it sends the
    // older player update of the held player; without one there is nothing to update and it ends.
    engine::Sequence SetPlayerSubtopic(std::string subtopicId, std::string deviceIdentifier, std::string token,
                                       Subject::SubjectType subject, std::string sdkVersion,
                                       std::string deviceLanguage, TextCallback OnInfo, ErrorCallback OnError);

    // --- the older profile requests
    // Update mode of RegisterPlayer with these values; the sequence ends when it has.
    engine::Sequence UpdatePlayer(bool maleToggle, std::string sdkVersion, bool femaleToggle, std::string nickname,
                                  int grade, int avatarIndex, std::string avatarName, std::string deviceIdentifier,
                                  std::string token, Subject::SubjectType subject, std::string deviceLanguage,
                                  TextCallback OnInfo, ErrorCallback OnError, std::function<void()> RegisterPlayerSuccess,
                                  std::function<void()> OnFinishedDownloadingAndSavingSubtopics);
    // Creates ("user/addplayer") or, in update mode, updates ("user/updateplayer") the player of the account in
    // "tovana_userId". A nickname that is empty or a grade outside 0 to 5 is refused through OnInfo. Update mode
    // without a held older player reports OnError, as there is no record to send.
    engine::Sequence RegisterPlayer(bool updatePlayer, std::string sdkVersion, bool maleToggle, bool femaleToggle,
                                    std::string nickname, int grade, int avatarIndex, std::string avatarName,
                                    std::string deviceIdentifier, std::string token, Subject::SubjectType subject,
                                    std::string deviceLanguage, TextCallback OnInfo, ErrorCallback OnError,
                                    std::function<void()> RegisterPlayerSuccess,
                                    std::function<void()> OnFinishedDownloadingAndSavingSubtopics);
    // Keeps the id in "tovana_playerId", calls OnLoginWithNewPlayer and ends a frame later.
    engine::Sequence LoginWithPlayer(std::string id, std::string deviceLanguage, TextCallback OnInfo,
                                     ErrorCallback OnError, std::function<void()> OnLoginWithNewPlayer,
                                     std::function<void()> OnFinishedDownloadingAndSavingSubtopics);
    void GetSelectedPlayerData(const std::string& userId, TextCallback callback, TextCallback onError);
    engine::Sequence GetPlayerData(std::string userId, TextCallback callback, TextCallback onError);

    ~PlayerInterface() override;

protected:
    void OnDestroy() override;

private:
    static PlayerManager& M() { return PlayerManager::Instance(); }
    engine::Sequence SubtopicDownload(int grade, std::string subject, std::string language, TextCallback OnError,
                                      std::function<void()> OnSuccess);
    std::thread saveThread_;  // the subtopic step's question store, which only logs
};
