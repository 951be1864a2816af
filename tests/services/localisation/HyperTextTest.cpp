// Hyper text: link tags become plain words, link boxes follow the lines, a touch opens only safe targets.
#include "services/localisation/LocaliseHyperText.h"

#include "engine/core/GameObject.h"
#include "engine/device/UrlOpener.h"
#include "engine/testing/TestRuntime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

namespace {

using engine::Vector2;

// Each test gets a fresh runtime with one overlay canvas and one text element in it. Tests set a
// text, run a frame, call GetMesh, and only then read m_HrefInfos.
class HyperText : public ::testing::Test {
protected:
    // The canvas comes first because the body is parented to its transform. The forced canvas
    // update at the end settles the layout before a test sets its first text.
    void SetUp() override {
        engine::GameObject* canvasGo = engine::GameObject::Create("Canvas");
        canvasGo->AddComponent<engine::RectTransform>();
        canvasGo->AddComponent<engine::Canvas>();
        engine::GameObject* go = engine::GameObject::Create("Body", canvasGo->GetTransform());
        rect = go->AddComponent<engine::RectTransform>();
        rect->SetSizeDelta({200, 100});  // 28 characters of 7 pixels a line
        text = go->AddComponent<LocaliseHyperText>();
        engine::Canvas::ForceUpdateCanvases();
    }
    // Touches the middle of a box (local space) of the element.
    void Touch(const engine::Rect& box) {
        const Vector2 local = box.center();
        // The overlay canvas puts the element's centre at the screen's centre.
        engine::PointerEventData e;
        // Pointer events carry screen positions, so the local centre is shifted by the element's
        // own place on screen. A box centred on (-30, 20) is touched at (1140, 560).
        e.position = {1170.0f + local.x, 540.0f + local.y};
        text->OnPointerClick(e);
    }
    engine::testing::TestRuntime rt;
    engine::RectTransform* rect = nullptr;
    LocaliseHyperText* text = nullptr;
};

// "See our terms and conditions" is exactly 28 characters, 196 of the 200 pixels, so "page" is
// pushed to the second line and the link needs two boxes.
TEST_F(HyperText, WrappedLinkHasABoxPerLineAndEitherOpensIt) {
    text->SetText("See <a href=https://example.org/terms>our terms and conditions page</a> now.");
    rt.Frame();
    text->GetMesh();
    EXPECT_EQ(text->GetOutputText(), "See our terms and conditions page now.");
    ASSERT_EQ(text->m_HrefInfos.size(), 1u);
    const auto& link = text->m_HrefInfos[0];
    // Indices count vertices, four to a character of the visible text. "See " is 4 characters,
    // giving 16; the 29 characters of the link end at 33 * 4 - 1 = 131, its last vertex.
    EXPECT_EQ(link.startIndex, 4 * 4);
    EXPECT_EQ(link.endIndex, (4 + 29) * 4 - 1);
    ASSERT_EQ(link.boxes.size(), 2u) << "the words wrap onto a second line";
    Touch(link.boxes[1]);
    // An assert rather than an expect, because back() on an empty list would be undefined.
    ASSERT_EQ(engine::device::UrlOpener::Opened().size(), 1u);
    EXPECT_EQ(engine::device::UrlOpener::Opened().back(), "https://example.org/terms");
    Touch(link.boxes[0]);
    EXPECT_EQ(engine::device::UrlOpener::Opened().size(), 2u);
}

TEST_F(HyperText, EmailTargetsOpenMailAndOtherSchemesAreRefused) {
    // The second target contains the word "http" without being a web address, so a plain search
    // for that word would wrongly let it through.
    text->SetText("<a href=help@example.org>Mail us</a> or <a href=javascript:alert('http')>this</a>");
    rt.Frame();
    text->GetMesh();
    ASSERT_EQ(text->m_HrefInfos.size(), 2u);
    // The name keeps the target as written; "mailto:" is added only to the address that is opened.
    EXPECT_EQ(text->m_HrefInfos[0].name, "help@example.org");
    Touch(text->m_HrefInfos[0].boxes[0]);
    Touch(text->m_HrefInfos[1].boxes[0]);
    EXPECT_EQ(engine::device::UrlOpener::Opened(), std::vector<std::string>{"mailto:help@example.org"});
    EXPECT_TRUE(rt.HasLog("Link target refused"));
    struct Row { const char* name; const char* address; };
    // An empty address means refused. The scheme matches in either case and the address keeps its
    // spelling, "http" later in the target does not count, and a mail target fails without a
    // dotted domain, with a query that adds recipients, or with its own "mailto:".
    for (const Row& r : {Row{"http://a.example.org", "http://a.example.org"}, Row{"HTTPS://A.example.org/x", "HTTPS://A.example.org/x"},
                         Row{"file:///etc/passwd", ""}, Row{"intent://http.example.org", ""}, Row{"a@b", ""},
                         Row{"a@b.org?cc=x@y.org", ""}, Row{"mailto:a@b.org", ""}}) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(LocaliseHyperText::LinkAddress(r.name), r.address);
    }
}

TEST_F(HyperText, ChangedTextCollectsItsLinksAgain) {
    text->SetText("<a href=https://one.example.org>one</a>");
    rt.Frame();
    text->GetMesh();
    ASSERT_EQ(text->m_HrefInfos.size(), 1u);
    text->SetText("x <a href=https://two.example.org>two</a> <a href=https://three.example.org>three</a>");
    rt.Frame();
    text->GetMesh();
    // Two links, not three: the link of the first text must not survive the change.
    ASSERT_EQ(text->m_HrefInfos.size(), 2u);
    EXPECT_EQ(text->m_HrefInfos[0].name, "https://two.example.org");
    EXPECT_EQ(text->m_HrefInfos[0].startIndex, 2 * 4);
    // In "x two three" the second link starts at character 6, so at vertex 24.
    EXPECT_EQ(text->m_HrefInfos[1].startIndex, 6 * 4);
}

}  // namespace
