/*
 * Connects the dashboard's component classes to the type registry, so that scene data can create
 * them by name, and clears the static state that some of them keep between scenes.
 */
#include "dashboard/RegisterDashboardComponents.h"

#include "dashboard/TovanaSelectSubtopicButton.h"
#include "dashboard/TovanaTopic.h"
#include "dashboard/TovanaTopicButton.h"
#include "dashboard/TovanaTopicButtonUpdated.h"
#include "dashboard/TovanaTopicLevelButton.h"
#include "dashboard/TovanaZaroRurUIManager.h"
#include "dashboard/TovanaZarorur.h"
#include "dashboard/buttons/HandleZarorurBtn.h"
#include "dashboard/buttons/ShowZarorurScript.h"
#include "dashboard/statistics/TovanaStatistics.h"
#include "dashboard/statistics/TovanaStatsDisplayCreator.h"
#include "dashboard/statistics/TovanaSubjectStats.h"
#include "dashboard/statistics/TovanaWeekStatsDisplay.h"

#include "engine/core/TypeRegistry.h"

// The strings are what scene data refers to, so renaming a class must leave its string alone
// unless the data changes with it. A new component needs a line here before a scene can name it.
void RegisterDashboardComponents(engine::TypeRegistry& r) {
    r.Add<TovanaZarorur>("TovanaZarorur");
    r.Add<TovanaZaroRurUIManager>("TovanaZaroRurUIManager");
    r.Add<TovanaTopicButton>("TovanaTopicButton");
    r.Add<TovanaTopicLevelButton>("TovanaTopicLevelButton");
    r.Add<TovanaSelectSubtopicButton>("TovanaSelectSubtopicButton");
    r.Add<TovanaTopic>("TovanaTopic");
    r.Add<TovanaTopicButtonUpdated>("TovanaTopicButtonUpdated");
    r.Add<TovanaStatistics>("TovanaStatistics");
    r.Add<TovanaStatsDisplayCreator>("TovanaStatsDisplayCreator");
    r.Add<TovanaWeekStatsDisplay>("TovanaWeekStatsDisplay");
    r.Add<TovanaSubjectStats>("TovanaSubjectStats");
    r.Add<ShowZarorurScript>("ShowZarorurScript");
    r.Add<HandleZarorurBtn>("HandleZarorurBtn");
}

// Covers the three classes here that have a ResetStatics; another class that gains static state
// must be added, or its state carries over from one test to the next.
void ResetDashboardStatics() {
    TovanaZarorur::ResetStatics();
    TovanaZaroRurUIManager::ResetStatics();
    TovanaStatistics::ResetStatics();
}
