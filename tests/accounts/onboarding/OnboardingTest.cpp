// The first-run onboarding against the local backend: the registration and default-profile bodies as
// sent, the plan's continue that ends without registering again, refusals that keep the choices, the
// subject panel's age filter with the skip switch, and where a resumed onboarding opens.
#include "tests/accounts/AccountsFixture.h"

#include "accounts/AccountFlow.h"
#include "accounts/onboarding/DynamicOnBoardingManager.h"
#include "accounts/onboarding/DynamicOnBoardingPanels.h"
#include "accounts/onboarding/DynamicOnBoardingPlan.h"
#include "accounts/onboarding/DynamicOnBoardingSubject.h"
#include "accounts/onboarding/OnBoardingTile.h"

#include "platform_client/entities/ConfigRecords.h"
#include "platform_client/entities/RemoteTextRecords.h"

#include <nlohmann/json.hpp>

namespace {

using namespace accounts_test;
using engine::PlayerPrefs;

// Sets up one onboarding in a test scene, four panels registered with one manager, and runs it
// against the fixture's local backend. A test stores the grown-up's choices in PlayerPrefs and the
// two remote switches in the facade, then starts the manager or calls a panel directly. Results
// are read from three places: the requests the server logged, the calls the controller recorded,
// and the root objects that are switched on. The switches have to be set before the flow is
// started, because they decide whether the plan panel appears and whether the subject panel moves
// on by itself.
class Onboarding : public AccountsTest {
protected:
    // The base SetUp runs first because the controller, the facade and the runtime it belongs with
    // are used straight after it. The manager is added before the panels, since AddPanel appends
    // each panel to the manager's list. The closing frame lets the new components start before a
    // test touches them.
    void SetUp() override {
        AccountsTest::SetUp();
        controller->settings->SetupAvatarLists();
        TovanaGlobalConfig config;
        config.DefaultPlayerCreate = 1;
        facade->globalConfig = config;
        // Both switches off is the starting point. A test that needs the plan or the skip calls
        // SetSwitches again before it starts the flow.
        SetSwitches(false, false);
        auto s = rt.Scene();
        manager = s.Add<DynamicOnBoardingManager>("Onboarding");
        getStarted = AddPanel<DynamicOnBoardingPanels>("GetStarted", 1);
        subjects = AddPanel<DynamicOnBoardingSubject>("Subjects", 4);
        email = AddPanel<DynamicOnBoardingPanels>("SignUpEmail", 5);
        plan = AddPanel<DynamicOnBoardingPlan>("Plan", 6);
        rt.Frame();
    }

    // Builds a panel under the manager's object with its own Root child, which is switched off
    // first so that a root found on later was opened by the code under test. The manager must
    // already exist, because the panel is appended to its list here. The name given becomes
    // panelName, the same text that a saved onboarding is resumed by.
    template <class T>
    T* AddPanel(const std::string& name, int number) {
        auto s = rt.Scene();
        engine::GameObject* root = s.Object("Onboarding/" + name + "/Root");
        root->SetActive(false);
        T* panel = s.Add<T>("Onboarding/" + name, [&](T& p) {
            p.panelName = name;
            p.panelNumber = number;
            p.parentGO = engine::Ref<engine::GameObject>(root);
        });
        manager->dynamicOnBoardingPanels.emplace_back(panel);
        return panel;
    }
    // Reads the root's own flag and not that of its parents. The manager's object is switched off
    // when the onboarding ends, so a check through the hierarchy would call a plan panel hidden
    // even if its root had been left on.
    bool Shown(const std::string& name) { return rt.Scene().Object("Onboarding/" + name + "/Root")->IsActiveSelf(); }

    // The two remote switches the onboarding reads, as the remote texts deliver them.
    void SetSwitches(bool showPlan, bool skipSubjects) {
        // Makes one remote text group holding a single boolean entry. The sub type and the full
        // key are passed separately and have to agree, as in "Trial" with
        // "Onboarding_Trial_SkipScreen".
        auto group = [](const std::string& sub, const std::string& key, JsonAny value) {
            DynamicJsonRootObject g;
            g.Type = "Onboarding";
            g.SubType = sub;
            DynamicJsonKeyValue kv;
            kv.Key = key;
            kv.Value = std::move(value);
            kv.type = ObjectVariableType::BOOL;
            g.Data.push_back(kv);
            return g;
        };
        DynamicJsonRootObject texts;
        texts.Type = "Onboarding";
        texts.SubType = "Settings";
        DynamicJsonKeyValue collection;
        collection.Key = "Onboarding_Settings_OnboardingCollections";
        collection.Value = "collection-7";
        collection.type = ObjectVariableType::STRING;
        texts.Data.push_back(collection);
        // The Settings group carries two entries, the plan switch and the collection id. The id is
        // what the registration body is expected to send as onboarding_collection_id.
        auto settings = group("Settings", "Onboarding_Settings_AllowSkipPlanScreen", showPlan);
        settings.Data.push_back(collection);
        // The whole list is replaced, so a second call leaves nothing of the first and both
        // switches have to be given each time.
        facade->dynamicJsonLangData = std::vector<DynamicJsonRootObject>{
            settings, group("Trial", "Onboarding_Trial_SkipScreen", skipSubjects)};
    }

    // The grown-up's choices of the earlier panels, as they are stored.
    void Choose(const std::string& address, int grade, const std::string& subject) {
        PlayerPrefs::SetString("PlayersEmail", address);
        PlayerPrefs::SetInt("SELECTEDGRADE", grade);
        PlayerPrefs::SetString("GENERIC_SUBJECT", subject);
        // The interests are the same for every caller. They are stored so that the refusal test
        // can show that a failed registration leaves them in place.
        PlayerPrefs::SetString("SelectedInterest", "2,5");
    }
    // The ordered json type keeps the members as they stood in the body, where the plain one would
    // sort them by name and make the order check in Keys meaningless. A body that is not json
    // throws and so fails the test.
    static nlohmann::ordered_json Body(const backend::LoggedRequest& r) { return nlohmann::ordered_json::parse(r.body); }
    // Returns the top-level names in body order. Comparing this list with the expected one catches
    // a missing, an added and a moved field in one check.
    static std::vector<std::string> Keys(const nlohmann::ordered_json& j) {
        std::vector<std::string> keys;
        for (auto it = j.begin(); it != j.end(); ++it) keys.push_back(it.key());
        return keys;
    }

    // The register path serves both to find logged requests and to tell the server which answer to
    // spoil.
    const std::string kRegister = "/apis/userservice/v1/register";
    const std::string kPlayer = "/apis/userservice/v1/player";
    DynamicOnBoardingManager* manager = nullptr;
    DynamicOnBoardingPanels *getStarted = nullptr, *email = nullptr;
    DynamicOnBoardingSubject* subjects = nullptr;
    DynamicOnBoardingPlan* plan = nullptr;
};

// The stored subject has blanks around it and mixed case on purpose: " PreSchool " has to reach
// both the profile body and the questions panel as "preschool". Grade 2 is stored as a number and
// is expected as one in the body.
TEST_F(Onboarding, RegistrationAndDefaultProfileGoOutAsTheChoicesWereStored) {
    Choose("new.parent@example.com", 2, " PreSchool ");
    manager->StartNow();
    // Loading the main menu comes after both requests, so waiting for it means that the log is
    // complete when it is read.
    RunUntil([&] { return controller->Called("LoadMainMenuPanels"); });

    const auto reg = Requests("POST", kRegister);
    // A fatal check, because the next line reads the first element and an empty list has none.
    ASSERT_EQ(reg.size(), 1u);
    const auto r = Body(reg[0]);
    EXPECT_EQ(Keys(r), (std::vector<std::string>{"email", "language", "locale", "game", "sdk_version", "terms_confirmed",
                                                 "onboarding_collection_id"}));
    EXPECT_EQ(r["email"], "new.parent@example.com");
    EXPECT_EQ(r["language"], "en_us");
    EXPECT_EQ(r["game"], "Hospital");
    EXPECT_EQ(r["sdk_version"], "6.0");
    EXPECT_EQ(r["terms_confirmed"], 1);
    EXPECT_EQ(r["onboarding_collection_id"], "collection-7");

    const auto made = Requests("POST", kPlayer);
    ASSERT_EQ(made.size(), 1u);
    // The profile is created on behalf of the account just registered, so the request has to carry
    // credentials. Just their presence is checked, since the value differs with the token given
    // out.
    EXPECT_FALSE(made[0].Header("Authorization").empty());
    const auto p = Body(made[0]);
    EXPECT_EQ(Keys(p), (std::vector<std::string>{"nickname", "gender", "grade", "subject", "avatar_name", "avatar_index",
                                                 "level", "os_version", "language", "game", "device_id", "device_model",
                                                 "time_zone", "sdk_version"}));
    // The nickname and gender are not among the stored choices. They are the fixed values of the
    // default profile, while grade and subject come from Choose.
    EXPECT_EQ(p["nickname"], "DefaultPlayer");
    EXPECT_EQ(p["gender"], "female");
    EXPECT_EQ(p["grade"], 2);
    EXPECT_EQ(p["subject"], "preschool") << "read trimmed and in any case";
    // Taking the front of a missing or empty list would be undefined, hence the fatal check. The
    // first avatar's name belongs with index 0 in the body.
    ASSERT_TRUE(controller->settings->Avatars && !controller->settings->Avatars->empty());
    EXPECT_EQ(p["avatar_name"], controller->settings->Avatars->front().Name);
    EXPECT_EQ(p["avatar_index"], 0);
    EXPECT_EQ(p["level"], 1);
    EXPECT_EQ(p["game"], "Hospital");
    EXPECT_EQ(p["sdk_version"], "6.0");

    // The plan switch is off: straight to the main menu with the chosen subject's questions.
    EXPECT_FALSE(Shown("Plan"));
    EXPECT_TRUE(controller->Called("LoadQuestionsPanel preschool"));
    EXPECT_EQ(PlayerPrefs::GetString("ONBOARDINGCOMPLETED"), "true");
    EXPECT_EQ(PlayerPrefs::GetInt("DEFAULT_PLAYER"), 1);
    EXPECT_TRUE(TokenStored());
    EXPECT_FALSE(manager->GetGameObject()->IsActiveSelf());
    ExpectNoSecretLeft({});
}

// With the plan switch on, StartNow registers, creates the profile and then stops at the plan. The
// menu is loaded by the continue button alone, which must not send the two requests again.
TEST_F(Onboarding, PlanContinueEndsTheOnboardingWithoutASecondRegistration) {
    SetSwitches(true, false);
    Choose("plan.parent@example.com", 3, "math");
    manager->StartNow();
    RunUntil([&] { return Shown("Plan"); });
    ASSERT_TRUE(Shown("Plan"));
    EXPECT_FALSE(overlay->shown) << "the plan is shown under no overlay";
    EXPECT_FALSE(controller->Called("LoadMainMenuPanels"));

    plan->OnClickContinueButton();
    // A request that should not happen cannot be waited for. The flow is given time to send one
    // before the counts are taken, so the 1 stands for the request made by StartNow.
    Settle(20);
    EXPECT_EQ(Count("POST", kRegister), 1);
    EXPECT_EQ(Count("POST", kPlayer), 1);
    EXPECT_FALSE(Shown("Plan"));
    EXPECT_TRUE(controller->Called("LoadMainMenuPanels"));
    EXPECT_TRUE(controller->Called("LoadQuestionsPanel math"));
}

// Every row starts from the same stored choices and an open sign-up panel, spoils the server in
// its own way and then expects the same end state: a pop-up, no overlay, no token, and the
// grown-up still on the sign-up panel.
TEST_F(Onboarding, RefusedRegistrationSaysWhyAndKeepsTheChoices) {
    struct Row {
        const char* name;
        // An action and not a value, because the faults are of different kinds and must take
        // effect just before the start, once the row's state is in place.
        std::function<void()> breakIt;
        std::string popUp;
    };
    // A refusal with a message shows the server's own words, while a lost answer and a stopped
    // server share one general text. The stopped server comes last because nothing in the loop
    // starts it again.
    const std::vector<Row> rows = {
        {"server's message", [&] { server.ForceStatus(kRegister, 400, R"({"Message":"Address already registered"})"); },
         "Address already registered"},
        {"answer cut off", [&] { server.CloseConnection(kRegister); }, AccountFlow::ServerUnreachableText},
        {"backend down", [&] { server.Stop(); }, AccountFlow::ServerUnreachableText},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Without this the wait below would end at once on the pop-up of the row before.
        popUp->shown.clear();
        email->HandleScreens(email->parentGO.Get(), true);
        Choose("kept@example.com", 4, "math");
        row.breakIt();
        manager->StartNow();
        RunUntil([&] { return !popUp->shown.empty(); });
        ASSERT_FALSE(popUp->shown.empty());
        EXPECT_EQ(LastPopUpText(), row.popUp);
        EXPECT_FALSE(overlay->shown);
        EXPECT_FALSE(overlay->freeze);
        EXPECT_TRUE(Shown("SignUpEmail"));
        EXPECT_EQ(PlayerPrefs::GetString("PlayersEmail"), "kept@example.com");
        EXPECT_EQ(PlayerPrefs::GetString("SelectedInterest"), "2,5");
        EXPECT_EQ(PlayerPrefs::GetInt("CAMEFROMPLANSCREEN"), 0);
        EXPECT_FALSE(TokenStored());
        EXPECT_FALSE(controller->Called("LoadMainMenuPanels"));
        // Takes back the forced answer, which would otherwise decide the next row as well.
        server.ClearKnobs();
    }
}

// The subject panel reached for a child of each age, with the remote skip switch off and on.
TEST_F(Onboarding, SubjectPanelFiltersByAgeAndTheSkipSwitchMovesOnOnce) {
    auto s = rt.Scene();
    std::vector<engine::GameObject*> tiles;
    // The repeated "math" is needed: moving on once per tile would give two events here, while a
    // single maths tile could not show the difference. The running size gives the tiles distinct
    // names, Tile0 to Tile2.
    for (const char* id : {"preschool", "math", "math"}) {
        engine::GameObject* tile = s.Object("Onboarding/Subjects/Root/Tile" + std::to_string(tiles.size()));
        tile->AddComponent<OnBoardingPageSpecific>()->subjectIdentifier = id;
        subjects->instantiatedGO.emplace_back(tile);
        tiles.push_back(tile);
    }
    struct Row {
        int age;
        bool skip;
        bool preschoolShown, movedOn;
    };
    // The age limit lies between 5 and 6. At 5 the preschool tile stays, two subjects are left to
    // choose from, and the skip switch changes nothing. At 6 just maths is left, so with the
    // switch on the panel chooses it and opens the e-mail panel.
    const Row rows[] = {{3, false, true, false}, {5, false, true, false}, {6, false, false, false}, {8, false, false, false},
                        {3, true, true, false},  {5, true, true, false},  {6, true, false, true},   {8, true, false, true}};
    for (const Row& row : rows) {
        SCOPED_TRACE("age " + std::to_string(row.age) + (row.skip ? " skip on" : " skip off"));
        SetSwitches(false, row.skip);
        // The rows share one scene. Tiles hidden for an older child and an e-mail panel opened by
        // a skip have to be put back, or a row could pass on what the last one left.
        for (engine::GameObject* t : tiles) t->SetActive(true);
        email->HandlePanel(false);
        subjects->HandleScreens(subjects->parentGO.Get(), true);
        PlayerPrefs::SetString("SELECTEAGE", std::to_string(row.age));
        PlayerPrefs::SetString("GENERIC_SUBJECT", "");
        // Cleared after the panels are in place, so that the count covers just what
        // HandleSubjectToShow reports.
        hub->events.clear();
        subjects->HandleSubjectToShow();
        EXPECT_EQ(tiles[0]->IsActiveSelf(), row.preschoolShown);
        EXPECT_TRUE(tiles[1]->IsActiveSelf() && tiles[2]->IsActiveSelf());
        EXPECT_EQ(Shown("SignUpEmail"), row.movedOn);
        EXPECT_EQ(hub->Count("EnterEmail_reached"), row.movedOn ? 1 : 0) << "two maths tiles move on once";
        // The automatic choice is stored as "Math", although the tiles carry "math". Without a
        // skip the subject stays unset for the child to choose.
        EXPECT_EQ(PlayerPrefs::GetString("GENERIC_SUBJECT"), row.movedOn ? "Math" : "");
    }
}

// A saved name is looked up among the registered panels. A known one opens that panel and counts
// as started, no saved name opens the first panel as not yet started, and an unknown name counts
// as started but opens nothing and leaves the current name empty.
TEST_F(Onboarding, ResumeOpensTheSavedPanel) {
    struct Row {
        std::string saved;
        std::string shown;  // "" when none
        bool started;
    };
    const Row rows[] = {{"", "GetStarted", false}, {"SignUpEmail", "SignUpEmail", true}, {"Plan", "Plan", true},
                        {"NoSuchPanel", "", true}};
    for (const Row& row : rows) {
        SCOPED_TRACE("saved \"" + row.saved + "\"");
        for (const char* name : {"GetStarted", "Subjects", "SignUpEmail", "Plan"})
            rt.Scene().Object(std::string("Onboarding/") + name + "/Root")->SetActive(false);
        // The manager lives through all rows, so its state is cleared too. Otherwise the unknown
        // name could report the panel of the row before as current.
        manager->SetIsOnboardingStarted(false);
        manager->SetCurrentScreenName("");
        if (row.saved.empty())
            PlayerPrefs::DeleteKey("SavedOnBoardingPanel");
        else
            PlayerPrefs::SetString("SavedOnBoardingPanel", row.saved);
        hub->events.clear();
        manager->ShowOnBoarding();
        // All four panels are checked, so a row also fails when a second panel opens beside the
        // expected one. The comparison is by text, as one side is a std::string.
        for (const char* name : {"GetStarted", "Subjects", "SignUpEmail", "Plan"})
            EXPECT_EQ(Shown(name), row.shown == name) << name;
        EXPECT_EQ(manager->IsOnboardingStarted(), row.started);
        EXPECT_EQ(manager->CurrentScreenName(), row.shown);
        // The event marks a fresh start. Resuming must not report it again, whichever panel was
        // saved.
        EXPECT_EQ(hub->Count("GetStarted_reached"), row.saved.empty() ? 1 : 0);
    }
}

}  // namespace
