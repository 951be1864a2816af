// A keyboard's typing (TextEdit) into focused fields: the caret, Tab to the next field within one frame's
// typing, Return ending the edit and submitting, and text an input method is still composing.
#include "WidgetFixture.h"

#include "engine/input/Input.h"
#include "engine/input/InputState.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

#include <string>
#include <vector>

using namespace engine;

namespace {

using Kind = TextEdit::Kind;
using Strings = std::vector<std::string>;

// A form: an e-mail field, a password field and a send button under one panel.
class Form : public WidgetFixture {
protected:
    Form() {
        RectTransform* panel = Rect(canvas->GetTransform(), "Panel", {0, 0}, {800, 600});
        email = MakeField(panel, "Email", 100, ContentType::EmailAddress);
        password = MakeField(panel, "Password", -20, ContentType::Password);
        RectTransform* b = Rect(panel, "Send", {0, -150}, {300, 100});
        b->GetGameObject()->AddComponent<Image>();
        send = b->GetGameObject()->AddComponent<Button>();
        send->GetOnClick().AddListener([this] { ++sent; });
        password->GetOnSubmit().AddListener([this](std::string) { send->Press(); });
        email->GetOnEndEdit().AddListener([this](std::string s) { events.push_back("end email " + s); });
        password->GetOnEndEdit().AddListener([this](std::string s) { events.push_back("end password " + s); });
        password->GetOnSubmit().AddListener([this](std::string s) { events.push_back("submit " + s); });
    }

    InputField* MakeField(RectTransform* panel, const char* name, float y, ContentType type) {
        RectTransform* box = Rect(panel, name, {0, y}, {600, 80});
        box->GetGameObject()->AddComponent<Image>();
        auto* f = box->GetGameObject()->AddComponent<InputField>();
        f->SetContentType(type);
        f->SetTextComponent(Rect(box, "Text", {0, 0}, {580, 60})->GetGameObject()->AddComponent<Text>());
        return f;
    }

    // One frame in which the keyboard typed `edits`.
    void Typed(const std::vector<TextEdit>& edits) {
        for (const TextEdit& e : edits) Input::Device().FeedTextEdit(e);
        rt.Frames(1);
    }

    InputField* email = nullptr;
    InputField* password = nullptr;
    Button* send = nullptr;
    int sent = 0;
    Strings events;
};

TEST_F(Form, TypingGoesInAtTheCaretWhichTheKeysMove) {
    email->ActivateInputField();
    Typed({{Kind::Text, "ac"}, {Kind::Left, {}}, {Kind::Text, "b"}});
    EXPECT_EQ(email->GetText(), "abc");
    EXPECT_EQ(email->GetCaretPosition(), 2);
    Typed({{Kind::Home, {}}, {Kind::Delete, {}}, {Kind::End, {}}, {Kind::Backspace, {}}, {Kind::Text, "d"}});
    EXPECT_EQ(email->GetText(), "bd");
    Typed({{Kind::Left, {}}, {Kind::Left, {}}, {Kind::Left, {}}, {Kind::Backspace, {}}});  // nothing before the start
    EXPECT_EQ(email->GetText(), "bd");
    EXPECT_EQ(email->GetCaretPosition(), 0);
    Typed({{Kind::Right, {}}, {Kind::Right, {}}, {Kind::Right, {}}, {Kind::Delete, {}}});  // nothing after the end
    EXPECT_EQ(email->GetText(), "bd");
    EXPECT_EQ(email->GetCaretPosition(), 2);
}

// The field's own rules hold for text typed in the middle: one "@" however it comes, no emoji in an address.
TEST_F(Form, AnAddressKeepsItsRulesWhenTypedInTheMiddle) {
    email->ActivateInputField();
    Typed({{Kind::Text, "ab@c"}, {Kind::Home, {}}, {Kind::Text, "x@\xF0\x9F\x98\x80y"}});
    EXPECT_EQ(email->GetText(), "xyab@c");
    EXPECT_EQ(email->GetCaretPosition(), 2);
}

TEST_F(Form, TabHandsTheRestOfTheTypingToTheNextFieldAndReturnSubmits) {
    email->ActivateInputField();
    // All in one frame, as a fast typist's keys arrive.
    Typed({{Kind::Text, "family@hospital.local"}, {Kind::Tab, {}}, {Kind::Text, "secret"}, {Kind::Submit, {}},
           {Kind::Text, "late"}});
    EXPECT_EQ(email->GetText(), "family@hospital.local");
    EXPECT_EQ(password->GetText(), "secret");
    EXPECT_FALSE(email->IsFocused());
    EXPECT_FALSE(password->IsFocused());
    EXPECT_EQ(events, (Strings{"end email family@hospital.local", "end password secret", "submit secret"}));
    EXPECT_EQ(sent, 1);
}

TEST_F(Form, TabSkipsFieldsThatCannotTakeTypingAndWrapsAround) {
    password->SetInteractable(false);
    email->ActivateInputField();
    Typed({{Kind::Tab, {}}, {Kind::Text, "a"}});  // the only other field is off: focus stays
    EXPECT_TRUE(email->IsFocused());
    EXPECT_EQ(email->GetText(), "a");
    password->SetInteractable(true);
    password->ActivateInputField();
    Typed({{Kind::Tab, {}}, {Kind::Text, "b"}});  // the last field wraps to the first
    EXPECT_TRUE(email->IsFocused());
    EXPECT_EQ(email->GetText(), "ab");
}

TEST_F(Form, TypingWithoutFocusIsDroppedAndReturnWithoutASubmitListenerOnlyEnds) {
    Typed({{Kind::Text, "lost"}});
    email->ActivateInputField();
    rt.Frames(1);  // the typing of an earlier frame is gone
    EXPECT_EQ(email->GetText(), "");
    Typed({{Kind::Text, "a@b"}, {Kind::Submit, {}}});
    EXPECT_FALSE(email->IsFocused());
    EXPECT_EQ(events, (Strings{"end email a@b"}));
    EXPECT_EQ(sent, 0);
}

TEST_F(Form, ComposedTextShowsAtTheCaretUntilItIsCommitted) {
    password->SetContentType(ContentType::Standard);
    password->ActivateInputField();
    Typed({{Kind::Text, "ab"}, {Kind::Left, {}}, {Kind::Compose, "ni"}});
    EXPECT_EQ(password->GetText(), "ab");
    EXPECT_EQ(password->GetTextComponent()->GetText(), "anib");
    Typed({{Kind::Compose, ""}, {Kind::Text, "\xE4\xBD\xA0"}});
    EXPECT_EQ(password->GetText(), "a\xE4\xBD\xA0" "b");
    EXPECT_EQ(password->GetTextComponent()->GetText(), "a\xE4\xBD\xA0" "b");
}

TEST_F(Form, PressIsAClickOnlyWhileTheButtonCanBeClicked) {
    send->Press();
    send->SetInteractable(false);
    send->Press();
    send->SetInteractable(true);
    send->GetGameObject()->SetActive(false);
    send->Press();
    EXPECT_EQ(sent, 1);
}

}  // namespace
