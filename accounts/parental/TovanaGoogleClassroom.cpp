/*
 * Leads a teacher's panel from courses to a course's students, and on to one student's figures or
 * an announcement. Each step asks through a callback in `service` after locking controls or
 * showing a waiting mark, and a receiving method fills the panel when the answer comes, or returns
 * at once if the panel has been closed. The first non-empty course list is kept and reused on
 * later openings, while students are requested again when a course is chosen. Both receiving a
 * student's figures and closing the panel update the statistics panels, the latter with the
 * player's own grade.
 */
#include "accounts/parental/TovanaGoogleClassroom.h"

#include "accounts/api/IStatisticsForAccounts.h"
#include "platform_client/requests/PlayerInterface.h"

#include "platform_client/facade/TovanaDLLManager.h"

#include "engine/core/Application.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"

void TovanaGoogleClassroom::Reflect(engine::Reflector<TovanaGoogleClassroom>& r) {
    r.Base<engine::MonoBehaviour>();
    r.Field("rowTemplate", &TovanaGoogleClassroom::rowTemplate);
    r.Field("ClassRoomPanel", &TovanaGoogleClassroom::ClassRoomPanel);
    r.Field("ClassroomsContent", &TovanaGoogleClassroom::ClassroomsContent);
    r.Field("StudentsContent", &TovanaGoogleClassroom::StudentsContent);
    r.Field("StudentProgressPanel", &TovanaGoogleClassroom::StudentProgressPanel);
    r.Field("AnnouncementPanel", &TovanaGoogleClassroom::AnnouncementPanel);
    r.Field("OpenGCButton", &TovanaGoogleClassroom::OpenGCButton);
    r.Field("ShareToGoogleButton", &TovanaGoogleClassroom::ShareToGoogleButton);
    r.Field("StudentsToggle", &TovanaGoogleClassroom::StudentsToggle);
    r.Field("AnnounmentToggle", &TovanaGoogleClassroom::AnnounmentToggle);
    r.Field("AnnouncementTitleText", &TovanaGoogleClassroom::AnnouncementTitleText);
    r.Field("AnnouncementBodyText", &TovanaGoogleClassroom::AnnouncementBodyText);
    r.Field("AnnouncementStatus", &TovanaGoogleClassroom::AnnouncementStatus);
    r.Field("NoStudentsFoundText", &TovanaGoogleClassroom::NoStudentsFoundText);
    r.Field("ClassroomWaitingIndicator", &TovanaGoogleClassroom::ClassroomWaitingIndicator);
    r.Field("StudentWaitingIndicator", &TovanaGoogleClassroom::StudentWaitingIndicator);
    r.Field("NoInternetConnectionPanel", &TovanaGoogleClassroom::NoInternetConnectionPanel);
    r.Method("OpenGoogleClassroomPanel", &TovanaGoogleClassroom::OpenGoogleClassroomPanel);
    r.Method("ToogleStudentPanel", &TovanaGoogleClassroom::ToogleStudentPanel);
    r.Method("ToogleAnnouncementPanel", &TovanaGoogleClassroom::ToogleAnnouncementPanel);
    r.Method("MakeAnnouncement", &TovanaGoogleClassroom::MakeAnnouncement);
    r.Method("CloseGoogleClassroomPanel", &TovanaGoogleClassroom::CloseGoogleClassroomPanel);
    r.Method("CloseInternetConnectionWarning", &TovanaGoogleClassroom::CloseInternetConnectionWarning);
}

namespace {
// An unassigned reference is skipped, so callers need no checks of their own.
void Show(const engine::Ref<engine::GameObject>& go, bool shown) {
    if (engine::GameObject* g = go.Get()) g->SetActive(shown);
}
}  // namespace

// Reads the panel's own active flag, so a hidden parent does not count as closed.
bool TovanaGoogleClassroom::Open() const { return ClassRoomPanel && ClassRoomPanel->IsActiveSelf(); }

void TovanaGoogleClassroom::ClearRows(engine::GameObject* content) {
    if (!content) return;
    engine::Transform* t = content->GetTransform();
    // Goes from the last child to the first, so a removal cannot shift the children still to be
    // visited.
    for (int i = t->GetChildCount() - 1; i >= 0; --i) engine::Destroy(t->GetChild(i)->GetGameObject());
}

void TovanaGoogleClassroom::SetControls(bool interactable, bool studentRows) {
    if (engine::Button* b = ShareToGoogleButton.Get()) b->SetInteractable(interactable);
    for (auto* f : {AnnouncementTitleText.Get(), AnnouncementBodyText.Get()})
        if (f) f->SetInteractable(interactable);
    for (auto* t : {StudentsToggle.Get(), AnnounmentToggle.Get()})
        if (t) t->SetInteractable(interactable);
    // Without studentRows the second entry is null and is skipped, so the course rows change and
    // the student rows keep their state.
    for (engine::GameObject* content : {ClassroomsContent.Get(), studentRows ? StudentsContent.Get() : nullptr}) {
        if (!content) continue;
        for (engine::Toggle* t : content->GetComponentsInChildren<engine::Toggle>(true)) t->SetInteractable(interactable);
    }
}

engine::Toggle* TovanaGoogleClassroom::AddRow(engine::GameObject* content, const std::string& id, const std::string& name) {
    engine::GameObject* original = rowTemplate.Get();
    if (!original || !content) return nullptr;
    engine::GameObject* row = engine::Instantiate(original, content->GetTransform());
    row->SetActive(true);
    // The object's name carries the id: the listener on a course row reads it back from there.
    row->SetName(id);
    if (engine::Text* t = row->GetComponentInChildren<engine::Text>(true)) t->SetText(name);
    engine::Toggle* toggle = row->GetComponentInChildren<engine::Toggle>(true);
    // The group is taken from the content object, so course rows and student rows each use the
    // group of their own list.
    if (toggle) toggle->SetGroup(content->GetComponent<engine::ToggleGroup>());
    return toggle;
}

void TovanaGoogleClassroom::OpenGoogleClassroomPanel(bool) {
    ClearRows(ClassroomsContent.Get());
    ClearRows(StudentsContent.Get());
    if (engine::Button* b = ShareToGoogleButton.Get()) b->SetInteractable(false);
    for (auto* f : {AnnouncementTitleText.Get(), AnnouncementBodyText.Get()})
        if (f) f->SetInteractable(false);
    for (auto* t : {StudentsToggle.Get(), AnnounmentToggle.Get()}) {
        if (!t) continue;
        t->SetInteractable(false);
        // The two view toggles stay hidden until a student list arrives, since before that there
        // is no course to switch views for.
        t->GetGameObject()->SetActive(false);
    }
    Show(StudentProgressPanel, false);
    Show(AnnouncementPanel, false);
    Show(OpenGCButton, true);
    Show(ClassRoomPanel, true);
    for (auto* f : {AnnouncementTitleText.Get(), AnnouncementBodyText.Get()})
        if (f) f->SetText("");
    Show(StudentWaitingIndicator, false);
    Show(NoStudentsFoundText, false);
    // An empty list means nothing has been kept yet, so the service is asked. A teacher without
    // courses is therefore asked for again at each opening.
    if (_courses.empty()) {
        Show(ClassroomWaitingIndicator, true);
        if (service.courses) service.courses();
    } else {
        Show(ClassroomWaitingIndicator, false);
        // A copy is passed because the receiver takes a reference and may also assign to _courses.
        const Names kept = _courses;
        GoogleClassroomCoursesRecieved(kept);
    }
}

void TovanaGoogleClassroom::GoogleClassroomCoursesRecieved(const Names& courses) {
    if (!Open()) return;
    // Rows are appended without clearing, which relies on the opening step having emptied the
    // list. A list is kept just while none is stored, so replaying the stored one changes nothing
    // here.
    if (_courses.empty()) _courses = courses;
    engine::Toggle* only = nullptr;
    engine::Ref<TovanaGoogleClassroom> self(this);
    for (const auto& [id, name] : courses) {
        engine::Toggle* toggle = AddRow(ClassroomsContent.Get(), id, name);
        if (!toggle) continue;
        engine::Ref<engine::Toggle> row(toggle);
        toggle->GetOnValueChanged().AddListener([self, row](bool) {
            TovanaGoogleClassroom* c = self.Get();
            engine::Toggle* t = row.Get();
            if (!c || !t) return;
            engine::GameObject* rowObject = t->GetGameObject();
            // The toggle may sit deeper inside the row, but the id is the name of the row itself.
            // The climb stops at the direct child of the content: from toggle to inner object to
            // row, for instance. It also stops at an object without a parent.
            while (rowObject->GetTransform()->GetParent() &&
                   rowObject->GetTransform()->GetParent()->GetGameObject() != c->ClassroomsContent.Get())
                rowObject = rowObject->GetTransform()->GetParent()->GetGameObject();
            engine::Text* label = rowObject->GetComponentInChildren<engine::Text>(true);
            c->SelectClassroom(t, rowObject->GetName(), label ? label->GetText() : std::string());
        });
        only = toggle;
    }
    Show(ClassroomWaitingIndicator, false);
    // `only` holds the last row made, so the size check is what makes it the sole one. This comes
    // after the listener was added, so that switching the row on can select the course without a
    // click.
    if (courses.size() == 1 && only) only->SetIsOn(true);
}

void TovanaGoogleClassroom::SelectClassroom(engine::Toggle* toggle, const std::string& classroomId, const std::string&) {
    // A further change of the toggle chosen last is ignored, so switching it off does not load the
    // same students again. After the panel is reopened the rows are new toggles, and the same
    // course loads afresh.
    if (toggle && _lastClickedClassroomToggle.Get() == toggle) return;
    _lastClickedClassroomToggle = engine::Ref<engine::Toggle>(toggle);
    // The old rows go before the request, so one course's students are not shown while another's
    // are loading.
    ClearRows(StudentsContent.Get());
    // Course rows are locked as well, and the arriving student list unlocks them.
    SetControls(false, false);
    Show(NoStudentsFoundText, false);
    Show(StudentWaitingIndicator, true);
    // Kept for a later announcement, which is sent to this course.
    _selectedClassroomId = classroomId;
    if (service.students) service.students(classroomId);
}

void TovanaGoogleClassroom::GoogleClassroomStudentsRecieved(const Names& students) {
    if (!Open()) return;
    // Unlocking happens for an empty list too, so the teacher can still pick another course or
    // write an announcement.
    SetControls(true, false);
    Show(AnnouncementPanel, false);
    Show(StudentProgressPanel, true);
    for (auto* t : {StudentsToggle.Get(), AnnounmentToggle.Get()})
        if (t) t->GetGameObject()->SetActive(true);
    Show(StudentWaitingIndicator, false);
    engine::Ref<TovanaGoogleClassroom> self(this);
    for (const auto& [id, name] : students) {
        engine::Toggle* toggle = AddRow(StudentsContent.Get(), id, name);
        if (!toggle) continue;
        // The listener outlives this call and the list passed to it, so it captures its own
        // copies.
        const std::string studentId = id, studentName = name;
        toggle->GetOnValueChanged().AddListener([self, studentId, studentName](bool) {
            if (TovanaGoogleClassroom* c = self.Get()) c->SelectStudent(studentId, studentName);
        });
    }
    if (students.empty()) Show(NoStudentsFoundText, true);
}

void TovanaGoogleClassroom::SelectStudent(const std::string& studentId, const std::string&) {
    // Rows are not unlocked when the figures arrive, because the panel closes then and the next
    // opening builds new ones. The two view toggles are unlocked again with the next student list.
    for (engine::GameObject* content : {ClassroomsContent.Get(), StudentsContent.Get()})
        if (content)
            for (engine::Toggle* t : content->GetComponentsInChildren<engine::Toggle>(true)) t->SetInteractable(false);
    for (auto* t : {StudentsToggle.Get(), AnnounmentToggle.Get()})
        if (t) t->SetInteractable(false);
    if (service.studentData) service.studentData(studentId);
}

void TovanaGoogleClassroom::GoogleClassroomStudentDataRecieved(const std::map<std::string, std::string>& table) {
    if (!Open()) return;
    if (IStatisticsForAccounts* s = IStatisticsForAccounts::Current()) {
        // The grade passed on is the one in the student's summary, not the signed-in player's.
        const Summary summary = s->GetSummaryWithHashtable(table, 0, true);
        s->UpdateStatisticsPanelGoogleClassroom(summary, summary.Grade);
    }
    // Hides the view without resetting the statistics panels, so the student's figures stay on
    // show there. Closing by hand does reset them.
    Show(ClassRoomPanel, false);
}

void TovanaGoogleClassroom::CloseGoogleClassroomPanel() {
    if (IStatisticsForAccounts* s = IStatisticsForAccounts::Current()) {
        PlayerInterface* players = PlayerInterface::GetInstance();
        const auto player = players ? players->GetPlayer() : std::nullopt;
        TovanaDLLManager* facade = TovanaDLLManager::GetInstance();
        // The current player's grade comes first, then the facade's, and 0 when neither is there.
        s->UpdateStatisticsPanelDefault(player ? player->Grade : facade ? facade->GetCurrentPlayerGrade() : 0);
    }
    Show(ClassRoomPanel, false);
}

void TovanaGoogleClassroom::ToogleStudentPanel(bool value) {
    // Switching views can send one call for the toggle going off and another for the one going on.
    // Acting on the second alone keeps the result independent of their order.
    if (!value) return;
    Show(StudentProgressPanel, true);
    Show(AnnouncementPanel, false);
}

void TovanaGoogleClassroom::ToogleAnnouncementPanel(bool value) {
    if (!value) return;
    Show(AnnouncementPanel, true);
    Show(StudentProgressPanel, false);
}

void TovanaGoogleClassroom::MakeAnnouncement() {
    // Locked while the announcement is on its way, so it cannot be sent twice. The response
    // unlocks the controls again.
    SetControls(false, false);
    // A missing input field is sent as an empty string.
    auto text = [](const engine::Ref<engine::InputField>& f) { return f ? f->GetText() : std::string(); };
    if (service.announce) service.announce(_selectedClassroomId, text(AnnouncementTitleText), text(AnnouncementBodyText));
}

void TovanaGoogleClassroom::AnnouncementResponse(const std::optional<std::string>& result) {
    if (!Open()) return;
    SetControls(true, false);
    for (auto* f : {AnnouncementTitleText.Get(), AnnouncementBodyText.Get()})
        if (f) f->SetText("");
    if (engine::Text* t = AnnouncementStatus.Get()) {
        // Just the presence of a result decides the message; its text is not displayed.
        t->SetText(result ? "Announcement Posted" : "Announcement Failed");
        t->GetGameObject()->SetActive(true);
    }
    StartCoroutine(HideStatusLater());
}

engine::Sequence TovanaGoogleClassroom::HideStatusLater() {
    co_await engine::WaitForSeconds{3.0f};
    // The reference is read after the wait, as the text may have gone in the meantime.
    if (engine::Text* t = AnnouncementStatus.Get()) t->GetGameObject()->SetActive(false);
}

void TovanaGoogleClassroom::CloseInternetConnectionWarning() { Show(NoInternetConnectionPanel, false); }

// Carrier data and local network both count. This reports what the engine knows of the connection
// and does not contact the backend.
bool TovanaGoogleClassroom::HasInternetConnection() {
    const auto r = engine::Application::GetInternetReachability();
    return r == engine::NetworkReachability::ReachableViaCarrierDataNetwork ||
           r == engine::NetworkReachability::ReachableViaLocalAreaNetwork;
}
