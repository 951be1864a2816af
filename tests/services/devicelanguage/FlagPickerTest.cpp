// The language-flag picker: one entry per language with its downloaded flag, the busy overlay held until
// the last icon and released on every failure, the tick, the save, and the request it makes.
#include "services/RegisterServicesComponents.h"
#include "services/downloads/TovanaDownloadHandler.h"
#include "services/localisation/FlagIcon.h"
#include "services/localisation/ITovanaZaroRurUIManager.h"
#include "services/localisation/ITovanaZarorur.h"
#include "services/localisation/TovanaLangFlags.h"
#include "services/overlays/TovanaWorkingScreen.h"
#include "tests/platform_client/LoopbackServer.h"
#include "tests/services/ServicesFakes.h"

#include "platform_client/account/SdkGameManager.h"
#include "platform_client/facade/TovanaDLLManager.h"
#include "platform_client/transport/Constants.h"
#include "platform_client/transport/TovanaBackend.h"

#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/net/ImageCodec.h"
#include "engine/net/NetService.h"
#include "engine/testing/TestRuntime.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiComponents.h"

#include <gtest/gtest.h>

namespace {

// Runs the language picker against a loopback server that serves the language list and small
// generated flags, and checks the entries, the tick, the overlay and the request. The fixture
// builds the canvas, the picker and its helpers; Open then shows the panel, fetches the list and
// shows the flags, in that order. RunUntil steps frames and network together until a condition
// holds, mostly until the overlay is free. Dashboard plays the screen behind the picker: it
// registers itself under both interfaces in Awake and carries the flag that saving changes. The
// failure rows spoil one answer or object before opening and expect the overlay to be released.
class Dashboard : public engine::MonoBehaviour, public ITovanaZarorur, public ITovanaZaroRurUIManager {
protected:
    void Awake() override {
        ITovanaZarorur::SetInstance(this);
        ITovanaZaroRurUIManager::SetInstance(this);
    }
};

class Root : public engine::MonoBehaviour {};

// Fills all four channels, alpha included, with one shade: a side of 16 gives 16 * 16 * 4 = 1024
// bytes before encoding.
std::string Png(int side, std::uint8_t shade) {
    engine::net::RgbaImage image;
    image.width = image.height = side;
    image.rgba.assign(size_t(side) * size_t(side) * 4, shade);
    auto bytes = engine::net::ImageCodec::EncodePng(image);
    return std::string(bytes.begin(), bytes.end());
}

class FlagPicker : public ::testing::Test {
public:
    // Statics are reset before the backend address is set, so the resets cannot undo it. Component
    // types are registered before the scene and the flag template need them.
    void SetUp() override {
        ResetServicesStatics();
        TovanaDLLManager::ResetStatics();
        Constants::ResetStatics();
        TovanaBackend::ResetStatics();
        SdkGameManager::ResetStatics();
        TovanaBackend::TovanaBackendAddress = server.Base();
        engine::net::NetService::InstallReachabilityProvider();
        engine::RegisterUiComponents(rt.GetRuntime().Types());
        RegisterServicesComponents(rt.GetRuntime().Types());
        auto s = rt.Scene();
        controller = s.Add<services_test::FakeController>("Client");
        controller->settings->TovanaGameName = "hospital-test";
        TovanaDLLManager::CreateInstance(s.Add<Root>("Client/Facade"));
        facade = TovanaDLLManager::GetInstance();
        facade->CachedLangName(CurrentLanguage{"da"});
        s.Add<SdkGameManager>("Client/Account");
        s.Inactive("Canvas/Overlay/WorkingScreen");
        overlay = s.Add<TovanaWorkingScreen>("Canvas/Overlay");
        handler = s.Add<TovanaDownloadHandler>("Canvas/Downloads");
        current = s.Add<engine::Image>("Canvas/Menu/CurrentFlag");
        // The panel starts inactive, so a test that finds it active knows that the picker opened
        // it.
        panel = s.Inactive("Canvas/Menu/Picker/Panel");
        flags = s.Object("Canvas/Menu/Picker/Panel/Flags")->GetTransform();
        picker = s.Add<TovanaLangFlags>("Canvas/Menu/Picker", [&](TovanaLangFlags& p) {
            p.parentGO = panel;
            p.flagTemplate = engine::Resources::Load("Tovana/FlagEntry");
            p.parentTransform = flags;
        });
        s.Add<Dashboard>("Canvas/Menu/Picker", [&](Dashboard& d) {
            d.langFlags = picker;
            d.currentFlag = current;
        });
        // The shade is the sum of the first two letters: 211 for "en_us", 197 for "da" and 233 for
        // "sv". The sums differ and fit in a byte, so the three pictures are different.
        for (const char* code : {"en_us", "da", "sv"})
            server.Set(std::string("/media/flag_") + code + ".png",
                       client_test::Answer{200, Png(16, std::uint8_t(code[0] + code[1])), {}});
        server.Set("/userservice/v1/language", client_test::Answer{200, List({"en_us", "da", "sv"}), {}});
        rt.Frame();
    }
    // The statics hold pointers into this test's scene and the address of its server, neither of
    // which outlives the fixture.
    void TearDown() override {
        ResetServicesStatics();
        TovanaDLLManager::ResetStatics();
        TovanaBackend::ResetStatics();
        Constants::ResetStatics();
    }
    // Writes the list as JSON text, with IDs counted from 1 and flag addresses on the loopback
    // server. The comma goes before each entry but the first, so no codes give "[]".
    std::string List(std::vector<std::string> codes) const {
        std::string out = "[";
        int id = 1;
        for (const auto& c : codes) {
            if (id > 1) out += ",";
            out += R"({"ID":)" + std::to_string(id++) + R"(,"Code":")" + c + R"(","Language":")" + c +
                   R"(","IsActive":1,"flagURL":")" + server.Base() + "/media/flag_" + c + R"(.png","Version":1})";
        }
        return out + "]";
    }
    // Gives up silently after 4000 rounds. A caller must therefore check the condition again
    // afterwards, or a timeout would look like success.
    void RunUntil(const std::function<bool()>& done) {
        for (int i = 0; i < 4000 && !done(); ++i) {
            rt.Frame();
            engine::net::NetService::CurrentClient().Wait(1);
        }
    }
    // The overlay has two separate states, the freeze flag and the visible toggle. It counts as
    // free when both are off.
    bool Held() const { return overlay->FreezeScreen || overlay->GetToggleStatus(); }
    void Open() {
        picker->HandleParentObj(true);
        picker->FetchData();
        picker->ShowFlags();
    }
    // Opens the picker and runs until the overlay is free again.
    void OpenAndSettle() {
        Open();
        // The link list holds the icons still awaited, so both parts are needed for a settled
        // picker. Opening freezes the overlay at once on a first visit, so this does not end
        // before the work has begun.
        RunUntil([&] { return !Held() && picker->iconLinkList.empty(); });
        rt.Frames(2);
    }
    // Entries are found by object name, which is the language code. A code without an entry gives
    // null.
    FlagIcon* Icon(const std::string& code) const {
        engine::Transform* t = flags->Find(code);
        return t ? t->GetGameObject()->GetComponent<FlagIcon>() : nullptr;
    }
    // Also false when the entry does not exist, so a negative check says little unless the entry
    // is known to be there.
    bool Ticked(const std::string& code) const {
        FlagIcon* icon = Icon(code);
        return icon && icon->tickImage->GetGameObject()->IsActiveSelf();
    }
    // Adds up comparisons as 0 or 1. The path is compared without its query, so the game and mode
    // parameters do not matter here.
    int ListRequests() {
        int n = 0;
        for (const auto& r : server.ReceivedRequests()) n += r.path == "/userservice/v1/language";
        return n;
    }

    engine::testing::TestRuntime rt;
    client_test::LoopbackServer server;
    services_test::FakeController* controller = nullptr;
    TovanaDLLManager* facade = nullptr;
    TovanaWorkingScreen* overlay = nullptr;
    TovanaDownloadHandler* handler = nullptr;
    engine::Image* current = nullptr;
    engine::GameObject* panel = nullptr;
    engine::Transform* flags = nullptr;
    TovanaLangFlags* picker = nullptr;
};

TEST_F(FlagPicker, OneEntryPerLanguageAndTheOverlayHeldUntilTheLastIcon) {
    // The last flag is made to answer later than the others, which leaves a stretch where one icon
    // is still missing and the held overlay can be observed.
    server.Set("/media/flag_sv.png", client_test::Answer{200, Png(16, 3), {}, 300});
    Open();
    EXPECT_TRUE(overlay->FreezeScreen);
    RunUntil([&] { return picker->iconLinkList.size() == 1; });
    // Repeats the condition because RunUntil may have given up. One link left out of three means
    // that two icons have arrived.
    ASSERT_EQ(picker->iconLinkList.size(), 1u);
    EXPECT_TRUE(overlay->FreezeScreen) << "two of three icons arrived";
    EXPECT_TRUE(overlay->GetToggleStatus());
    RunUntil([&] { return !Held(); });
    rt.Frames(2);
    EXPECT_FALSE(Held());

    ASSERT_EQ(flags->GetChildCount(), 3);
    for (const char* code : {"en_us", "da", "sv"}) {
        FlagIcon* icon = Icon(code);
        ASSERT_NE(icon, nullptr) << code;
        ASSERT_NE(icon->GetSprite(), nullptr) << code;
        EXPECT_EQ(icon->GetSprite()->size.x, 16);
        EXPECT_EQ(icon->GetSprite()->size.y, 16);
        // The entry's image shows the very sprite the icon holds, not an equal one.
        EXPECT_EQ(icon->flagImage->GetSprite(), icon->GetSprite());
        EXPECT_EQ(icon->flagIconConstructor.Code, code);
    }
    EXPECT_TRUE(Ticked("da")) << "the session's language";
    EXPECT_FALSE(Ticked("sv"));
    // The dashboard already shows the session language's flag, though nothing was touched or
    // saved.
    EXPECT_EQ(current->GetSprite(), Icon("da")->GetSprite());
    EXPECT_TRUE(panel->IsActiveSelf());

    auto requests = server.ReceivedRequests();
    ASSERT_FALSE(requests.empty());
    // The list has to be the first request, since the flag addresses come out of it. The game name
    // set in the fixture travels in its query.
    EXPECT_EQ(requests[0].path, "/userservice/v1/language");
    EXPECT_NE(requests[0].query.find("gameid=hospital-test"), std::string::npos) << requests[0].query;
    EXPECT_NE(requests[0].query.find("mode=Android"), std::string::npos) << requests[0].query;
}

// The list is kept after the first visit. Three children and not six show that the entries are
// reused and not made again.
TEST_F(FlagPicker, SecondVisitShowsTheSameEntriesWithoutARequest) {
    OpenAndSettle();
    picker->SaveBtn();
    EXPECT_FALSE(panel->IsActiveSelf());
    Open();
    // Read before any frame runs: with a kept list, opening must not take hold of the overlay even
    // briefly.
    EXPECT_FALSE(overlay->FreezeScreen);
    EXPECT_FALSE(overlay->GetToggleStatus());
    rt.Frames(3);
    EXPECT_EQ(ListRequests(), 1);
    EXPECT_EQ(flags->GetChildCount(), 3);
    EXPECT_TRUE(panel->IsActiveSelf());
    // Saving hides the entries along with the panel, so the second visit has to switch them on
    // again.
    EXPECT_TRUE(Icon("sv")->GetGameObject()->IsActiveSelf());
}

TEST_F(FlagPicker, TouchMovesTheTickAndSaveShowsThatFlag) {
    OpenAndSettle();
    auto daSprite = Icon("da")->GetSprite();
    picker->SaveBtn();  // nothing touched: the dashboard keeps its flag
    EXPECT_EQ(current->GetSprite(), daSprite);
    // The save above hid the entries. Showing them needs no new fetch, because the list is already
    // there.
    picker->ShowFlags();
    // Invokes the button's own click event, so the wiring between the button and the icon is
    // tested too.
    Icon("sv")->GetGameObject()->GetComponent<engine::Button>()->GetOnClick().Invoke();
    EXPECT_TRUE(Ticked("sv"));
    EXPECT_FALSE(Ticked("da"));
    // The selection is kept in a field beside the visible tick, and both must move together.
    EXPECT_TRUE(Icon("sv")->isSelected);
    EXPECT_FALSE(Icon("da")->isSelected);
    picker->SaveBtn();
    EXPECT_EQ(current->GetSprite(), Icon("sv")->GetSprite());
    EXPECT_FALSE(Icon("sv")->GetGameObject()->IsActiveSelf());
}

// Every way the picker can end without all its icons releases the overlay.
struct FailureRow {
    const char* name;
    // Runs after the fixture's SetUp and before the picker opens, so it can replace an answer or
    // remove an object. It works from outside the class, which is why the fixture's members are
    // public.
    std::function<void(FlagPicker&)> setUp;
    // 0 when the list itself is unusable, 3 when the list is good and only a picture fails: the
    // entry is still made, just without its flag.
    int entries;
    bool listCached = true;  // a bad answer leaves the cache without a list
};

// The fixture already derives from testing::Test, so just the parameter interface is added.
// TestWithParam would bring in a second Test base.
class FlagPickerFailures : public FlagPicker, public ::testing::WithParamInterface<FailureRow> {};

TEST_P(FlagPickerFailures, ReleaseTheOverlay) {
    GetParam().setUp(*this);
    Open();
    RunUntil([&] { return !Held(); });
    rt.Frames(2);
    EXPECT_FALSE(overlay->FreezeScreen);
    EXPECT_FALSE(overlay->GetToggleStatus());
    // A failed icon has to leave the waiting list as well, not merely free the overlay.
    EXPECT_TRUE(picker->iconLinkList.empty());
    EXPECT_EQ(flags->GetChildCount(), GetParam().entries);
    // An empty list is a valid answer and is kept, unlike one that failed or could not be read.
    EXPECT_EQ(facade->langFlagObject.has_value(), GetParam().listCached);
}

INSTANTIATE_TEST_SUITE_P(
    Picker, FlagPickerFailures,
    ::testing::Values(
        FailureRow{"ListRequestFails",
                   [](FlagPicker& t) { t.server.Set("/userservice/v1/language", {500, R"({"Message":"x"})", {}}); }, 0, false},
        FailureRow{"ListIsEmpty", [](FlagPicker& t) { t.server.Set("/userservice/v1/language", {200, "[]", {}}); }, 0},
        FailureRow{"ListIsMalformed",
                   [](FlagPicker& t) { t.server.Set("/userservice/v1/language", {200, "[{\"ID\":", {}}); }, 0, false},
        FailureRow{"ListHasWrongTypes",
                   [](FlagPicker& t) {
                       // Valid JSON whose values do not fit the record: a text as ID and a number
                       // as Code. It must end like broken JSON, with no entries and nothing kept.
                       t.server.Set("/userservice/v1/language", {200, R"([{"ID":"one","Code":3}])", {}});
                   },
                   0, false},
        FailureRow{"AnIconIsMissing", [](FlagPicker& t) { t.server.Set("/media/flag_da.png", {404, "", {}}); }, 3},
        FailureRow{"AnIconIsNoPicture", [](FlagPicker& t) { t.server.Set("/media/flag_sv.png", {200, "GIF89a", {}}); }, 3},
        FailureRow{"NoDownloadHandler", [](FlagPicker& t) { engine::DestroyImmediate(t.handler->GetGameObject()); }, 3}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
