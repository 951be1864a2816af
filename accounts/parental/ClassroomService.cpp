/*
 * Turns the classroom panel's questions into backend requests and the JSON replies into plain
 * values for the panel. On waking it installs callbacks on the panel component, and each one leads
 * to a method that builds a request and passes it on with a counter and a converter. One shared
 * path numbers the request, waits for it in a coroutine, drops it if a newer one of its kind has
 * been sent, and otherwise runs the converter. Whether the panel is still open is left to the
 * panel's receiving methods.
 */
#include "accounts/parental/ClassroomService.h"

#include "accounts/parental/TovanaGoogleClassroom.h"
#include "platform_client/account/ITovanaSetupController.h"
#include "accounts/AccountFlow.h"

#include "platform_client/facade/TovanaDLLManager.h"
#include "platform_client/requests/GoogleClassroomManager.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/net/NetService.h"

using nlohmann::json;

namespace {

// Gives "0" when there is no facade.
std::string UserId() {
    TovanaDLLManager* facade = TovanaDLLManager::GetInstance();
    return std::to_string(facade ? facade->GetUserID() : 0);
}

// id -> name pairs of a list of {"id", "name"} objects, in the list's order.
TovanaGoogleClassroom::Names Names(const json& list) {
    // An entry needs a string id to be kept, while a missing or non-string name becomes empty:
    // {"id": "7"} gives ("7", ""), and {"id": 7} is skipped.
    TovanaGoogleClassroom::Names names;
    if (!list.is_array()) return names;
    for (const json& entry : list)
        if (entry.is_object() && entry.value("id", json()).is_string())
            names.emplace_back(entry["id"].get<std::string>(), entry.value("name", json()).is_string()
                                                                   ? entry["name"].get<std::string>()
                                                                   : std::string());
    return names;
}

}  // namespace

void ClassroomService::Awake() {
    TovanaGoogleClassroom* panel = GetComponent<TovanaGoogleClassroom>();
    if (!panel) return;
    panel_ = engine::Ref<TovanaGoogleClassroom>(panel);
    // The callbacks are stored in the panel, so they hold a reference to the service and test it
    // on each call instead of keeping a raw pointer.
    engine::Ref<ClassroomService> self(this);
    panel->service.courses = [self] {
        if (auto* s = self.Get()) s->AskCourses();
    };
    panel->service.students = [self](const std::string& id) {
        if (auto* s = self.Get()) s->AskStudents(id);
    };
    panel->service.studentData = [self](const std::string& id) {
        if (auto* s = self.Get()) s->AskStudentData(id);
    };
    panel->service.announce = [self](const std::string& id, const std::string& title, const std::string& text) {
        if (auto* s = self.Get()) s->Announce(id, title, text);
    };
}

void ClassroomService::AskCourses() {
    Ask(GoogleClassroomManager::Instance().GetGoogleClassroomCourses(AccountFlow::Root().DeviceId(), UserId()), &courses_,
        [](TovanaGoogleClassroom& panel, const std::optional<json>& answer) {
            // A reply without "courses" yields null, which becomes an empty list, so the panel
            // still gets its answer.
            if (answer) panel.GoogleClassroomCoursesRecieved(Names(answer->value("courses", json())));
        });
}

void ClassroomService::AskStudents(const std::string& courseId) {
    Ask(GoogleClassroomManager::Instance().GetGoogleClassroomStudents(AccountFlow::Root().DeviceId(), courseId, UserId()),
        &students_, [](TovanaGoogleClassroom& panel, const std::optional<json>& answer) {
            if (answer) panel.GoogleClassroomStudentsRecieved(Names(answer->value("students", json())));
        });
}

void ClassroomService::AskStudentData(const std::string& studentId) {
    Ask(GoogleClassroomManager::Instance().GetGoogleClassroomStudentStats(studentId), &studentData_,
        [](TovanaGoogleClassroom& panel, const std::optional<json>& answer) {
            if (!answer) return;
            std::map<std::string, std::string> table;
            // Strings are taken as they are and other values as their JSON text, so {"a": "x",
            // "b": 3} gives "x" and "3". Stats that are not an object leave the table empty, and
            // the panel is still called.
            const json stats = answer->value("stats", json::object());
            if (stats.is_object())
                for (const auto& [key, value] : stats.items()) table[key] = value.is_string() ? value.get<std::string>() : value.dump();
            panel.GoogleClassroomStudentDataRecieved(table);
        });
}

void ClassroomService::Announce(const std::string& courseId, const std::string& title, const std::string& text) {
    Ask(GoogleClassroomManager::Instance().MakeGoogleClassroomAnnouncement(AccountFlow::Root().DeviceId(), courseId, title, text,
                                                                          UserId()),
        &announcements_, [](TovanaGoogleClassroom& panel, const std::optional<json>& answer) {
            // A refused announcement is answered too, so the teacher sees it failed.
            std::optional<std::string> result;
            if (answer) result = answer->value("status", json()).is_string() ? (*answer)["status"].get<std::string>() : "posted";
            panel.AnnouncementResponse(result);
        });
}

void ClassroomService::Ask(Request request, int* latest, Answer then) {
    // Returning before the counter moves leaves an earlier request of the same kind as the newest.
    if (!request) return;
    // The increment both stores the new number and hands it over as the ticket. With the counter
    // at 4, this request gets 5, and a pending request with ticket 4 is dropped when it finishes.
    StartCoroutine(Await(std::move(request), latest, ++*latest, std::move(then)));
}

engine::Sequence ClassroomService::Await(Request request, int* latest, int ticket, Answer then) {
    co_await engine::net::WaitForRequest(request);
    // Tested before the reply is looked at, so an overtaken request neither logs an error nor
    // raises the warning.
    if (ticket != *latest) co_return;
    TovanaGoogleClassroom* panel = panel_.Get();
    if (!panel) co_return;
    const long status = request->GetResponseCode();
    std::optional<json> answer;
    if (status == 200) {
        // The last argument turns off exceptions: malformed text gives a discarded value, which is
        // not an object and so counts as a failed request.
        json body = json::parse(request->GetText(), nullptr, false);
        if (body.is_object()) answer = std::move(body);
    }
    if (!answer) {
        engine::Debug::LogError("Classroom request failed: " +
                                (status ? "HTTP " + std::to_string(status) + " " + request->GetText() : request->GetError()));
        // Status 0 is treated as no HTTP reply at all. A reply such as 500 is logged without
        // raising the warning.
        if (status == 0)
            if (engine::GameObject* warning = panel->NoInternetConnectionPanel.Get()) warning->SetActive(true);
    }
    // Runs after a failure too, with an empty answer, and leaves it to the converter what to tell
    // the panel.
    then(*panel, answer);
}
