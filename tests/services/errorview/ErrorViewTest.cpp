// The error view: the queue and its repeats, counts, the two pages, cut and scrolled messages, the other
// canvases pushed down and back, masked secrets, the clipboard; and the ready-made legacy callbacks.
#include "services/errorview/TovanaErrorHandler.h"
#include "services/errorview/TovanaErrorPopUpOnboarding.h"
#include "services/errorview/TovanaErrorView.h"
#include "services/localisation/LocaliseText.h"
#include "services/overlays/TovanaWorkingScreen.h"
#include "tests/services/ServicesFakes.h"

#include "platform_client/transport/TovanaError.h"

#include "engine/core/Transform.h"
#include "engine/device/Device.h"
#include "engine/testing/TestRuntime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"

#include <gtest/gtest.h>

namespace {

// Works on a small scene holding the objects whose paths the tests look up. The tests don't hand
// errors to the view: they raise them through the static error event, run a frame so the view can
// take one from its queue, then read the text components back.
class ErrorView : public ::testing::Test {
public:
    // The order matters. Statics go first so nothing from an earlier test is still registered, the
    // canvases and texts exist before the view is added, and the closing frame lets the view
    // subscribe. An error raised before that frame would have no view listening.
    void SetUp() override {
        TovanaErrorView::ResetStatics();
        auto s = rt.Scene();
        // The three canvases get different orders (10, 3 and 100), so a test can tell a canvas
        // that was shifted and restored from one that was set to some common value.
        other = s.Add<engine::Canvas>("Menu");
        other->SetSortingOrder(10);
        nested = s.Add<engine::Canvas>("Menu/Inner");
        nested->SetSortingOrder(3);
        own = s.Add<engine::Canvas>("ErrorCanvas");
        own->SetSortingOrder(100);
        // The panel starts inactive, so the view counts as hidden until an error opens it.
        s.Inactive("ErrorCanvas/ErrorView/Panel");
        const std::string layout = "ErrorCanvas/ErrorView/Panel/InfoScreen/Layout/";
        const std::string content = "ErrorCanvas/ErrorView/Panel/ErrorDetailScreen/Scroll View/Viewport/Content/";
        more = s.Add<engine::Button>(layout + "MoreInfoButton");
        count = s.Add<LocaliseText>(layout + "ErrorCountText");
        info = s.Add<LocaliseText>(layout + "InfoMessageText");
        scrollText = s.Add<LocaliseText>(layout + "Scroll View/Viewport/Content/ScrollText");
        message = s.Add<LocaliseText>(content + "ErrorMessageText");
        details = s.Add<LocaliseText>(content + "ErrorDetailsText");
        trace = s.Add<LocaliseText>(content + "ErrorStackTraceText");
        view = s.Add<TovanaErrorView>("ErrorCanvas/ErrorView", [&](TovanaErrorView& v) { v.errorCanvas = own; });
        rt.Frame();  // subscribes on its first frame
    }
    // Runs before the fixture's members are destroyed, so static state is cleared while the scene
    // it refers to still exists.
    void TearDown() override { TovanaErrorView::ResetStatics(); }

    // The defaults give an expected error, whose message appears on the first page as it is.
    // Passing true for isError selects the unexpected kind, which shows a fixed key there and
    // keeps the parts for the second page.
    static void Raise(const std::string& m, const std::string& d = "", const std::string& t = "", bool isError = false) {
        TovanaError::ThrowTovanaError(m, d, t, isError);
    }
    bool Shown() const { return view->IsShown(); }
    // The path is relative to the view's own object and must name an existing child, because the
    // result of Find is used directly. Inactive children are looked up this way too, such as the
    // detail page before it is opened.
    engine::GameObject* Obj(const std::string& path) const {
        return view->GetTransform()->Find(path)->GetGameObject();
    }

    // Holds the scene that the raw pointers below point into, so they are valid only as long as
    // this member lives.
    engine::testing::TestRuntime rt;
    engine::Canvas *other = nullptr, *nested = nullptr, *own = nullptr;
    engine::Button* more = nullptr;
    LocaliseText *count = nullptr, *info = nullptr, *scrollText = nullptr, *message = nullptr, *details = nullptr,
                 *trace = nullptr;
    TovanaErrorView* view = nullptr;
};

TEST_F(ErrorView, QueuedErrorsShowOneAtATimeWithTheCountStillWaiting) {
    Raise("First");
    Raise("Second");
    Raise("Third");
    EXPECT_FALSE(Shown()) << "shown from the next frame";
    rt.Frame();
    ASSERT_TRUE(Shown());
    EXPECT_EQ(info->GetText(), "First");
    // The count leaves out the error on screen: three raised, one taken for display, two waiting.
    EXPECT_EQ(count->GetText(), "2");
    view->CloseErrorView();
    // Closing hides the panel at once, but the next error is taken only on the following frame.
    EXPECT_FALSE(Shown());
    rt.Frame();
    EXPECT_EQ(info->GetText(), "Second");
    EXPECT_EQ(count->GetText(), "1");
    view->CloseErrorView();
    rt.Frame();
    EXPECT_EQ(info->GetText(), "Third");
    // With nothing waiting the text is empty rather than "0".
    EXPECT_EQ(count->GetText(), "");
    view->CloseErrorView();
    rt.Frame();
    EXPECT_FALSE(Shown());
}

// Two errors are the same when their messages match after trimming and ignoring case. Details and
// stack trace play no part, so the second raise below is dropped although it alone carries them.
TEST_F(ErrorView, RepeatsAreDroppedWhileQueuedOrShownThenAcceptedAgain) {
    Raise("No internet");
    Raise("  no INTERNET \n", "detail", "at here");
    EXPECT_EQ(view->ErrorMessages.size(), 1u);
    // The log keeps the message as it was raised, with its spaces, case and line break; only the
    // comparison uses the normalised form.
    EXPECT_TRUE(rt.HasLog("TovanaError not added (is duplicate): (isError=False)   no INTERNET \n detail at here"));
    rt.Frame();
    Raise("NO INTERNET");
    // The shown error has already left ErrorMessages, so the queue is empty here and the repeat
    // must have been compared with the one on screen.
    EXPECT_TRUE(view->ErrorMessages.empty()) << "the one on screen counts too";
    Raise("Other");
    Raise("other ");
    EXPECT_EQ(view->ErrorMessages.size(), 1u);
    view->CloseErrorView();
    rt.Frame();
    Raise("No internet");
    // The frame after closing moved "Other" from the queue to the screen, so the one entry counted
    // here is the newly accepted message.
    EXPECT_EQ(view->ErrorMessages.size(), 1u) << "accepted once the first is closed";
}

TEST_F(ErrorView, UnexpectedErrorsShowTheirPartsOnTheSecondPageCutAt2000) {
    Raise("boom", std::string(2001, 'd'), "trace line", true);
    rt.Frame();
    EXPECT_EQ(info->GetText(), TovanaErrorView::kUnexpectedErrorKey);
    EXPECT_TRUE(more->GetGameObject()->IsActiveSelf());
    EXPECT_EQ(message->GetText(), "boom");
    // The limit covers the kept text only: 2001 characters become the first 2000 plus the suffix,
    // which makes the result longer than the limit.
    EXPECT_EQ(details->GetText(), std::string(2000, 'd') + " (truncated)");
    EXPECT_EQ(trace->GetText(), "trace line");
    EXPECT_FALSE(Obj("Panel/ErrorDetailScreen")->IsActiveSelf());
    view->ShowErrorDetails();
    EXPECT_TRUE(Obj("Panel/ErrorDetailScreen")->IsActiveSelf());
    EXPECT_FALSE(Obj("Panel/InfoScreen")->IsActiveSelf());

    EXPECT_EQ(TovanaErrorView::TruncateString("", 3), "");
    EXPECT_EQ(TovanaErrorView::TruncateString("abc", 3), "abc");
    // Each of these letters takes two bytes in UTF-8, so the input is 4 code points in 8 bytes.
    // Keeping 3 code points keeps 6 bytes, while a cut after 3 bytes would split the second
    // letter.
    EXPECT_EQ(TovanaErrorView::TruncateString("æøåæ", 3), "æøå (truncated)") << "code points, not bytes";
}

// Checks both sides of the limit: 299 characters stay in the plain text, 300 already go to the
// scroll box. Exactly one of the two is active each time, so switching must turn the other off.
TEST_F(ErrorView, LongMessagesUseTheScrollBoxFrom300) {
    Raise(std::string(299, 'a'));
    rt.Frame();
    EXPECT_TRUE(info->GetGameObject()->IsActiveSelf());
    EXPECT_FALSE(Obj("Panel/InfoScreen/Layout/Scroll View")->IsActiveSelf());
    EXPECT_FALSE(more->GetGameObject()->IsActiveSelf());
    view->CloseErrorView();
    Raise(std::string(300, 'b'));
    rt.Frame();
    EXPECT_FALSE(info->GetGameObject()->IsActiveSelf());
    EXPECT_TRUE(Obj("Panel/InfoScreen/Layout/Scroll View")->IsActiveSelf());
    EXPECT_EQ(scrollText->GetText(), std::string(300, 'b'));
}

// Every canvas but the view's own drops by one, nested ones included, so 10 becomes 9 and 3
// becomes 2. Closing restores them immediately, without waiting for a frame.
TEST_F(ErrorView, OtherCanvasesStepDownWhileOpenAndBackAfter) {
    Raise("x");
    rt.Frame();
    EXPECT_EQ(other->GetSortingOrder(), 9);
    EXPECT_EQ(nested->GetSortingOrder(), 2);
    EXPECT_EQ(own->GetSortingOrder(), 100);
    view->CloseErrorView();
    EXPECT_EQ(other->GetSortingOrder(), 10);
    EXPECT_EQ(nested->GetSortingOrder(), 3);
    EXPECT_EQ(own->GetSortingOrder(), 100);
}

TEST_F(ErrorView, SecretsAreMaskedInLogsTextsAndTheClipboard) {
    // Two shapes of secret in one string: a token inside JSON that is itself a JSON string, so its
    // quotes are escaped, and a key=value pair ended by a semicolon. The message and trace below
    // add the "key: value" shape.
    const std::string detailsText =
        R"({"www.text":"{\"auth_token\":\"tok-123\",\"Message\":\"bad\"}","www.error":"refresh_token=ref-456; x"})";
    Raise("Login failed: password: hunter2", detailsText, "Authorization: key-789", true);
    rt.Frame();
    view->CopyToClipboard();
    const std::string clip = engine::device::Clipboard::GetText();
    for (const char* secret : {"tok-123", "ref-456", "hunter2", "key-789"}) {
        EXPECT_EQ(clip.find(secret), std::string::npos) << secret;
        EXPECT_FALSE(rt.HasLog(secret)) << secret;
        EXPECT_EQ(details->GetText().find(secret), std::string::npos) << secret;
        EXPECT_EQ(message->GetText().find(secret), std::string::npos) << secret;
    }
    // Searching backwards from position 0 can match only at the start, so this tests that the
    // clipboard text begins with these sections.
    EXPECT_EQ(clip.rfind("Message:\nLogin failed: password: ***\n\nDetails:\n", 0), 0u) << clip;
    // Only the value is replaced. The escaped quotes and the harmless neighbouring field must
    // survive, so the text stays readable.
    EXPECT_NE(clip.find(R"(\"auth_token\":\"***\",\"Message\":\"bad\")"), std::string::npos) << clip;
    EXPECT_NE(clip.find("\n\nStack Trace:\nAuthorization: ***"), std::string::npos) << clip;
    // Duplicates are logged with their details: masked as well.
    Raise("login failed: PASSWORD: hunter2", detailsText);
    // The first error is still on screen and differs only in case, so this raise takes the
    // duplicate path, where the upper-case key has to be masked as well.
    EXPECT_FALSE(rt.HasLog("hunter2"));
    EXPECT_FALSE(rt.HasLog("tok-123"));
}

TEST_F(ErrorView, SecondViewRemovesItsComponent) {
    auto* second = rt.Scene().Add<TovanaErrorView>("Spare");
    rt.Frame();
    EXPECT_EQ(TovanaErrorView::Instance.Get(), view);
    // Only the component goes; its object stays in the scene. The pointer returned by Add must not
    // be used after the frame.
    EXPECT_EQ(rt.Scene().Object("Spare")->GetComponent<TovanaErrorView>(), nullptr);
    (void)second;
}

// The legacy callbacks: the message raised (or the fixed one), the overlay hidden where listed.
TEST(ErrorHandler, CallbacksRaiseTheirMessageAndHideTheOverlay) {
    engine::testing::TestRuntime rt;
    TovanaWorkingScreen::ResetStatics();
    auto s = rt.Scene();
    auto* controller = s.Add<services_test::FakeController>("Client");
    s.Inactive("Overlay/WorkingScreen");
    auto* overlay = s.Add<TovanaWorkingScreen>("Overlay");
    std::vector<std::string> raised;
    // The event is static and outlives this test, while the listener captures a local vector by
    // reference. The token is kept so the listener can be removed before that vector is gone.
    auto token = TovanaError::TovanaErrorEvent.Add([&](const TovanaError& e) {
        EXPECT_FALSE(e.IsError);
        EXPECT_EQ(e.GetErrorDetails(), "");
        raised.push_back(e.GetErrorMessage());
    });
    const Hashtable info = Hashtable::object();
    // One callback and its expected effects: hides means the overlay is off afterwards, escapes
    // means the controller received exactly one call, to load the default registration panels.
    struct Row {
        const char* name;
        std::function<void()> call;
        const char* raised;  // nullptr: nothing
        bool hides;
        bool escapes;
    };
    // The Info callbacks pass on the text they were given, while the Error ones ignore "m" and
    // raise a fixed sentence or nothing.
    const Row rows[] = {
        {"DownloadAssetbundleInfo", [] { TovanaErrorHandler::OnDownloadAssetbundleInfo("m"); }, "m", false, false},
        {"DownloadAssetbundleError", [&] { TovanaErrorHandler::OnDownloadAssetbundleError("m", info); }, nullptr, false, false},
        {"RegisterNewPlayerError", [&] { TovanaErrorHandler::OnRegisterNewPlayerError("m", info); }, "Player registration failed.", true, false},
        {"SkipSignupError", [&] { TovanaErrorHandler::OnSkipSignupError("m", info); }, "Failed to skip signup.", true, false},
        {"ResetPasswordError", [&] { TovanaErrorHandler::OnResetPasswordError("m", info); }, "Failed to reset password.", true, false},
        {"UpdateUserError", [&] { TovanaErrorHandler::OnUpdateUserError("m", info); }, "Updating player profile failed.", true, false},
        {"RegisterUserError", [&] { TovanaErrorHandler::OnRegisterUserError("m", info); }, "Account registration failed.", true, false},
        {"LoginUserInfo", [] { TovanaErrorHandler::OnLoginUserInfo("m"); }, "m", true, false},
        {"LoginUserError", [&] { TovanaErrorHandler::OnLoginUserError("m", info); }, "Account login failed.", true, true},
        {"LoginWithPlayerError", [&] { TovanaErrorHandler::OnLoginWithPlayerError("m", info); }, nullptr, true, false},
        {"DownloadSubtopicsError", [&] { TovanaErrorHandler::OnDownloadSubtopicsError("m", info); }, nullptr, true, true},
        {"SetPlayerSubtopicInfo", [] { TovanaErrorHandler::OnSetPlayerSubtopicInfo("m"); }, "m", false, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        raised.clear();
        controller->calls.clear();
        // Switched on again for every row, since an overlay left hidden by the previous row would
        // look as if this one had hidden it.
        overlay->ToggleWorkingScreen(true);
        row.call();
        rt.Frame();
        EXPECT_EQ(raised, row.raised ? std::vector<std::string>{row.raised} : std::vector<std::string>{});
        EXPECT_EQ(!overlay->GetToggleStatus(), row.hides);
        EXPECT_EQ(controller->calls == std::vector<std::string>{"LoadDefaultRegistrationPanels"}, row.escapes);
    }
    // Tested apart from the table because the rows check only the overlay's toggle status, not its
    // freeze flag.
    overlay->FreezeScreen = true;
    TovanaErrorHandler::OnRegisterUserInfo("welcome");
    EXPECT_FALSE(overlay->FreezeScreen);
    TovanaError::TovanaErrorEvent.Remove(token);
}

TEST(ErrorPopUpOnboarding, ShowsTheTextAsGiven) {
    engine::testing::TestRuntime rt;
    auto s = rt.Scene();
    auto* text = s.Add<engine::Text>("Panel/Text");
    auto* popUp = s.Add<TovanaErrorPopUpOnboarding>("Host", [&](TovanaErrorPopUpOnboarding& p) {
        p.parent = s.Object("Panel");
        p.errortext = text;
    });
    // Closed first so that ShowPanel has a visible effect. The text is then set while the panel is
    // inactive and must still be there once it opens.
    popUp->ClosePanel();
    EXPECT_FALSE(s.Object("Panel")->IsActiveSelf());
    popUp->SetText("ERROR");
    popUp->ShowPanel();
    EXPECT_TRUE(s.Object("Panel")->IsActiveSelf());
    EXPECT_EQ(text->GetText(), "ERROR");
    popUp->HandlePanel(false);
    EXPECT_FALSE(s.Object("Panel")->IsActiveSelf());
}

}  // namespace
