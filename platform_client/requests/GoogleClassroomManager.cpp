#include "platform_client/requests/GoogleClassroomManager.h"

#include "platform_client/requests/SetupManager.h"

namespace {
std::string P(const std::string& action) { return SetupManager::GetBaseUrl() + action; }
}  // namespace

GoogleClassroomManager::Request GoogleClassroomManager::GetGoogleClassroomCourses(const std::string& deviceId,
                                                                                const std::string& userId) const {
    Hashtable body = Hashtable::object();
    body["deviceId"] = deviceId;
    body["userId"] = userId;
    return ExecuteRequest(P("google/getcourses"), body, "", true);
}

GoogleClassroomManager::Request GoogleClassroomManager::GetGoogleClassroomStudents(const std::string& deviceId,
                                                                                 const std::string& courseId,
                                                                                 const std::string& userId) const {
    Hashtable body = Hashtable::object();
    body["deviceId"] = deviceId;
    body["userId"] = userId;
    body["courseId"] = courseId;
    return ExecuteRequest(P("google/getstudents"), body, "", true);
}

GoogleClassroomManager::Request GoogleClassroomManager::GetGoogleClassroomStudentStats(const std::string& studentId) const {
    Hashtable body = Hashtable::object();
    body["playerId"] = studentId;
    return ExecuteRequest(P("google/getstat"), body, "", true);
}

GoogleClassroomManager::Request GoogleClassroomManager::MakeGoogleClassroomAnnouncement(const std::string& deviceId,
                                                                                      const std::string& courseId,
                                                                                      const std::string& title,
                                                                                      const std::string& text,
                                                                                      const std::string& userId) const {
    Hashtable body = Hashtable::object();
    body["deviceId"] = deviceId;
    body["userId"] = userId;
    body["courseId"] = courseId;
    body["Title"] = title;
    body["Text"] = text;
    return ExecuteRequest(P("google/makeannouncement"), body, "", true);
}
