/*
 * Links a tile's toggle with the stored preferences in both directions. When the tile starts, it
 * turns its toggle on if a stored grade, interest, subject or avatar matches it; the
 * GetActiveToggle operations write the choices back. Grade and avatar are taken from the toggle
 * group's active toggle, while interest and subject look at the tile's own. Interests can be
 * several at once, so they are gathered in a list on DynamicOnBoardingManager that the tiles
 * share.
 */
#include "accounts/onboarding/OnBoardingTile.h"

#include "accounts/onboarding/DynamicOnBoardingManager.h"

#include "engine/core/Debug.h"
#include "engine/core/PlayerPrefs.h"

#include <algorithm>
#include <sstream>

using engine::PlayerPrefs;

namespace {
std::string Trim(const std::string& s) {
    const auto b = s.find_first_not_of(" \t\r\n");
    // Empty or blank text has to leave here, because substr throws when its start is npos.
    if (b == std::string::npos) return {};
    return s.substr(b, s.find_last_not_of(" \t\r\n") - b + 1);
}
}  // namespace

void OnBoardingPageSpecific::Reflect(engine::Reflector<OnBoardingPageSpecific>& r) {
    r.Base<engine::MonoBehaviour>();
    r.Field("Title", &OnBoardingPageSpecific::Title);
    r.Field("subjectIdentifier", &OnBoardingPageSpecific::subjectIdentifier);
    r.Field("gradeIdentifier", &OnBoardingPageSpecific::gradeIdentifier);
    r.Field("img", &OnBoardingPageSpecific::img);
    r.Field("TileToggle", &OnBoardingPageSpecific::TileToggle);
    r.Field("group", &OnBoardingPageSpecific::group);
    r.Field("intGrade", &OnBoardingPageSpecific::intGrade);
    r.Field("Id", &OnBoardingPageSpecific::Id);
    r.Field("SubjectId", &OnBoardingPageSpecific::SubjectId);
    r.Field("objCount", &OnBoardingPageSpecific::objCount);
    r.Field("PlanId", &OnBoardingPageSpecific::PlanId);
    r.Field("PlanFormat", &OnBoardingPageSpecific::PlanFormat);
    r.Field("interestBorder", &OnBoardingPageSpecific::interestBorder);
    r.Field("subjectBorder", &OnBoardingPageSpecific::subjectBorder);
    r.Method("CheckPlayerPrefs4", &OnBoardingPageSpecific::CheckPlayerPrefs4);
    r.Method("GetActiveToggleGrade", &OnBoardingPageSpecific::GetActiveToggleGrade);
    r.Method("GetActiveToggleIntrest", &OnBoardingPageSpecific::GetActiveToggleIntrest);
    r.Method("GetActiveToggleSubject", &OnBoardingPageSpecific::GetActiveToggleSubject);
    r.Method("GetActiveToggleAvatar", &OnBoardingPageSpecific::GetActiveToggleAvatar);
    r.Method("OnInterestClick", &OnBoardingPageSpecific::OnInterestClick);
    r.Method("OnSubjectClick", &OnBoardingPageSpecific::OnSubjectClick);
}

void OnBoardingPageSpecific::Start() { CheckPlayerPrefs4(); }

void OnBoardingPageSpecific::SetTitle(const std::string& text) {
    if (engine::Text* t = Title.Get()) t->SetText(text);
}

int OnBoardingPageSpecific::PlanIdOf(const std::string& line) {
    // The first placeholder found decides, so a line with both (grade) and (subject) gets 1. A
    // line with none of the three is a plain one.
    if (line.find("(grade)") != std::string::npos) return 1;
    if (line.find("(subject)") != std::string::npos) return 2;
    if (line.find("(email)") != std::string::npos) return 4;
    return 3;
}

std::string OnBoardingPageSpecific::LabelOf(engine::Toggle* toggle) {
    if (!toggle) return {};
    engine::Text* t = toggle->GetGameObject()->GetComponentInChildren<engine::Text>(true);
    return t ? t->GetText() : std::string();
}

// A match turns the toggle on and nothing here turns it off, so a tile without a match keeps the
// state it came with. Grade and avatar compare the stored label with the title, so the title must
// read the same as the text LabelOf finds under the toggle.
void OnBoardingPageSpecific::CheckPlayerPrefs4() {
    engine::Toggle* toggle = TileToggle.Get();
    if (!toggle) return;
    const std::string title = Title ? Title->GetText() : std::string();
    if (PlayerPrefs::HasKey(SelectedGrade) && PlayerPrefs::GetString(SelectedGrade) == title) toggle->SetIsOn(true);
    // The key tells only whether interests were stored; the ids themselves come from the manager's
    // comma list. Whole trimmed entries are compared, so "7, 12" turns on tiles 7 and 12 but not
    // tile 1.
    if (PlayerPrefs::HasKey(SelectedInterest)) {
        const DynamicOnBoardingManager* m = DynamicOnBoardingManager::Instance.Get();
        std::stringstream parts(m ? m->PlayersPreviousInterest : std::string());
        for (std::string part; std::getline(parts, part, ',');)
            if (Trim(part) == std::to_string(Id)) {
                toggle->SetIsOn(true);
                break;
            }
    }
    if (PlayerPrefs::HasKey("GENERIC_SUBJECT") && PlayerPrefs::GetString("GENERIC_SUBJECT") == subjectIdentifier)
        toggle->SetIsOn(true);
    if (PlayerPrefs::HasKey(SelectedAvatar) && PlayerPrefs::GetString(SelectedAvatar) == title) toggle->SetIsOn(true);
}

void OnBoardingPageSpecific::GetActiveToggleGrade() {
    engine::ToggleGroup* g = group.Get();
    engine::Toggle* active = g ? g->GetFirstActiveToggle() : nullptr;
    if (!active) return;  // no choice to store
    // From here on TileToggle refers to the group's active toggle, which need not be the one this
    // tile started with.
    TileToggle = engine::Ref<engine::Toggle>(active);
    ActiveToggleGrade = LabelOf(active);
    PlayerPrefs::SetString(SelectedGrade, ActiveToggleGrade);
    PlayerPrefs::SetInt("SELECTEDGRADE", intGrade);
}

void OnBoardingPageSpecific::GetActiveToggleIntrest() {
    DynamicOnBoardingManager* m = DynamicOnBoardingManager::Instance.Get();
    engine::Toggle* toggle = TileToggle.Get();
    if (!m || !toggle) return;
    auto& ids = m->interestIDS;
    if (toggle->IsOn()) {
        ids.push_back(Id);
    } else if (auto it = std::find(ids.begin(), ids.end(), Id); it != ids.end()) {
        ids.erase(it);
    }
    // The whole list is written again after either change: ids 3 and 7 give "3,7", and removing
    // the last one stores an empty text while the key remains.
    std::string joined;
    for (std::size_t i = 0; i < ids.size(); ++i) joined += (i ? "," : "") + std::to_string(ids[i]);
    PlayerPrefs::SetString(SelectedInterest, joined);
}

void OnBoardingPageSpecific::GetActiveToggleSubject() {
    try {
        engine::Toggle* toggle = TileToggle.Get();
        // Choosing one tile of a group switches another off. Returning for a toggle that is off
        // keeps that tile from overwriting the new choice.
        if (!toggle || !toggle->IsOn()) return;
        if (engine::ToggleGroup* g = group.Get(); g && !g->IsEnabled()) g->SetEnabled(true);
        ActiveToggleSubject = LabelOf(toggle);
        PlayerPrefs::SetString(SelectedSubject, ActiveToggleSubject);
        // CheckPlayerPrefs4 restores a subject by this identifier and not by the label, so both
        // are stored.
        PlayerPrefs::SetString("GENERIC_SUBJECT", subjectIdentifier);
    } catch (const std::exception& e) {
        engine::Debug::Log(e.what());
    }
}

void OnBoardingPageSpecific::GetActiveToggleAvatar() {
    engine::ToggleGroup* g = group.Get();
    engine::Toggle* active = g ? g->GetFirstActiveToggle() : nullptr;
    if (!active) return;
    TileToggle = engine::Ref<engine::Toggle>(active);
    ActiveToggleAvatar = LabelOf(active);
    PlayerPrefs::SetString(SelectedAvatar, ActiveToggleAvatar);
}

void OnBoardingPageSpecific::OnInterestClick() {
    // Flips the border without looking at the toggle, so the two agree only while they start in
    // step and change together.
    if (engine::GameObject* b = interestBorder.Get()) b->SetActive(!b->IsActiveSelf());
}

void OnBoardingPageSpecific::OnSubjectClick() {
    if (engine::GameObject* b = subjectBorder.Get()) b->SetActive(!b->IsActiveSelf());
}
