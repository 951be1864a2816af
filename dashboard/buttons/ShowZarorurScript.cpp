#include "dashboard/buttons/ShowZarorurScript.h"

#include "accounts/AccountFlow.h"
#include "accounts/seams/QuestionSeam.h"
#include "accounts/seams/RootSeam.h"

void ShowZarorurScript::Reflect(engine::Reflector<ShowZarorurScript>& r) {
    r.Base<engine::MonoBehaviour>();
    r.Method("DisplayZarorurScreen", &ShowZarorurScript::DisplayZarorurScreen);
    r.Method("DisplayZarorurScreenPanel", &ShowZarorurScript::DisplayZarorurScreenPanel);
}

void ShowZarorurScript::DisplayZarorurScreen() {
    AccountFlow::Overlay(true);
    DisplayZarorurScreenPanel();
    if (RootSeam::HomeTweensExist()) RootSeam::HandleRayCast(false);
    // Without a home screen nothing else would take the overlay down.
    if (!RootSeam::HomeScreenExists()) AccountFlow::Overlay(false);
}

void ShowZarorurScript::DisplayZarorurScreenPanel() {
    if (!RootSeam::HomeScreenExists()) return;
    RootSeam::ShowHomePanel();
    AccountFlow::Screen("In_GameScreen");
    RootSeam::LogEvent("GameMenuParentBtnClk", nullptr);
    AccountFlow::Screen("HomeScreen");
    RootSeam::ResetScrollReports();
    QuestionSeam::ExitMathsTemplate();
}
