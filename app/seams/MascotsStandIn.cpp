/*
 * Looks the title up through the localisation handler on each call, keeping no copy.
 */
#include "app/seams/MascotsStandIn.h"

#include "services/localisation/LocalisationHandler.h"

std::string MascotsStandIn::GetTitleName() { return LocalisationHandler::Localise("PreSchool_MainMenu_Intro"); }
