#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Sequence.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

// A teacher's classroom view inside the statistics screen: courses, then the students of the chosen course,
// a student's figures in the statistics panels, and an announcement to the course. It sends nothing: the
// classroom service hands it courses, students, a student's table and announcement results, which arrive
// only while the panel is open.
class TovanaGoogleClassroom : public engine::MonoBehaviour {
public:
    using Names = std::vector<std::pair<std::string, std::string>>;  // id -> name, in the service's order

    engine::Ref<engine::GameObject> rowTemplate;
    engine::Ref<engine::GameObject> ClassRoomPanel;
    engine::Ref<engine::GameObject> ClassroomsContent;
    engine::Ref<engine::GameObject> StudentsContent;
    engine::Ref<engine::GameObject> StudentProgressPanel;
    engine::Ref<engine::GameObject> AnnouncementPanel;
    engine::Ref<engine::GameObject> OpenGCButton;
    engine::Ref<engine::Button> ShareToGoogleButton;
    engine::Ref<engine::Toggle> StudentsToggle;
    engine::Ref<engine::Toggle> AnnounmentToggle;
    engine::Ref<engine::InputField> AnnouncementTitleText;
    engine::Ref<engine::InputField> AnnouncementBodyText;
    engine::Ref<engine::Text> AnnouncementStatus;
    engine::Ref<engine::GameObject> NoStudentsFoundText;
    engine::Ref<engine::GameObject> ClassroomWaitingIndicator;
    engine::Ref<engine::GameObject> StudentWaitingIndicator;
    engine::Ref<engine::GameObject> NoInternetConnectionPanel;
    Names _courses;
    std::string _selectedClassroomId;
    engine::Ref<engine::Toggle> _lastClickedClassroomToggle;

    // What the classroom service beside the panel is asked for; its answers come back through the receiving
    // operations. Unset, the panel waits.
    struct ServiceCalls {
        std::function<void()> courses;
        std::function<void(const std::string& courseId)> students;
        std::function<void(const std::string& studentId)> studentData;
        std::function<void(const std::string& courseId, const std::string& title, const std::string& text)> announce;
    } service;

    static void Reflect(engine::Reflector<TovanaGoogleClassroom>& r);

    void OpenGoogleClassroomPanel(bool playSound);
    void GoogleClassroomCoursesRecieved(const Names& courses);
    void GoogleClassroomStudentsRecieved(const Names& students);
    void GoogleClassroomStudentDataRecieved(const std::map<std::string, std::string>& table);
    void AnnouncementResponse(const std::optional<std::string>& result);
    void SelectClassroom(engine::Toggle* toggle, const std::string& classroomId, const std::string& classroomName);
    void SelectStudent(const std::string& studentId, const std::string& studentName);
    void ToogleStudentPanel(bool value);
    void ToogleAnnouncementPanel(bool value);
    void MakeAnnouncement();
    void CloseGoogleClassroomPanel();
    void CloseInternetConnectionWarning();
    static bool HasInternetConnection();

private:
    bool Open() const;
    void ClearRows(engine::GameObject* content);
    void SetControls(bool interactable, bool studentRows);
    engine::Toggle* AddRow(engine::GameObject* content, const std::string& id, const std::string& name);
    engine::Sequence HideStatusLater();
};
