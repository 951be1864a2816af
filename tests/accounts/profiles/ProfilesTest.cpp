// The profile creator's grade stepper over the backend's grade list (also lists it never ends on), the
// picker's wrapping arrows, and adding a profile at the account's limit: the picker's pop-up, and the
// backend's refusal of the creator's unchecked add with the nickname kept.
#include "tests/accounts/AccountsFixture.h"

#include "accounts/profiles/TovanaPickPlayer.h"
#include "accounts/profiles/TovanaPlayerCreator.h"

#include "platform_client/entities/AccountRecords.h"
#include "platform_client/entities/ConfigRecords.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

using namespace accounts_test;

// Builds a small scene holding the creator and the picker, and tests both by calling their methods
// and reading the labels they write. Most tests put grades and profiles straight into the facade
// with Grades and Players, which has to happen before a screen is opened. The last test instead
// fills a real account through backend requests and waits for each answer. The scene, facade,
// pop-up and overlay come from the base fixture, so its SetUp runs first.
class Profiles : public AccountsTest {
protected:
    void SetUp() override {
        AccountsTest::SetUp();
        controller->settings->SetupAvatarLists();
        TovanaGlobalConfig config;
        // The limit the pop-up test works against: five profiles are refused, four still let the
        // creator open.
        config.PlayerCount = 5;
        facade->globalConfig = config;
        auto s = rt.Scene();
        // The creator is handed no references, so these paths are what ties it to its labels and
        // buttons; they have to stay as the component expects them.
        const std::string screen = "Profiles/Creator/CreatePlayerScreen";
        s.Add<engine::Button>(screen + "/CreatePlayerButton");
        s.Object(screen + "/BackButton");
        s.Add<engine::Image>(screen + "/Container/Avatar/Frame/AvatarImage");
        nickname = s.Add<engine::InputField>(screen + "/Container/Avatar/NicknameField");
        number = s.Add<engine::Text>(screen + "/Container/Grade/NumberText");
        for (const char* g : {"BoyImage", "GirlImage", "NoGenderImage"}) s.Object(screen + "/Container/Gender/" + g);
        // Hidden from the start, so a later CreatorShown() proves that something opened it.
        s.Object(screen)->SetActive(false);
        creator = s.Add<TovanaPlayerCreator>("Profiles/Creator");
        name = s.Add<engine::Text>("Profiles/Picker/PickPlayerPanel/Name");
        s.Object("Profiles/Picker/PickPlayerPanel/PickPlayerCloseButton");
        s.Object("Profiles/Picker/PickPlayerPanel")->SetActive(false);
        // The picker gets its label through this callback, which reads `name`; the label therefore
        // has to be created first.
        picker = s.Add<TovanaPickPlayer>("Profiles/Picker", [&](TovanaPickPlayer& p) {
            p.nicknameText = engine::Ref<engine::Text>(name);
        });
        rt.Frame();
    }

    void Grades(std::vector<int> numbers) {
        std::vector<GradeObject> list;
        for (int n : numbers) {
            GradeObject g;
            g.Grade = n;
            g.LocalisedText = "Grade " + std::to_string(n);
            list.push_back(g);
        }
        facade->gradeObject = list;
    }
    // Ids count from 100 and nicknames from 1, so Players(3) gives Kid1 to Kid3 with ids 100 to
    // 102. The first becomes the current player; with a count of 0 the previous current player
    // stays.
    void Players(int count) {
        AllPlayers all;
        for (int i = 0; i < count; ++i) {
            Player40 p;
            p.Id = 100 + i;
            p.Nickname = "Kid" + std::to_string(i + 1);
            p.Grade = 2;
            p.Subject = "math";
            all.players.push_back(p);
        }
        facade->allPlayers = all;
        if (count > 0) facade->currentPlayer = all.players.front();
    }
    // std::stoi throws on a label that doesn't start with a number, so an empty label fails the
    // test instead of reading as 0.
    int Shown() const { return std::stoi(number->GetText()); }
    bool CreatorShown() { return rt.Scene().Object("Profiles/Creator/CreatePlayerScreen")->IsActiveSelf(); }

    engine::InputField* nickname = nullptr;
    engine::Text *number = nullptr, *name = nullptr;
    TovanaPlayerCreator* creator = nullptr;
    TovanaPickPlayer* picker = nullptr;
};

TEST_F(Profiles, GradeStepperWrapsOverTheListAndSkipsTheGapBelowTheTopCode) {
    Grades({0, 1, 2, 3, 4, 5, 100});
    creator->StartCreatingNewPlayer(false, 0, {}, {});
    ASSERT_TRUE(CreatorShown());
    EXPECT_EQ(Shown(), 0) << "a new profile starts at the smallest grade";
    std::vector<int> down, up;
    // Eight steps over seven grades: the first wraps from 0 to 100, the next goes to 5 because
    // nothing between is listed, and the eighth wraps again. That leaves 100 showing, which is why
    // the upward run begins with 0.
    for (int i = 0; i < 8; ++i) {
        creator->DecreaseGrade();
        down.push_back(Shown());
    }
    EXPECT_EQ(down, (std::vector<int>{100, 5, 4, 3, 2, 1, 0, 100}));
    for (int i = 0; i < 8; ++i) {
        creator->IncreaseGrade();
        up.push_back(Shown());
    }
    EXPECT_EQ(up, (std::vector<int>{0, 1, 2, 3, 4, 5, 100, 0}));
}

// Openings whose stepping would never reach its goal end: on the smallest grade for a new profile, on the
// listed grade nearest the profile's for an edit (a number between listed ones is one the stepper writes).
TEST_F(Profiles, OpeningsOnGradesTheStepperNeverShowsEnd) {
    struct Row {
        const char* name;
        std::vector<int> grades;
        bool editing;
        int playerGrade, shown;
    };
    const Row rows[] = {
        {"new profile, no grade 0", {1, 2, 3, 100}, false, 0, 1},
        {"edit grade 3", {0, 1, 2, 3, 4, 5, 100}, true, 3, 3},
        {"edit a grade between listed ones", {1, 3, 100}, true, 2, 2},
        {"edit a grade above the list", {0, 1, 2}, true, 7, 2},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // One creator serves all the rows, so its own list is emptied to keep an earlier row's
        // grades out of the next.
        creator->avaialbleIntGrade.clear();
        Grades(row.grades);
        Players(1);
        facade->currentPlayer->Grade = row.playerGrade;
        // No row expects 100, so a row passes only if the opening itself writes the label.
        number->SetText("100");
        creator->StartCreatingNewPlayer(row.editing, row.playerGrade, {}, {});
        EXPECT_EQ(Shown(), row.shown);
    }
}

TEST_F(Profiles, PickerArrowsWrapOverThreeProfiles) {
    Players(3);
    picker->StartCoroutine(picker->ShowChoosePlayerPanel(true));
    // Gives the coroutine a second of run time to bring the panel up.
    rt.Step(1.0f);
    ASSERT_TRUE(picker->pickPlayerPanel()->IsActiveSelf());
    EXPECT_EQ(name->GetText(), "Kid1");
    std::vector<std::string> seen;
    for (int i = 0; i < 3; ++i) {
        picker->IncreasePlayer();
        seen.push_back(name->GetText());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"Kid2", "Kid3", "Kid1"}));
    // Stepping back from Kid1 at index 0 wraps to index 2, and the stored value is that profile's
    // id, 100 + 2, not its index.
    picker->DecreasePlayer();
    EXPECT_EQ(name->GetText(), "Kid3");
    EXPECT_EQ(picker->playerIndex(), 2);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("CurrentPlayerID"), 102);
}

TEST_F(Profiles, AddingAtTheLimitShowsTheLimitPopUp) {
    Players(5);
    picker->NewPlayer();
    rt.Frames(3);
    EXPECT_FALSE(CreatorShown());
    ASSERT_FALSE(popUp->shown.empty());
    EXPECT_EQ(LastPopUpText(), "Account_Player_MaxPlayerReached");
    EXPECT_EQ(hub->Count("PlayerLimitReached"), 1);

    // Emptied so that the check below sees only pop-ups from the second attempt.
    popUp->shown.clear();
    Players(4);
    picker->NewPlayer();
    rt.Frames(3);
    EXPECT_TRUE(CreatorShown());
    EXPECT_TRUE(popUp->shown.empty());
    EXPECT_FALSE(overlay->shown);
}

// The creator itself does not count: the backend refuses the sixth profile, and the grown-up keeps what
// was typed.
TEST_F(Profiles, BackendRefusalOfTheCreatorsAddKeepsTheNickname) {
    TovanaUserAPIBodyDTO body;
    body.email = "full@example.com";
    body.language = "en_us";
    bool done = false;
    // Both callbacks end the wait, so a refused request doesn't hold the test here.
    facade->CreateUser(body, [&](const std::string&) { done = true; }, [&](const std::string&, int) { done = true; });
    RunUntil([&] { return done; }, 0);
    for (int i = 0; i < 5; ++i) {
        TovanaPlayerCreateBody p;
        p.nickname = "Kid" + std::to_string(i + 1);
        p.subject = "math";
        // The callbacks hold this flag by reference, so each request is waited for within its own
        // turn of the loop.
        bool made = false;
        facade->CreatePlayer(p, [&](const std::string&) { made = true; }, [&](const std::string&, int) { made = true; });
        RunUntil([&] { return made; }, 0);
    }
    Grades({0, 1, 2});
    creator->StartCreatingNewPlayer(false, 0, {}, {});
    nickname->SetText("Sixth");
    // Called directly, without the picker's NewPlayer, so the refusal has to come from the
    // backend's answer.
    creator->RegisterPlayer();
    RunUntil([&] { return !popUp->shown.empty(); });
    ASSERT_FALSE(popUp->shown.empty());
    // A full sentence rather than the key the picker shows at its limit, which tells the two
    // refusals apart.
    EXPECT_EQ(LastPopUpText(), "This account already has the most players allowed");
    EXPECT_EQ(nickname->GetText(), "Sixth");
    EXPECT_TRUE(CreatorShown());
    EXPECT_FALSE(overlay->shown);
}

}  // namespace
