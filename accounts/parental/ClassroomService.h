#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Sequence.h"
#include "engine/net/Request.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <optional>
#include <string>

class TovanaGoogleClassroom;

// The classroom service behind the classroom panel on the same object: it asks the backend's classroom
// actions for the signed-in teacher's courses when the panel opens, for a course's students when one is
// chosen, for a student's figures and to post an announcement, and hands each answer to the panel. Only the
// answer to the newest question of each kind is handed on; an unreachable backend shows the panel's
// no-connection warning.
class ClassroomService : public engine::MonoBehaviour {
public:
    static void Reflect(engine::Reflector<ClassroomService>& r) { r.Base<engine::MonoBehaviour>(); }

    void AskCourses();
    void AskStudents(const std::string& courseId);
    void AskStudentData(const std::string& studentId);
    void Announce(const std::string& courseId, const std::string& title, const std::string& text);

protected:
    void Awake() override;

private:
    using Request = std::shared_ptr<engine::net::Request>;
    using Answer = std::function<void(TovanaGoogleClassroom&, const std::optional<nlohmann::json>&)>;
    // Waits for the request; hands its JSON object (or none, for a failed request) to `then` while `ticket`
    // is still the newest of its kind.
    engine::Sequence Await(Request request, int* latest, int ticket, Answer then);
    void Ask(Request request, int* latest, Answer then);

    engine::Ref<TovanaGoogleClassroom> panel_;
    int courses_ = 0, students_ = 0, studentData_ = 0, announcements_ = 0;
};
