#pragma once
#include "platform_client/transport/AManager.h"

#include <memory>
#include <string>

// Builder of the classroom service: four POSTs of the older action road (P = SetupManager::GetBaseUrl()), each
// started and handed to the caller, who waits for it and reads its text.
class GoogleClassroomManager : public AManager<GoogleClassroomManager> {
public:
    using Request = std::shared_ptr<engine::net::Request>;
    Request GetGoogleClassroomCourses(const std::string& deviceId, const std::string& userId) const;
    Request GetGoogleClassroomStudents(const std::string& deviceId, const std::string& courseId,
                                       const std::string& userId) const;
    // The student's id goes as "playerId".
    Request GetGoogleClassroomStudentStats(const std::string& studentId) const;
    // "Title" and "Text" begin with capitals.
    Request MakeGoogleClassroomAnnouncement(const std::string& deviceId, const std::string& courseId,
                                            const std::string& title, const std::string& text,
                                            const std::string& userId) const;
};
