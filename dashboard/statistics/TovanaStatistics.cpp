/*
 * Runs the statistics screen: it picks which panel to open, fetches a Summary and has the display
 * component on _statisticsPanel redraw. Most paths end in SetupSummary, after Grade and _summary
 * have been updated. A table handed in by GetSummaryWithHashtable is held in _summaryHashtable and
 * can serve later requests until it is cleared. The first live component registers itself both as
 * Instance and as the accounts side's statistics object. StartupdatingStats downloads first and
 * then enters through ShowStatisticsPanel.
 */
#include "dashboard/statistics/TovanaStatistics.h"

#include "dashboard/TovanaZarorur.h"
#include "dashboard/statistics/TovanaStatsDisplayCreator.h"

#include "accounts/AccountFlow.h"
#include "accounts/login/TovanaUpdateUser.h"
#include "accounts/parental/TovanaGoogleClassroom.h"
#include "platform_client/requests/PlayerInterface.h"
#include "platform_client/requests/StatisticInterface.h"

#include "platform_client/facade/TovanaDLLManager.h"

#include "engine/core/Debug.h"
#include "engine/core/PlayerPrefs.h"

void TovanaStatistics::Reflect(engine::Reflector<TovanaStatistics>& r) {
    r.Base<engine::MonoBehaviour>();
    r.Field("_statisticsPanel", &TovanaStatistics::_statisticsPanel);
    r.Field("_weeklyToggle", &TovanaStatistics::_weeklyToggle);
    r.Field("_monthlyToggle", &TovanaStatistics::_monthlyToggle);
    r.Field("_quarterlyToggle", &TovanaStatistics::_quarterlyToggle);
    r.Field("_strongToggle", &TovanaStatistics::_strongToggle);
    r.Field("_goodToggle", &TovanaStatistics::_goodToggle);
    r.Field("_weakToggle", &TovanaStatistics::_weakToggle);
    r.Method("SetStrong", &TovanaStatistics::SetStrong);
    r.Method("SetGood", &TovanaStatistics::SetGood);
    r.Method("SetWeak", &TovanaStatistics::SetWeak);
    r.Method("SetWeekly", &TovanaStatistics::SetWeekly);
    r.Method("SetMonthly", &TovanaStatistics::SetMonthly);
    r.Method("SetQuarterly", &TovanaStatistics::SetQuarterly);
    r.Method("BackToZarorur", &TovanaStatistics::BackToZarorur);
    r.Method("StartupdatingStats", &TovanaStatistics::StartupdatingStats);
    // Only the panel is required; the toggles may be unset, and the code checks each one for null
    // before using it.
    r.RequireField("_statisticsPanel", &TovanaStatistics::_statisticsPanel);
}

void TovanaStatistics::Awake() {
    // A second component removes itself and leaves the registered one in place, returning before
    // it can overwrite either registration.
    if (Instance && Instance.Get() != this) {
        engine::Debug::LogWarning("TovanaStatistics already exists!");
        engine::Destroy(this);
        return;
    }
    Instance = engine::Ref<TovanaStatistics>(this);
    IStatisticsForAccounts::SetCurrent(this);
}

void TovanaStatistics::OnDestroy() {
    // A destroyed duplicate is not Instance, so it must not clear the registrations of the
    // component still in use.
    if (Instance.Get() == this) {
        Instance = {};
        if (IStatisticsForAccounts::Current() == this) IStatisticsForAccounts::SetCurrent(nullptr);
    }
}

void TovanaStatistics::ShowStatisticsPanel(int grade, bool signedUp, int googleClassroomType) {
    // Grade has to be set first because GetSummary reads it.
    Grade = grade;
    if (!signedUp) {
        TovanaUpdateUser::ShowScreen();
    } else if (googleClassroomType != 2 || _googleClassroomTeacherFirstTime) {
        FinishedDownloadingStats();
    } else {
        _googleClassroomTeacherFirstTime = true;
        if (TovanaGoogleClassroom* classroom = GetComponent<TovanaGoogleClassroom>()) classroom->OpenGoogleClassroomPanel(false);
    }
    // Runs after each branch, so the figures are redrawn even when another panel was opened or
    // FinishedDownloadingStats returned early.
    _summary = GetSummary(true);
    SetupSummary();
}

void TovanaStatistics::FinishedDownloadingStats() {
    TovanaZarorur* dashboard = TovanaZarorur::Instance.Get();
    // Both the statistics download and the user update must be finished. If either is pending this
    // returns with the overlay untouched, and a later call has to complete the step.
    if (!dashboard || !dashboard->IsStatsDownloaded() || !TovanaUpdateUser::GetFinishedUpdatingUser()) return;
    AccountFlow::Overlay(false);
    _summary = GetSummary(true);
    SetupSummary();
}

Summary TovanaStatistics::GetSummary(bool newSummary) {
    // The held table is used only when it has entries and the caller accepts old data;
    // GetSummary(true) goes to the client by player id and Grade. No player, no client or no
    // result gives a default Summary.
    if (!_summaryHashtable.empty() && !newSummary) return GetSummaryWithHashtable(_summaryHashtable, Grade, false);
    PlayerInterface* players = PlayerInterface::GetInstance();
    const std::optional<Player> player = players ? players->GetPlayer() : std::nullopt;
    StatisticInterface* stats = StatisticInterface::GetInstance();
    if (!player || !stats) return Summary{};
    return stats->GetSummary(player->id, Grade).value_or(Summary{});
}

Summary TovanaStatistics::GetSummaryWithHashtable(const Table& table, int grade, bool useDefaultGrade) {
    // Stored before the client check, so the table is kept even when no summary can be built now.
    // When GetSummary calls this, table is _summaryHashtable itself and the assignment changes
    // nothing.
    _summaryHashtable = table;
    StatisticInterface* stats = StatisticInterface::GetInstance();
    if (!stats) return Summary{};
    Hashtable hashtable = Hashtable::object();
    for (const auto& [key, value] : table) hashtable[key] = value;
    return stats->GetSummaryFromHashtable(hashtable, grade, useDefaultGrade).value_or(Summary{});
}

void TovanaStatistics::SetupSummary() {
    engine::GameObject* panel = _statisticsPanel.Get();
    // The display component must sit on the panel object itself, otherwise nothing is drawn. Its
    // overloads accept the Summary but read their figures from the facade's cache, so changing
    // _summary alone doesn't change what is shown.
    TovanaStatsDisplayCreator* display = panel ? panel->GetComponent<TovanaStatsDisplayCreator>() : nullptr;
    if (!display) return;
    display->DisplayStatsSummary(_summary);
    display->DisplayWeeklySummary(_summary);
    display->DisplaySubjectsSummary(_summary);
}

void TovanaStatistics::UpdateStatisticsPanel(const Summary& summary) {
    _summary = Summary(summary);  // its maps copy-construct only
    SetupSummary();
}

void TovanaStatistics::BasicSetup(int grade) {
    // The fields are reset before the setup calls, which read them to choose the toggles to switch
    // on.
    TimeP = TimePeriod::Weekly;
    SkillLevel = Skill::Strong;
    Grade = grade;
    SetupSkill();
    SetupTimePeriod();
    SetupSummary();
}

void TovanaStatistics::UpdateStatisticsPanelDefault(int grade) {
    // Dropping the held table makes a later GetSummary(false) ask the client instead of reusing
    // old entries.
    _summaryHashtable.clear();
    _summary = GetSummary(true);
    BasicSetup(grade);
}

void TovanaStatistics::UpdateStatisticsPanelGoogleClassroom(const Summary& summary, int grade) {
    _summary = Summary(summary);  // its maps copy-construct only
    BasicSetup(grade);
}

void TovanaStatistics::SetupSkill() {
    // The array order must match the Skill values, since SkillLevel is the index: Good is 1 and
    // selects _goodToggle.
    engine::Toggle* toggles[] = {_strongToggle.Get(), _goodToggle.Get(), _weakToggle.Get()};
    const int k = int(SkillLevel);
    if (k < 0 || k > 2) return;
    // Raised only if the toggle is about to change, so that a handler run by SetIsOn(true) leaves
    // SkillLevel alone. Handlers of toggles being switched off return early in SetSkillFrom and
    // don't use the flag up.
    if (toggles[k] && !toggles[k]->IsOn()) _dontSetSkill = true;
    for (int i = 0; i < 3; ++i)
        if (i != k && toggles[i]) toggles[i]->SetIsOn(false);
    if (toggles[k]) toggles[k]->SetIsOn(true);
}

void TovanaStatistics::SetupTimePeriod() {
    // Same order as TimePeriod, so Weekly (0) selects _weeklyToggle; the range check below keeps k
    // inside the array.
    engine::Toggle* toggles[] = {_weeklyToggle.Get(), _monthlyToggle.Get(), _quarterlyToggle.Get()};
    const int k = int(TimeP);
    if (k < 0 || k > 2) return;
    if (toggles[k] && !toggles[k]->IsOn()) _dontSetTime = true;
    for (int i = 0; i < 3; ++i)
        if (i != k && toggles[i]) toggles[i]->SetIsOn(false);
    if (toggles[k]) toggles[k]->SetIsOn(true);
}

void TovanaStatistics::SetSkillFrom(Skill value, engine::Toggle* toggle) {
    // A toggle reports changes both ways, and only the one now on may choose the level.
    if (!toggle || !toggle->IsOn()) return;
    if (!_dontSetSkill) SkillLevel = value;
    _dontSetSkill = false;
}

void TovanaStatistics::SetStrong() { SetSkillFrom(Skill::Strong, _strongToggle.Get()); }
void TovanaStatistics::SetGood() { SetSkillFrom(Skill::Good, _goodToggle.Get()); }
void TovanaStatistics::SetWeak() { SetSkillFrom(Skill::Weak, _weakToggle.Get()); }

void TovanaStatistics::SetQuarterly() {
    engine::Toggle* t = _quarterlyToggle.Get();
    if (!t || !t->IsOn()) return;
    if (!_dontSetTime) {
        TimeP = TimePeriod::Quarterly;
        SetupSummary();
    }
    _dontSetTime = false;
}

void TovanaStatistics::BackToZarorur() {
    _summaryHashtable.clear();
    if (TovanaZarorur* dashboard = TovanaZarorur::Instance.Get()) dashboard->ShowZarorurPanel();
}

engine::Sequence TovanaStatistics::StartupdatingStats() {
    AccountFlow::Overlay(true);
    PlayerInterface* players = PlayerInterface::GetInstance();
    if (StatisticInterface* stats = StatisticInterface::GetInstance()) {
        engine::Sequence download = stats->DownloadSubtopicStatistic(players ? players->GetPlayer() : std::nullopt);
        co_await download;
    }
    // Must come before ShowStatisticsPanel, because FinishedDownloadingStats checks this flag and
    // would otherwise return without refreshing.
    TovanaUpdateUser::SetFinishedUpdatingUser(true);
    AccountFlow::Overlay(false);
    TovanaDLLManager* facade = TovanaDLLManager::GetInstance();
    // Signed-up is passed as true, so this path never opens the update-user panel. Without a
    // facade the grade is 0, and an unset preference gives type 0, which skips the classroom
    // panel.
    ShowStatisticsPanel(facade ? facade->GetCurrentPlayerGrade() : 0, true,
                        engine::PlayerPrefs::GetInt("tovana_googleClassroomType", 0));
}
