/*
 * Runs a guided tour as a small state machine in which PlayTut draws whatever TutIndex says. Start
 * and InitTut lead through StartTour or directly to NextPos, which waits briefly, moves the mascot
 * and calls PlayTut. OnTutNext and CloseTut change TutIndex and call PlayTut themselves. Values 0
 * to 5 show a step; other values take the closing part, which gives the home screen back. PlayTut
 * stores the index under Key(), and nextPosPending_ keeps two starts from scheduling the same step
 * twice.
 */
#include "app/home/TutorialManager.h"

#include "app/home/HomeGameScreen.h"
#include "app/home/TovanaHomeGameScreen.h"
#include "app/seams/IMascots.h"
#include "app/seams/IPlayerCreator.h"
#include "services/audio/TovanaAudioManager.h"
#include "app/startup/TovanaSetupController.h"

#include "services/analytics/AnalyticsHandler.h"
#include "services/monitoring/TovanaObservabilityHandler.h"

#include "platform_client/account/TovanaPlayerPrefs.h"
#include "platform_client/facade/TovanaDLLManager.h"

#include "engine/core/Debug.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Runtime.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

using engine::Debug;
using engine::PlayerPrefs;

namespace {

const std::string& Key() { return TovanaPlayerPrefs::TutIndex; }

void Mascot(const char* state) {
    if (IMascots* m = IMascots::Current()) m->SetState(state);
}

// The bubble's rotation about its vertical axis (degrees), and the text's.
void Rotate(engine::GameObject* bubble, engine::Text* text, float bubbleY, float textY, bool relative) {
    // A relative turn adds y to the present angle and keeps x and z; an absolute one sets y and
    // clears the other two. Repeated relative turns therefore add up: two of 180 give 360.
    auto apply = [relative](engine::Transform* t, float y) {
        engine::Vector3 e = relative ? t->GetLocalEulerAngles() : engine::Vector3{0, 0, 0};
        e.y = relative ? e.y + y : y;
        t->SetLocalEulerAngles(e);
    };
    if (bubble) apply(bubble->GetTransform(), bubbleY);
    if (text) apply(text->GetTransform(), textY);
}

}  // namespace

// The strings are the names under which the members are registered, spelling included, so renaming
// a member must not change them by accident. The 6 in the two RequireField calls matches steps 0
// to 5 in PlayTut.
void TutorialManager::Reflect(engine::Reflector<TutorialManager>& r) {
    r.Base<engine::MonoBehaviour>();
    r.Field("TutPoses", &TutorialManager::TutPoses);
    r.Field("PopupTextsStrings", &TutorialManager::PopupTextsStrings);
    r.Field("MascotNewPos", &TutorialManager::MascotNewPos);
    r.Field("MascotOldPos", &TutorialManager::MascotOldPos);
    r.Field("Maskcutout", &TutorialManager::Maskcutout);
    r.Field("TutPanel", &TutorialManager::TutPanel);
    r.Field("PopUp", &TutorialManager::PopUp);
    r.Field("PopUpText", &TutorialManager::PopUpText);
    r.Field("TutIndex", &TutorialManager::TutIndex);
    r.Field("Potrait", &TutorialManager::Potrait);
    r.Field("tutorialBtnSound", &TutorialManager::tutorialBtnSound);
    r.Field("mascotObject", &TutorialManager::mascotObject);
    r.RequireField("TutPoses", &TutorialManager::TutPoses, 6);
    r.RequireField("PopupTextsStrings", &TutorialManager::PopupTextsStrings, 6);
    r.Method("OnTutNext", &TutorialManager::OnTutNext);
    r.Method("CloseTut", &TutorialManager::CloseTut);
}

// The texts are localised before any step can show them. The key also exists after the tour has
// ended; a stored 6 or 10 then takes PlayTut to its closing part instead of a step.
void TutorialManager::Start() {
    for (int i = 0; i < int(PopupTextsStrings.size()); ++i) LocalizedTutorialText(i);
    if (PlayerPrefs::HasKey(Key())) StartTour("Came from start");
}

// The entry is both the input and the place of the result, so a second call would pass in text
// that is already localised. Start therefore makes one pass over the list. Indexes outside 0 to 5
// or beyond the list are ignored, and without a manager the entry stays as it is.
void TutorialManager::LocalizedTutorialText(int index) {
    if (index < 0 || index > 5 || index >= int(PopupTextsStrings.size())) return;
    if (TovanaDLLManager* f = TovanaDLLManager::GetInstance())
        PopupTextsStrings[size_t(index)] = f->LocalizeText(PopupTextsStrings[size_t(index)]);
}

// With a stored index this resumes through StartTour. Without one it begins at the present
// TutIndex, 0 by default, and the key first appears when PlayTut or CloseTut writes it.
void TutorialManager::InitTut() {
    if (PlayerPrefs::HasKey(Key())) {
        StartTour("Came from init");
        return;
    }
    Debug::LogError("Came from init 2");
    SetHomeScreenEnabled(false);
    if (IMascots* m = IMascots::Current()) m->SetMascot(2);
    // Start may already have scheduled NextPos; a second coroutine would show the step and send
    // its event twice.
    if (!nextPosPending_) {
        nextPosPending_ = true;
        StartCoroutine(NextPos());
    }
    Debug::Log(std::to_string(TutIndex));
}

void TutorialManager::StartTour(const char* log) {
    Debug::LogError(log);
    // Read before the pending check, so a NextPos that is already waiting shows the stored step
    // too.
    TutIndex = PlayerPrefs::GetInt(Key());
    SetHomeScreenEnabled(false);
    Debug::Log(std::to_string(TutIndex));
    // The first frame and InitTut may both start the tour: the step is shown once.
    if (nextPosPending_) return;
    nextPosPending_ = true;
    StartCoroutine(NextPos());
}

// Acts on the HomeGameScreen component of this same GameObject, while PlayTut and the events use
// HomeGameScreen::instance.
void TutorialManager::SetHomeScreenEnabled(bool enabled) {
    if (HomeGameScreen* lists = GetGameObject()->GetComponent<HomeGameScreen>()) lists->SetEnabled(enabled);
}

engine::Sequence TutorialManager::NextPos() {
    co_await engine::WaitForSeconds{0.6f};
    // Cleared only after the wait, so starts during the 0.6 seconds are absorbed and later ones
    // can schedule again.
    nextPosPending_ = false;
    if (engine::GameObject* mascot = mascotObject.Get())
        if (engine::Transform* parent = MascotNewPos.Get()) mascot->GetTransform()->SetParent(parent, false);
    PlayTut();
}

// Nothing is sent while the avatar selection or the create-player panel is open, nor without a
// player creator or a HomeGameScreen. A missing TovanaHomeGameScreen does not block the event, as
// there is then no avatar panel to test.
void TutorialManager::SendStepEvent(const std::string& name, bool withIndex) {
    TovanaHomeGameScreen* home = TovanaHomeGameScreen::Instance.Get();
    engine::GameObject* avatars = home ? home->avatarSelection.Get() : nullptr;
    IPlayerCreator* creator = IPlayerCreator::Current();
    if ((avatars && avatars->IsActiveSelf()) || !creator || creator->IsCreatePlayerPanelActive()) return;
    HomeGameScreen* lists = HomeGameScreen::instance.Get();
    if (!lists) return;
    AnalyticsValueMap map;
    if (withIndex) map.Add("homescreen_tut_index", TutIndex);
    lists->SentEvents(name, withIndex ? &map : nullptr);
}

void TutorialManager::PlayTut() {
    if (HomeGameScreen* lists = HomeGameScreen::instance.Get()) lists->HandleRayCast(false);
    if (engine::GameObject* bubble = PopUp.Get()) bubble->SetActive(true);
    if (engine::GameObject* panel = TutPanel.Get()) panel->SetActive(true);
    IMascots* mascots = IMascots::Current();
    if (mascots) mascots->EnableRaycast(false);
    // OnTutNext on step 5 makes the index 6 and CloseTut makes it 10; both fall outside this range
    // and end the tour.
    const bool step = TutIndex >= 0 && TutIndex <= 5;
    if (step) {
        if (mascots) mascots->SetMascot(2);
        SendStepEvent("HomeScreen_tap_tutorial", true);
    } else {
        if (TovanaSetupController* setup = TovanaSetupController::Instance.Get()) setup->InitialisePushNotifications();
        if (TutIndex == 10 && PlayerPrefs::GetInt(Key()) != 10) SendStepEvent("HomeScreen_tutorial_finished", false);
    }
    Debug::Log("INDEX ------------" + std::to_string(TutIndex));

    // Undoes the set-up of the tour: the mascot returns to its old parent, the panel is hidden and
    // the home screen is enabled again. The index is stored so that the next start also ends up
    // here. Because of the return, the code below sees only 0 to 5 and can cast TutIndex to
    // size_t.
    if (!step) {
        if (engine::GameObject* mascot = mascotObject.Get())
            if (engine::Transform* parent = MascotOldPos.Get()) mascot->GetTransform()->SetParent(parent, false);
        if (engine::GameObject* panel = TutPanel.Get()) panel->SetActive(false);
        if (HomeGameScreen* lists = HomeGameScreen::instance.Get()) lists->HandleRayCast(false);
        SetHomeScreenEnabled(true);
        if (mascots) mascots->EnableRaycast(true);
        PlayerPrefs::SetInt(Key(), TutIndex);
        return;
    }

    const auto& s = engine::Runtime::Current().Settings();
    const int width = s.screenWidth, height = s.screenHeight;
    engine::RectTransform* target =
        TutIndex < int(TutPoses.size()) ? TutPoses[size_t(TutIndex)].Get() : nullptr;
    engine::RectTransform* first = TutPoses.empty() ? nullptr : TutPoses[0].Get();
    engine::RectTransform* cutout = Maskcutout.Get();
    engine::GameObject* bubble = PopUp.Get();
    engine::Text* text = PopUpText.Get();
    // Without a y the bubble keeps its height. Callers multiply before dividing because these are
    // integers: 1080 * 30 / 100 is 324, whereas 30 / 100 alone would be 0.
    auto bubbleAt = [bubble](int x, std::optional<int> y) {
        if (!bubble) return;
        engine::Vector3 p = bubble->GetTransform()->GetPosition();
        bubble->GetTransform()->SetPosition({float(x), y ? float(*y) : p.y, 0});
    };
    auto moveCutout = [cutout](engine::RectTransform* to, float seconds, float raise) {
        if (!cutout || !to) return;
        engine::Vector3 p = to->GetPosition();
        p.y += raise;
        engine::tween::Tween::Move(cutout->GetGameObject(), p, seconds);
    };
    // For a target of 300 x 120 and a first pose 150 high, ownHeight gives 400 x 220 and otherwise
    // the size is 400 x 350. Without a first pose that second height is 200.
    auto sizeCutout = [cutout, target, first](bool ownHeight) {
        if (!cutout || !target) return;
        const engine::Rect t = target->GetRect();
        const float h = ownHeight ? t.height + 100.0f : (first ? first->GetRect().height : 0.0f) + 200.0f;
        cutout->SetSizeDelta({t.width + 100.0f, h});
    };
    auto sounds = [] {
        if (TovanaAudioManager* audio = TovanaAudioManager::Instance.Get()) audio->Play("Tutorial_Intro2");
        if (TovanaAudioManager* audio = TovanaAudioManager::Instance.Get()) audio->Play("WordBalloon");
    };
    switch (TutIndex) {
        case 0:
            // Step 0 highlights no element: the cut-out is placed at once, 10000 units away from
            // the first pose.
            moveCutout(first, 0.0f, 10000.0f);
            Mascot("Explaining");
            if (TovanaAudioManager* audio = TovanaAudioManager::Instance.Get()) audio->Play("Tutorial_Intro");
            bubbleAt(width * 30 / 100, std::nullopt);
            break;
        case 1:
            if (cutout) cutout->GetGameObject()->SetActive(true);
            sizeCutout(false);
            moveCutout(target, 0.3f, 0.0f);
            Mascot("Pointing_Right");
            sounds();
            bubbleAt(width * 70 / 100, std::nullopt);
            // The relative turn counts on the angles being 0 beforehand. Step 2 sets them back to
            // 0, which step 3 needs for the same turn.
            Rotate(bubble, text, 180.0f, -180.0f, true);
            break;
        case 2:
            if (cutout) cutout->GetGameObject()->SetActive(true);
            sizeCutout(false);
            moveCutout(target, 0.3f, 0.0f);
            Mascot("Pointing_Left");
            sounds();
            bubbleAt(width * 30 / 100, std::nullopt);
            Rotate(bubble, text, 0.0f, 0.0f, false);
            break;
        case 3:
            if (cutout) cutout->GetGameObject()->SetActive(true);
            sizeCutout(Potrait);
            moveCutout(target, 0.3f, 0.0f);
            Mascot("Pointing_Up");
            sounds();
            if (Potrait)
                bubbleAt(width * 80 / 100, height * 40 / 100);
            else
                bubbleAt(width * 70 / 100, height * 30 / 100);
            Rotate(bubble, text, 180.0f, -180.0f, true);
            break;
        case 4:
            if (cutout) cutout->GetGameObject()->SetActive(true);
            sizeCutout(Potrait);
            moveCutout(target, 0.3f, 0.0f);
            Mascot("Pointing_Up");
            sounds();
            // In portrait the bubble is not moved, so coming from step 3 it stays at that step's
            // place.
            if (!Potrait) bubbleAt(width * 70 / 100, height * 50 / 100);
            Rotate(bubble, text, 180.0f, 180.0f, false);
            // The text was just set to 180, so this brings its own angle back to 0 while the
            // bubble stays at 180.
            Rotate(nullptr, text, 0.0f, -180.0f, true);
            break;
        case 5:
            if (cutout) cutout->GetGameObject()->SetActive(true);
            sizeCutout(false);
            moveCutout(target, 0.3f, 0.0f);
            Mascot("Pointing_Up");
            sounds();
            bubbleAt(width * 30 / 100, std::nullopt);
            Rotate(bubble, text, 0.0f, 0.0f, false);
            break;
        default: break;
    }
    if (text && TutIndex < int(PopupTextsStrings.size())) text->SetText(PopupTextsStrings[size_t(TutIndex)]);
    // Stored as soon as the step is shown, so an app closed on step 3 opens on step 3 again.
    PlayerPrefs::SetInt(Key(), TutIndex);
}

void TutorialManager::OnTutNext() {
    ++TutIndex;
    PlayTut();
    if (TovanaAudioManager* audio = TovanaAudioManager::Instance.Get()) audio->Play(tutorialBtnSound);
}

// PlayTut needs TutIndex at 10 beforehand, since that value selects its closing part. The close
// event and the breadcrumb follow once the home screen is usable again.
void TutorialManager::CloseTut() {
    TutIndex = 10;
    PlayerPrefs::SetInt(Key(), 10);
    PlayTut();
    if (HomeGameScreen* lists = HomeGameScreen::instance.Get()) lists->SentEvents("HomeScreen_btn_close_tutorial", nullptr);
    TovanaObservabilityHandler::TovanaBreadCrumb("HomeTutorial_Close_Button");
    if (IMascots* m = IMascots::Current()) m->EnableRaycast(true);
}
