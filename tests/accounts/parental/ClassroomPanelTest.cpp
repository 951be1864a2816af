// The teacher's classroom panel: what it asks its service for, which answers it takes, the kept course list,
// the single course chosen at once, and the announcement status that goes 3 s after it came.
#include "accounts/RegisterAccountsComponents.h"
#include "accounts/parental/TovanaGoogleClassroom.h"

#include "platform_client/RegisterPlatformClientComponents.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/testing/TestRuntime.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UiComponents.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Drives the classroom panel with a service that answers nothing by itself. Each request the panel
// makes is written to a list as text, and the test then hands over the answer by calling the
// panel's receiving methods, so it decides when and in which state an answer arrives. Checks
// compare the request list in order, the rows built under the two lists, and which objects are
// visible. The panel keeps the courses between openings, and a chosen course leads to students, a
// student to the figures that close the panel.
class Classroom : public ::testing::Test {
protected:
    // The static state is cleared and the component types are registered before anything is added
    // to the scene. The panel component comes last, because its references are taken from objects
    // that must exist by then.
    void SetUp() override {
        ResetPlatformClientStatics();
        ResetAccountsStatics();
        engine::RegisterUiComponents(rt.GetRuntime().Types());
        RegisterAccountsComponents(rt.GetRuntime().Types());
        auto s = rt.Scene();
        // As in the scene: the lists let every row be off, so a list shown with rows in it chooses none.
        s.Add<engine::ToggleGroup>("Stats/Panel/Courses", [](engine::ToggleGroup& g) { g.SetAllowSwitchOff(true); });
        s.Add<engine::ToggleGroup>("Stats/Panel/Students/List", [](engine::ToggleGroup& g) { g.SetAllowSwitchOff(true); });
        // The one row template serves both lists, courses and students. It sits under a parent
        // that is switched off below, so the template itself is never visible.
        s.Add<engine::Toggle>("Stats/Panel/Templates/Row");
        s.Add<engine::Text>("Stats/Panel/Templates/Row/Label");
        s.Add<engine::Toggle>("Stats/Panel/Tabs/Students");
        s.Add<engine::Toggle>("Stats/Panel/Tabs/Announcement");
        s.Add<engine::Button>("Stats/Panel/Announcement/Share");
        s.Add<engine::InputField>("Stats/Panel/Announcement/Title");
        s.Add<engine::InputField>("Stats/Panel/Announcement/Body");
        s.Add<engine::Text>("Stats/Panel/Announcement/Status");
        for (const char* path : {"Stats/Panel/Open", "Stats/Panel/NoStudents", "Stats/Panel/WaitCourses",
                                 "Stats/Panel/WaitStudents", "Stats/Panel/NoInternet"})
            s.Object(path);
        s.Object("Stats/Panel/Templates")->SetActive(false);
        // The panel starts hidden, so whatever a test sees in it was shown by
        // OpenGoogleClassroomPanel.
        s.Object("Stats/Panel")->SetActive(false);
        panel = s.Add<TovanaGoogleClassroom>("Stats", [&](TovanaGoogleClassroom& c) {
            auto go = [&](const char* path) { return engine::Ref<engine::GameObject>(s.Object(path)); };
            c.rowTemplate = go("Stats/Panel/Templates/Row");
            c.ClassRoomPanel = go("Stats/Panel");
            c.ClassroomsContent = go("Stats/Panel/Courses");
            c.StudentsContent = go("Stats/Panel/Students/List");
            c.StudentProgressPanel = go("Stats/Panel/Students");
            c.AnnouncementPanel = go("Stats/Panel/Announcement");
            c.OpenGCButton = go("Stats/Panel/Open");
            c.NoStudentsFoundText = go("Stats/Panel/NoStudents");
            c.ClassroomWaitingIndicator = go("Stats/Panel/WaitCourses");
            c.StudentWaitingIndicator = go("Stats/Panel/WaitStudents");
            c.NoInternetConnectionPanel = go("Stats/Panel/NoInternet");
            c.ShareToGoogleButton = engine::Ref<engine::Button>(s.Object("Stats/Panel/Announcement/Share")->GetComponent<engine::Button>());
            c.StudentsToggle = engine::Ref<engine::Toggle>(s.Object("Stats/Panel/Tabs/Students")->GetComponent<engine::Toggle>());
            c.AnnounmentToggle = engine::Ref<engine::Toggle>(s.Object("Stats/Panel/Tabs/Announcement")->GetComponent<engine::Toggle>());
            c.AnnouncementTitleText = engine::Ref<engine::InputField>(s.Object("Stats/Panel/Announcement/Title")->GetComponent<engine::InputField>());
            c.AnnouncementBodyText = engine::Ref<engine::InputField>(s.Object("Stats/Panel/Announcement/Body")->GetComponent<engine::InputField>());
            c.AnnouncementStatus = engine::Ref<engine::Text>(s.Object("Stats/Panel/Announcement/Status")->GetComponent<engine::Text>());
            // The service callbacks just record what was asked, with the id and texts in the
            // entry. "students c1" therefore proves both the kind of request and the course it was
            // for.
            c.service.courses = [this] { asked.push_back("courses"); };
            c.service.students = [this](const std::string& id) { asked.push_back("students " + id); };
            c.service.studentData = [this](const std::string& id) { asked.push_back("student " + id); };
            c.service.announce = [this](const std::string& id, const std::string& title, const std::string& text) {
                asked.push_back("announce " + id + " " + title + "/" + text);
            };
        });
        rt.Frame();
    }
    // Statics outlive the fixture, so they are cleared here as well and the next test in the
    // process does not meet them.
    void TearDown() override {
        ResetAccountsStatics();
        ResetPlatformClientStatics();
    }

    // Asks the hierarchy, so an object counts as shown only when all its parents are on too.
    // Closing the panel hides everything in it by this measure.
    bool Shown(const char* path) { return rt.Scene().Object(path)->IsActiveInHierarchy(); }
    // The rows under a list once the frame's destroyed ones are gone.
    std::vector<std::string> Rows(const char* content) {
        // Rows are named by id and not by label, and are returned in child order, so a comparison
        // also checks the order of the list.
        std::vector<std::string> names;
        engine::Transform* t = rt.Scene().Object(content)->GetTransform();
        for (int i = 0; i < t->GetChildCount(); ++i) names.push_back(t->GetChild(i)->GetGameObject()->GetName());
        return names;
    }
    // Gives null when no row has that id. The tests use the result directly, so they must call it
    // only for rows that were built.
    engine::Toggle* Row(const char* content, const std::string& id) {
        engine::Transform* t = rt.Scene().Object(content)->GetTransform()->Find(id);
        return t ? t->GetGameObject()->GetComponent<engine::Toggle>() : nullptr;
    }

    engine::testing::TestRuntime rt;
    TovanaGoogleClassroom* panel = nullptr;
    std::vector<std::string> asked;
    // Two courses are the smallest list from which the panel does not choose by itself.
    const TovanaGoogleClassroom::Names two{{"c1", "Class 1"}, {"c2", "Class 2"}};
};

// The list is fetched once. On reopening, the kept courses are listed with no waiting sign and no
// second request, and the rows must not be doubled, which is why the full list is compared again.
TEST_F(Classroom, TheFirstCourseListIsKeptAndListedAtOnceOnReopening) {
    panel->OpenGoogleClassroomPanel(false);
    EXPECT_TRUE(Shown("Stats/Panel/WaitCourses"));
    EXPECT_EQ(asked, std::vector<std::string>{"courses"});
    panel->GoogleClassroomCoursesRecieved(two);
    // Lets the frame end before children are counted, so that rows being replaced are no longer
    // among them.
    rt.Frame();
    EXPECT_EQ(Rows("Stats/Panel/Courses"), (std::vector<std::string>{"c1", "c2"}));
    EXPECT_FALSE(Shown("Stats/Panel/WaitCourses"));
    EXPECT_EQ(asked.size(), 1u);  // two courses wait for a tap
    panel->CloseGoogleClassroomPanel();
    EXPECT_FALSE(Shown("Stats/Panel"));

    panel->OpenGoogleClassroomPanel(false);
    rt.Frame();
    EXPECT_FALSE(Shown("Stats/Panel/WaitCourses"));
    EXPECT_EQ(Rows("Stats/Panel/Courses"), (std::vector<std::string>{"c1", "c2"}));
    EXPECT_EQ(asked.size(), 1u);  // nothing asked again
}

// Both answers arrive before the panel was ever opened and are dropped. The opening that follows
// has to ask for the courses itself and show the waiting sign, just as if nothing had come.
TEST_F(Classroom, AnswersWhileTheCourseListIsHiddenAreNotKept) {
    panel->GoogleClassroomCoursesRecieved(two);
    panel->GoogleClassroomStudentsRecieved({{"s1", "Ada"}});
    EXPECT_TRUE(panel->_courses.empty());
    panel->OpenGoogleClassroomPanel(false);
    EXPECT_TRUE(Shown("Stats/Panel/WaitCourses"));
    EXPECT_TRUE(Rows("Stats/Panel/Courses").empty());
    EXPECT_EQ(asked, std::vector<std::string>{"courses"});
}

// One course leaves nothing to choose, so its students are asked for within the same call that
// delivers the course. No frame and no tap lies between.
TEST_F(Classroom, ASingleCourseIsChosenAtOnceAndItsStudentsAskedForOnce) {
    panel->OpenGoogleClassroomPanel(false);
    panel->GoogleClassroomCoursesRecieved({{"c1", "Class 1"}});
    EXPECT_EQ(asked, (std::vector<std::string>{"courses", "students c1"}));
    EXPECT_TRUE(Shown("Stats/Panel/WaitStudents"));
    EXPECT_EQ(panel->_selectedClassroomId, "c1");
    panel->SelectClassroom(Row("Stats/Panel/Courses", "c1"), "c1", "Class 1");  // the chosen course again
    EXPECT_EQ(asked.size(), 2u);

    // An empty list is an answer and not a wait: the waiting sign goes and the text for no
    // students appears. The course still counts as chosen, so an announcement can be shared with
    // it.
    panel->GoogleClassroomStudentsRecieved({});
    EXPECT_TRUE(Shown("Stats/Panel/NoStudents"));
    EXPECT_FALSE(Shown("Stats/Panel/WaitStudents"));
    EXPECT_TRUE(Shown("Stats/Panel/Tabs/Students"));
    EXPECT_TRUE(panel->ShareToGoogleButton->IsInteractable());
}

// Follows the long way with several courses: course, students, one student, figures.
TEST_F(Classroom, ChoosingAnotherCourseAsksForItsStudentsAndAStudentForTheFigures) {
    panel->OpenGoogleClassroomPanel(false);
    panel->GoogleClassroomCoursesRecieved(two);
    // Switching the toggle stands for the tap. The second course is used so that a panel that
    // simply took the first would be noticed.
    Row("Stats/Panel/Courses", "c2")->SetIsOn(true);
    panel->GoogleClassroomStudentsRecieved({{"s1", "Ada"}, {"s2", "Ben"}});
    rt.Frame();
    EXPECT_EQ(Rows("Stats/Panel/Students/List"), (std::vector<std::string>{"s1", "s2"}));
    EXPECT_FALSE(Shown("Stats/Panel/NoStudents"));
    Row("Stats/Panel/Students/List", "s2")->SetIsOn(true);
    // The full list shows that nothing was ever asked for c1, the course not chosen.
    EXPECT_EQ(asked, (std::vector<std::string>{"courses", "students c2", "student s2"}));
    EXPECT_FALSE(Row("Stats/Panel/Courses", "c1")->IsInteractable());  // waiting for the figures
    // The figures are the end of the visit, so their arrival closes the whole panel and not just
    // the waiting state.
    panel->GoogleClassroomStudentDataRecieved({{"grade", "2"}});
    EXPECT_FALSE(Shown("Stats/Panel"));
}

// The course has no students here, and announcing works all the same.
TEST_F(Classroom, TheAnnouncementStatusGoesThreeSecondsAfterItCame) {
    panel->OpenGoogleClassroomPanel(false);
    panel->GoogleClassroomCoursesRecieved({{"c1", "Class 1"}});
    panel->GoogleClassroomStudentsRecieved({});
    panel->ToogleAnnouncementPanel(true);
    panel->AnnouncementTitleText->SetText("Trip");
    panel->AnnouncementBodyText->SetText("Bring a hat");
    panel->MakeAnnouncement();
    EXPECT_EQ(asked.back(), "announce c1 Trip/Bring a hat");
    // The button stays off from the request to the answer, so one announcement cannot be sent
    // twice meanwhile.
    EXPECT_FALSE(panel->ShareToGoogleButton->IsInteractable());
    // An answer with a value means posted, an empty optional means failed. Both are handed over
    // without a new request, and both clear the title and free the button.
    for (const auto& [result, status] : {std::pair{std::optional<std::string>("posted"), "Announcement Posted"},
                                         std::pair{std::optional<std::string>(), "Announcement Failed"}}) {
        panel->AnnouncementResponse(result);
        EXPECT_EQ(panel->AnnouncementStatus->GetText(), status);
        EXPECT_TRUE(Shown("Stats/Panel/Announcement/Status"));
        EXPECT_EQ(panel->AnnouncementTitleText->GetText(), "");
        EXPECT_TRUE(panel->ShareToGoogleButton->IsInteractable());
        // The two steps lie on either side of the limit: at 2.9 s the status is still there, at
        // 3.1 s it is gone. The second answer comes after that, so its own 3 s are measured from
        // the start.
        rt.Step(2.9f);
        EXPECT_TRUE(Shown("Stats/Panel/Announcement/Status"));
        rt.Step(0.2f);
        EXPECT_FALSE(Shown("Stats/Panel/Announcement/Status"));
    }
}

}  // namespace
