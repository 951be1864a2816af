/*
 * Declares the statistics screen component, which the accounts code drives through
 * IStatisticsForAccounts and scene objects through reflected handlers. Its state is the chosen
 * grade and filters, the last Summary and an optional table from which a Summary can be rebuilt.
 * One component at a time is published through Instance.
 */
#pragma once
#include "accounts/api/IStatisticsForAccounts.h"

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Sequence.h"
#include "engine/ui/Toggle.h"

#include <string>

// The statistics screen of the parent area: the current child's figures (from the client's cached
// statistics), the classroom panel once for a teacher, the update-user panel for a device user who has not
// signed up, and filter toggles that change no figure.
class TovanaStatistics : public engine::MonoBehaviour, public IStatisticsForAccounts {
public:
    // The values index the toggle arrays in SetupTimePeriod and SetupSkill, so they must stay 0 to
    // 2 in this order.
    enum class TimePeriod { Weekly = 0, Monthly = 1, Quarterly = 2 };
    enum class Skill { Strong = 0, Good = 1, Weak = 2 };
    // Set in Awake and emptied in OnDestroy by the same component; it can be empty, so check it
    // before use.
    static inline engine::Ref<TovanaStatistics> Instance;

    int Grade = 0;
    TimePeriod TimeP = TimePeriod::Weekly;
    Skill SkillLevel = Skill::Strong;
    engine::Ref<engine::GameObject> _statisticsPanel;
    engine::Ref<engine::Toggle> _weeklyToggle, _monthlyToggle, _quarterlyToggle;
    engine::Ref<engine::Toggle> _strongToggle, _goodToggle, _weakToggle;
    bool _dontSetTime = false;
    // Makes SetSkillFrom ignore one switch-on made by SetupSkill, then resets.
    bool _dontSetSkill = false;
    Summary _summary;
    // Empty means GetSummary asks the client; BackToZarorur and UpdateStatisticsPanelDefault clear
    // it.
    Table _summaryHashtable;
    // Starts false and turns true once the classroom panel step has run; nothing here sets it
    // back.
    bool _googleClassroomTeacherFirstTime = false;

    static void Reflect(engine::Reflector<TovanaStatistics>& r);

    void ShowStatisticsPanel(int grade, bool signedUp, int googleClassroomType);
    void FinishedDownloadingStats() override;
    Summary GetSummary(bool newSummary);
    Summary GetSummaryWithHashtable(const Table& table, int grade, bool useDefaultGrade) override;
    void UpdateStatisticsPanel(const Summary& summary);
    void SetupPanel() { SetupSummary(); }
    void UpdateStatisticsPanelDefault(int grade) override;
    void UpdateStatisticsPanelGoogleClassroom(const Summary& summary, int grade) override;
    void BasicSetup(int grade);
    void SetupSummary();
    void SetupSkill();
    void SetupTimePeriod();
    void SetStrong();
    void SetGood();
    void SetWeak();
    // Does nothing, but Reflect binds it by name, as it does SetMonthly, so both must stay
    // declared.
    void SetWeekly() {}
    void SetMonthly() {}
    void SetQuarterly();
    void BackToZarorur() override;
    engine::Sequence StartupdatingStats();
    void TogglePanelActive(bool) {}
    void ToggleAllowEditPlayer(bool) {}
    void LocalisePanel() {}
    void Setup() {}
    void SetupRatings() {}
    void SetupProgressGraph() {}
    void SetupQuestionStyleGraph() {}

    static void ResetStatics() { Instance = {}; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void SetSkillFrom(Skill value, engine::Toggle* toggle);
};
