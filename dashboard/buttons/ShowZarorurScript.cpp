/*
 * Opens the home panel from a game under a loading overlay and ends a running maths session.
 * DisplayZarorurScreen wraps DisplayZarorurScreenPanel with the overlay and the raycast switch,
 * while the panel method also works alone. Both ask for the home screen through its interface and
 * tolerate its absence.
 */
#include "dashboard/buttons/ShowZarorurScript.h"

#include "accounts/AccountFlow.h"
#include "questions/driver/TovanaQuestionsBase.h"
#include "questions/driver/MathsTemplateMasterClass.h"
#include "platform_client/account/ITovanaSetupController.h"
#include "app/seams/IHomeGameScreenTweens.h"
#include "app/seams/ITovanaHomeGameScreen.h"

void ShowZarorurScript::Reflect(engine::Reflector<ShowZarorurScript>& r) {
    r.Base<engine::MonoBehaviour>();
    r.Method("DisplayZarorurScreen", &ShowZarorurScript::DisplayZarorurScreen);
    r.Method("DisplayZarorurScreenPanel", &ShowZarorurScript::DisplayZarorurScreenPanel);
}

void ShowZarorurScript::DisplayZarorurScreen() {
    AccountFlow::Overlay(true);
    DisplayZarorurScreenPanel();
    if (IHomeGameScreenTweens* tweens = IHomeGameScreenTweens::Current()) tweens->HandleRayCast(false);
    // Without a home screen nothing else would take the overlay down.
    if (!ITovanaHomeGameScreen::Current()) AccountFlow::Overlay(false);
}

void ShowZarorurScript::DisplayZarorurScreenPanel() {
    // Without a home screen nothing here runs, so a maths session is not ended either.
    if (!ITovanaHomeGameScreen::Current()) return;
    if (ITovanaHomeGameScreen* home = ITovanaHomeGameScreen::Current()) home->ShowPanel();
    AccountFlow::Screen("In_GameScreen");
    // The click is logged between the two Screen calls, so moving it changes the screen set at
    // that moment.
    if (ITovanaHomeGameScreen* home = ITovanaHomeGameScreen::Current()) home->LogEvent("GameMenuParentBtnClk", nullptr);
    AccountFlow::Screen("HomeScreen");
    if (ITovanaHomeGameScreen* home = ITovanaHomeGameScreen::Current()) home->ResetScrollReports();
    // The cast gives null for no driver or one of another type, and then there is nothing to exit.
    if (auto* driver = dynamic_cast<MathsTemplateMasterClass*>(TovanaQuestionsBase::Instance.Get())) driver->ExitMathstemplate();
}
