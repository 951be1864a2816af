// The cross promotion's display rules and games panel, and the recommendation cells, on objects built here.
#include "app/home/GameIcon.h"
#include "app/home/GameRecommendationContent.h"
#include "app/home/HomeGameScreenTweens.h"
#include "app/home/ImageDownloader.h"
#include "app/home/TovanaCrossPromotion.h"
#include "app/home/TovanaCrossPromotionElement.h"
#include "app/seams/IParentalGate.h"

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/device/Device.h"
#include "engine/device/UrlOpener.h"
#include "engine/testing/TestRuntime.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <optional>

using engine::PlayerPrefs;

namespace {

// A gate that the test passes or closes.
class FakeGate : public engine::MonoBehaviour, public IParentalGate {
public:
    bool pass = true;
    int shown = 0;
    // The answer comes inside the call, with no frame in between, so a test can check the outcome
    // straight after the click. Refusals are counted in shown as well.
    void ShowParentalControl(Action passed, Action refused, bool) override {
        ++shown;
        if (pass) passed();
        else refused();
    }
    void HideParentPanel() override {}
};

class CrossPromotionRules : public ::testing::Test {
protected:
    void SetUp() override {
        // The instance is static and outlives each test's runtime, so it is cleared before a new
        // component is made and again in TearDown, where the gate, the language and the stored
        // values are put back for the next test.
        TovanaCrossPromotion::Instance = nullptr;
        PlayerPrefs::DeleteAll();
        promo = engine::GameObject::Create("CrossPromotion")->AddComponent<TovanaCrossPromotion>();
    }
    void TearDown() override {
        TovanaCrossPromotion::Instance = nullptr;
        IParentalGate::SetCurrent(nullptr);
        engine::device::Device::Settings().systemLanguage = "English";
        PlayerPrefs::DeleteAll();
    }
    // GetInt alone would give 0 for a missing key; nullopt keeps "never stored" apart from a
    // stored 0, which the cases below tell apart.
    static std::optional<int> Int(const char* key) {
        if (!PlayerPrefs::HasKey(key)) return std::nullopt;
        return PlayerPrefs::GetInt(key);
    }
    // 86,400 seconds of 10,000,000 ticks each, so one tick is 100 nanoseconds.
    static constexpr int64_t kTicksPerDay = 864000000000LL;

    // Built with the fixture, before SetUp runs, so the runtime is already there when the
    // promotion object is created.
    engine::testing::TestRuntime rt;
    TovanaCrossPromotion* promo = nullptr;
};

TEST_F(CrossPromotionRules, EachHandOverCountsOrShowsByTheStoredValues) {
    struct Case {
        const char* name;
        // For the inputs nullopt leaves the key unset; for the expected values it means that the
        // call must not have created the key.
        std::optional<int> active, limit, interval, shown, sessions;
        bool yesterday;  // the daily reset's date is a day old
        std::optional<int> shownAfter, sessionsAfter;
        bool advert;
    };
    // The session count has to exceed the interval: at interval 3, a count of 3 only goes up to 4,
    // and the next call, finding 4, shows the advert, raises the shown count and sets the sessions
    // back to 1. With no count stored the call writes 2 and shows nothing, even at interval 0. On
    // a new day a shown count of 2 at limit 2 starts again from zero, so the advert shows and 1 is
    // stored.
    const Case cases[] = {
        {"switched off", std::nullopt, 2, 3, std::nullopt, 2, false, std::nullopt, 2, false},
        {"switched to 0", 0, 2, 3, 1, 2, false, 1, 2, false},
        {"limit reached", 1, 2, 3, 2, 2, false, 2, 2, false},
        {"no limit before the settings", 1, std::nullopt, 3, std::nullopt, std::nullopt, false, std::nullopt,
         std::nullopt, false},
        {"first hand-over ever", 1, 2, 0, std::nullopt, std::nullopt, false, std::nullopt, 2, false},
        {"counting up", 1, 2, 3, 0, 3, false, 0, 4, false},
        {"past the interval", 1, 2, 3, 1, 4, false, 2, 1, true},
        {"a new day resets the limit", 1, 2, 3, 2, 4, true, 1, 1, true},
    };
    for (const Case& c : cases) {
        PlayerPrefs::DeleteAll();
        auto put = [](const char* key, std::optional<int> v) {
            if (v) PlayerPrefs::SetInt(key, *v);
        };
        put("crossPromotionActive", c.active);
        put("crossPromotionDisplayLimit", c.limit);
        put("crossPromotionSessionInterval", c.interval);
        put("crossPromotionShown", c.shown);
        put("sessionsWithoutCrossPromotion", c.sessions);
        // Read before the call, so a date that the call writes cannot be earlier than this.
        const int64_t now = TovanaCrossPromotion::LocalTicksNow();
        // Kept as text because a tick count is far too large for an int preference.
        if (c.yesterday) PlayerPrefs::SetString("crossPromotionCurrentDate", std::to_string(now - kTicksPerDay));
        // The log checks below search all entries, so an advert line from the case before would
        // otherwise count for this one.
        engine::Debug::ClearEntries();

        promo->ShowCrossPromotionPanel();
        rt.Frames(2);
        EXPECT_EQ(Int("crossPromotionShown"), c.shownAfter) << c.name;
        EXPECT_EQ(Int("sessionsWithoutCrossPromotion"), c.sessionsAfter) << c.name;
        EXPECT_EQ(rt.HasLog("IMAGE URL IS "), c.advert) << c.name;
        // Without a picture address or an advert object nothing is shown.
        EXPECT_EQ(rt.HasLog("PREFAB NOT FOUND! ABORTING !"), c.advert) << c.name;
        const std::string date = PlayerPrefs::GetString("crossPromotionCurrentDate");
        // stoll throws on an empty string, so this also requires the date to be written when the
        // promotion is off or over its limit.
        EXPECT_GE(std::stoll(date), now) << c.name;  // stored when missing or a day old
    }
}

TEST_F(CrossPromotionRules, TheDownloadLabelFollowsTheSystemLanguage) {
    const std::pair<const char*, const char*> cases[] = {
        {"Danish", "Hent"}, {"Swedish", "Ladda Ner"}, {"Norwegian", "Nedlasting"}, {"German", "Download"}};
    for (const auto& [language, label] : cases) {
        engine::device::Device::Settings().systemLanguage = language;
        EXPECT_EQ(TovanaCrossPromotion::LocaliseDownloadText(), label) << language;
    }
}

TEST_F(CrossPromotionRules, AnEntryOpensItsLinkBehindTheGateAndGrowsOnEveryTap) {
    auto* gate = engine::GameObject::Create("Gate")->AddComponent<FakeGate>();
    IParentalGate::SetCurrent(gate);
    auto* element = engine::GameObject::Create("Entry")->AddComponent<TovanaCrossPromotionElement>();
    element->Link = "https://store.invalid/farm?ref=";
    // The list of opened links may already hold entries from other tests, so only its growth is
    // compared.
    const size_t before = engine::device::UrlOpener::Opened().size();
    gate->pass = false;
    promo->CrossPromotionElementClicked(element);
    // A refused gate must neither open the link nor alter the entry's stored address.
    EXPECT_EQ(engine::device::UrlOpener::Opened().size(), before);
    EXPECT_EQ(element->Link, "https://store.invalid/farm?ref=");
    gate->pass = true;
    promo->CrossPromotionElementClicked(element);
    promo->CrossPromotionElementClicked(element);
    // No settings record here: the game name is empty, so the link stays the same text on every tap.
    ASSERT_EQ(engine::device::UrlOpener::Opened().size(), before + 2);
    // One refusal and two passes: a pass is not remembered, and the gate is asked again on the
    // next tap.
    EXPECT_EQ(gate->shown, 3);
}

TEST(RecommendationCells, TheImageVersionIsTheNumberAfterTheLastAt) {
    // Text after the last @ that is not a number gives 0, while an address with no @ at all gives
    // 1.
    const std::pair<const char*, int> cases[] = {
        {"https://cdn.invalid/a@3@12", 12}, {"https://cdn.invalid/a@v2", 0}, {"https://cdn.invalid/a.png", 1}};
    for (const auto& [address, version] : cases) EXPECT_EQ(ImageDownloader::GetVersion(address), version) << address;
}

TEST(RecommendationCells, AnEmptyDescriptionKeepsTheCellsTextHidden) {
    engine::testing::TestRuntime rt;
    auto* cell = engine::GameObject::Create("Cell")->AddComponent<GameIcon>();
    auto* descriptionObject = engine::GameObject::Create("Description");
    // The text starts hidden, so the first check shows that an empty description does not switch
    // it on, and the second that a real one does.
    descriptionObject->SetActive(false);
    auto* description = descriptionObject->AddComponent<engine::Text>();
    cell->DescriptionText = engine::Ref<engine::Text>(description);
    cell->SetGameIconDescriptionText("");
    EXPECT_FALSE(descriptionObject->IsActiveSelf());
    cell->SetGameIconDescriptionText("Feed the animals");
    EXPECT_TRUE(descriptionObject->IsActiveSelf());
    EXPECT_EQ(description->GetText(), "Feed the animals");
}

TEST(RecommendationCells, IconsFillTheAwaitedCellsAndTheLastRaisesThePanelLoad) {
    engine::testing::TestRuntime rt;
    auto* page = engine::GameObject::Create("Page")->AddComponent<GameRecommendationContent>();
    auto* image = engine::GameObject::Create("Icon")->AddComponent<engine::Image>();
    int loads = 0;
    auto count = [&loads] { ++loads; };
    HomeGameScreenTweens::loadPanel.Add(count);
    auto icon = std::make_shared<engine::Texture2D>();
    icon->width = 4, icon->height = 2;
    // One awaited cell: the first call takes this entry and sets the picture without raising the
    // load, which comes only from the second call, when nothing is left to take.
    page->videoIconIndexQ = {"a"};
    page->AssignScreenImages(image, icon);
    ASSERT_NE(image->GetSprite(), nullptr);
    EXPECT_EQ(image->GetSprite()->size.x, 4.0f);
    EXPECT_EQ(loads, 0);
    // Cleared so that the null check at the end proves the second call left the image alone.
    image->SetSprite(nullptr);
    page->AssignScreenImages(image, icon);  // the queue ran empty
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(image->GetSprite(), nullptr);
    // The event is static and its handler refers to the local counter, so it has to be emptied
    // before the test returns.
    HomeGameScreenTweens::loadPanel.Clear();
}

}  // namespace
