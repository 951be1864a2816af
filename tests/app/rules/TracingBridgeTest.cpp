// The tracing page's bridge on scripted pages: a page that fails to load gives the screen back, and the next
// opening loads the page anew.
#include "app/web/TovanaUnityJSBridge.h"

#include "services/overlays/TovanaWorkingScreen.h"

#include "engine/device/WebView.h"
#include "engine/testing/TestRuntime.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

namespace {

using engine::device::ScriptedPage;
using engine::device::WebPages;
using engine::device::WebView;

const char* kPage = "http://127.0.0.1:9/tracing_letters_numbers/landscape/index.html";

class TracingBridge : public ::testing::Test {
protected:
    void SetUp() override {
        TovanaWorkingScreen::ResetStatics();
        TovanaUnityJSBridge::ResetStatics();
        rt.Scene().Inactive("Canvas/Overlay/WorkingScreen");
        auto* label = rt.Scene().Add<engine::Text>("Canvas/Overlay/WorkingScreen/Message");
        overlay = rt.Scene().Add<TovanaWorkingScreen>("Canvas/Overlay", [&](TovanaWorkingScreen& w) { w.msgText = label; });
        engine::GameObject* page = rt.Scene().Inactive("Templates/Page");
        page->AddComponent<WebView>();
        bridge = rt.Scene().Add<TovanaUnityJSBridge>("Canvas/Tracing", [&](TovanaUnityJSBridge& b) {
            b.webViewTemplate = engine::Ref<engine::GameObject>(page);
            b.webpath = kPage;
        });
        rt.Frame();
    }
    void Open() {
        overlay->FreezeScreen = true;
        overlay->ToggleWorkingScreen(true);
        bridge->LoadPageNow("TracingMainScreen({});");
        rt.Frames(6);
    }
    bool OverlayShown() { return overlay->Panel() && overlay->Panel()->IsActiveSelf(); }

    engine::testing::TestRuntime rt;
    TovanaWorkingScreen* overlay = nullptr;
    TovanaUnityJSBridge* bridge = nullptr;
};

TEST_F(TracingBridge, FailedLoadReleasesTheOverlayAndTheNextOpeningLoadsAnew) {
    ScriptedPage failing;
    failing.loadStatus = 0;
    WebPages::Script(kPage, failing);
    Open();
    EXPECT_FALSE(OverlayShown());
    EXPECT_FALSE(bridge->webviewObject);
    EXPECT_FALSE(bridge->isCached);
    EXPECT_TRUE(rt.HasLog("Tracing page failed"));

    WebPages::Script(kPage, ScriptedPage{});
    Open();
    ASSERT_TRUE(bridge->webView);
    EXPECT_EQ(bridge->webView->GetUrl(), kPage);
    EXPECT_TRUE(bridge->isCached);  // the page finished and took its start-up data
}

// Messages count only while the view shows the configured page: once it has gone elsewhere, the landing
// message shows nothing and the overlay stays.
TEST_F(TracingBridge, MessagesFromAnotherPageAreDropped) {
    WebPages::Script(kPage, ScriptedPage{});
    Open();
    WebView* view = bridge->webView.Get();
    ASSERT_NE(view, nullptr);
    view->Load("http://127.0.0.1:9/elsewhere.html?x=1");
    rt.Frames(4);
    view->NavigateFromPage("tovanawebview://TovanaTracingPageLanded");
    rt.Frames(2);
    EXPECT_TRUE(rt.HasLog("Tracing page message dropped"));
    EXPECT_TRUE(OverlayShown());
    EXPECT_EQ(bridge->webView.Get(), view);

    // Back on the page (its query does not matter), the same message shows it and releases the overlay.
    view->Load(std::string(kPage) + "?v=2");
    rt.Frames(4);
    view->NavigateFromPage("tovanawebview://TovanaTracingPageLanded");
    rt.Frames(2);
    EXPECT_FALSE(OverlayShown());
}

}  // namespace
