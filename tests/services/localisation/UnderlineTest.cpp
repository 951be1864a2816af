// The underline follows its label's characters; the by-name localisation components log their absence.
#include "services/RegisterServicesComponents.h"
#include "services/localisation/TextToLocalize.h"
#include "services/localisation/Underline.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/testing/TestRuntime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

namespace {

// The label has a size, a text and a colour other than the default before the underline is added,
// so each value read below can be traced to the label.
TEST(Underline, LineSpansTheTextBelowItsFirstLine) {
    engine::testing::TestRuntime rt;
    engine::GameObject* canvasGo = engine::GameObject::Create("Canvas");
    canvasGo->AddComponent<engine::RectTransform>();
    canvasGo->AddComponent<engine::Canvas>();
    engine::GameObject* go = engine::GameObject::Create("Label", canvasGo->GetTransform());
    go->AddComponent<engine::RectTransform>()->SetSizeDelta({200, 40});
    auto* label = go->AddComponent<engine::Text>();
    label->SetText("Hello");
    label->SetColor(engine::Color{1, 0, 0, 1});
    auto* underline = go->AddComponent<Underline>();
    // The line object is not there from the start: the component makes it while frames run, so its
    // reference is read only after them.
    rt.Frames(2);
    engine::RectTransform* line = underline->lineRectTransform.Get();
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->GetGameObject()->GetName(), "Underline");
    // Being a child of the label, the line moves with it, and its anchored position can be
    // compared with the label's own character positions.
    EXPECT_EQ(line->GetTransform()->GetParent(), go->GetTransform());
    EXPECT_EQ(underline->lineImage->GetColor(), (engine::Color{1, 0, 0, 1}));
    EXPECT_FLOAT_EQ(line->GetSizeDelta().x, 5 * 7.0f);  // five glyphs of half the font size
    // The glyph width of 7 is half of a font size of 14; the thickness of 1.4 is a tenth of that
    // size.
    EXPECT_FLOAT_EQ(line->GetSizeDelta().y, 1.4f);
    const auto& layout = label->GetCachedTextGenerator();
    // The line lies one font size, 14, below the cursor height of the first character.
    EXPECT_FLOAT_EQ(line->GetAnchoredPosition().y, layout.characters()[0].cursorPos.y - 14.0f);
}

TEST(TextToLocalize, MissingLocalisationComponentIsLogged) {
    engine::testing::TestRuntime rt;
    // The service types are registered first, so the message shows that the component named
    // "LocalizedText" is not among them rather than that nothing was registered.
    RegisterServicesComponents(rt.GetRuntime().Types());
    // The key is set before the first frame, when the component tries to add its partner by name.
    engine::GameObject::Create("Key")->AddComponent<TextToLocalize>()->m_Key = "HELLO";
    rt.Frame();
    EXPECT_TRUE(rt.HasLog("LocalizedText cannot be added"));
}

}  // namespace
