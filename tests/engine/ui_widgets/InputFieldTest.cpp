/*
 * Checks what an input field stores, shows and reports when its text comes from code, from typing,
 * from keys or from scene data. The Field fixture wires up a label, a placeholder and listeners
 * that log each reported text, and the tests compare those logs as well as the field's state.
 * Typing counts only while the field has focus, so tests first tap it or activate it from code.
 * Two parameterised suites cover content types and character limits, and the last test loads
 * widgets from JSON without the fixture.
 */
#include "WidgetFixture.h"

#include "engine/core/SceneLoader.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/input/InputState.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiComponents.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

using namespace engine;

namespace {

// A 400 x 80 field at the screen's centre with a label and a placeholder; it records its events.
class Field : public WidgetFixture {
protected:
    Field() {
        RectTransform* box = Rect(canvas->GetTransform(), "Field", {0, 0}, {400, 80});
        box->GetGameObject()->AddComponent<Image>();
        field = box->GetGameObject()->AddComponent<InputField>();
        label = Rect(box, "Text", {0, 0}, {380, 60})->GetGameObject()->AddComponent<Text>();
        placeholder = Rect(box, "Placeholder", {0, 0}, {380, 60})->GetGameObject()->AddComponent<Text>();
        placeholder->SetText("Enter a name");
        field->SetTextComponent(label);
        field->SetPlaceholder(placeholder);
        field->GetOnValueChanged().AddListener([this](std::string s) { changes.push_back(s); });
        field->GetOnEndEdit().AddListener([this](std::string s) { ends.push_back(s); });
    }

    // Holds the key for one frame and releases it in the next, so a second press of the same key
    // starts from the released state.
    void PressKey(KeyCode key) {
        Input::Device().FeedKey(key, true);
        rt.Frames(1);
        Input::Device().FeedKey(key, false);
        rt.Frames(1);
    }

    InputField* field = nullptr;
    Text* label = nullptr;
    Text* placeholder = nullptr;
    // Texts reported by the value-changed event, in order. Tests compare the whole list, so a
    // missing or an extra report fails as well.
    std::vector<std::string> changes;
    // Texts reported when an edit ended, one entry for each end.
    std::vector<std::string> ends;
};

using Strings = std::vector<std::string>;

// `given` goes in, `stored` is what GetText returns and `shown` is what the label displays; the
// last two differ for masked types. `name` becomes part of the gtest test name, so it must be
// unique and hold letters, digits or underscores only.
struct ContentCase {
    const char* name;
    ContentType type;
    const char* given;
    const char* stored;
    const char* shown;
};

class FieldContent : public Field, public ::testing::WithParamInterface<ContentCase> {};

// The same rules hold for text set from code and for typing.
TEST_P(FieldContent, AcceptsWhatTheTypeAllows) {
    const ContentCase& c = GetParam();
    field->SetContentType(c.type);
    field->SetText(c.given);
    EXPECT_EQ(field->GetText(), c.stored);
    EXPECT_EQ(label->GetText(), c.shown);

    // Empties the field so that the typed text is judged alone, then gives it focus, without which
    // Type is ignored.
    field->SetText("");
    field->ActivateInputField();
    field->Type(c.given);
    EXPECT_EQ(field->GetText(), c.stored);
}

INSTANTIATE_TEST_SUITE_P(
    InputField, FieldContent,
    ::testing::Values(
        ContentCase{"StandardKeepsAnyLetter", ContentType::Standard, "h\xC3\xA9llo w\xC3\xB6rld", "h\xC3\xA9llo w\xC3\xB6rld",
                    "h\xC3\xA9llo w\xC3\xB6rld"},
        ContentCase{"StandardDropsControlsAndTabs", ContentType::Standard, "a\tb\x01" "c", "abc", "abc"},
        ContentCase{"InvalidUtf8BecomesReplacement", ContentType::Standard, "a\xFF" "b", "a\xEF\xBF\xBD" "b", "a\xEF\xBF\xBD" "b"},
        ContentCase{"PasswordMasksPerCharacter", ContentType::Password, "p\xC3\xA5ss1", "p\xC3\xA5ss1", "*****"},
        ContentCase{"PinTakesDigitsAndMasks", ContentType::Pin, "12a3-4", "1234", "****"},
        ContentCase{"IntegerMinusOnlyFirst", ContentType::IntegerNumber, "-12-3x4", "-1234", "-1234"},
        ContentCase{"DecimalOnePoint", ContentType::DecimalNumber, "-1.5.2", "-1.52", "-1.52"},
        ContentCase{"AlphanumericAsciiOnly", ContentType::Alphanumeric, "ab_c 9\xC3\xA9", "abc9", "abc9"},
        ContentCase{"EmailOneAt", ContentType::EmailAddress, "a b@c@d.dk", "ab@cd.dk", "ab@cd.dk"},
        ContentCase{"NameCapitalisesWordsAndSingleSpaces", ContentType::Name, "  anna  marie-o'neil", "Anna Marie-o'neil",
                    "Anna Marie-o'neil"}),
    [](const auto& info) { return std::string(info.param.name); });

// The limit counts UTF-16 units, while the strings are UTF-8. With a limit of 3, "a" and the first
// wide character use 1 + 2 units; the second would need two more and is dropped whole.
struct LimitCase {
    const char* name;
    int limit;
    const char* given;
    const char* stored;
};

class FieldLimit : public Field, public ::testing::WithParamInterface<LimitCase> {};

TEST_P(FieldLimit, CutsAtTheLimitNeverInsideACharacter) {
    field->SetCharacterLimit(GetParam().limit);
    field->SetText(GetParam().given);
    EXPECT_EQ(field->GetText(), GetParam().stored);
    field->ActivateInputField();
    // Each stored text fills its limit exactly, so even a character of one unit is too much.
    field->Type("z");  // a full field takes nothing more
    EXPECT_EQ(field->GetText(), GetParam().stored);
}

// U+1F600 is four UTF-8 bytes and two UTF-16 units.
INSTANTIATE_TEST_SUITE_P(InputField, FieldLimit,
                         ::testing::Values(LimitCase{"Ascii", 5, "abcdefg", "abcde"},
                                           LimitCase{"WideCharacterThatDoesNotFitIsCut", 3, "a\xF0\x9F\x98\x80\xF0\x9F\x98\x80", "a\xF0\x9F\x98\x80"},
                                           LimitCase{"WideCharacterCountsTwo", 4, "ab\xF0\x9F\x98\x80" "c", "ab\xF0\x9F\x98\x80"},
                                           LimitCase{"TwoByteLettersCountOne", 3, "\xC3\xA6\xC3\xB8\xC3\xA5\xC3\xA6", "\xC3\xA6\xC3\xB8\xC3\xA5"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Cutting the text counts as a change and is reported like any other. A limit of 0 turns the check
// off and reports nothing.
TEST_F(Field, LoweringTheLimitCutsTheTextAndReportsIt) {
    field->SetText("abcdef");
    field->SetCharacterLimit(4);
    EXPECT_EQ(field->GetText(), "abcd");
    EXPECT_EQ(changes, (Strings{"abcdef", "abcd"}));
    field->SetCharacterLimit(0);  // no limit: nothing to cut
    EXPECT_EQ(changes.size(), 2u);
}

// Masking touches only the label. The stored text survives each switch of type, so the clear text
// can come back.
TEST_F(Field, PasswordKeepsTheRealTextWhileShownMaskedOrInClear) {
    field->SetContentType(ContentType::Password);
    field->SetText("hunter22");
    EXPECT_EQ(label->GetText(), "********");
    field->SetContentType(ContentType::Standard);
    EXPECT_EQ(label->GetText(), "hunter22");
    field->SetContentType(ContentType::Password);
    EXPECT_EQ(label->GetText(), "********");
    EXPECT_EQ(field->GetText(), "hunter22");
    EXPECT_EQ(changes, (Strings{"hunter22"}));  // switching how it shows is no change of text
}

TEST_F(Field, PlaceholderShowsExactlyWhileEmpty) {
    EXPECT_TRUE(placeholder->IsEnabled());
    field->SetText("a");
    EXPECT_FALSE(placeholder->IsEnabled());
    // Setting text without notifying must still refresh the placeholder; only the report is left
    // out, so `changes` keeps its single entry.
    field->SetTextWithoutNotify("");
    EXPECT_TRUE(placeholder->IsEnabled());
    EXPECT_EQ(changes, (Strings{"a"}));
}

TEST_F(Field, TapFocusesTypingEditsAndTappingElsewhereEndsTheEdit) {
    field->Type("lost");  // no focus yet
    EXPECT_EQ(field->GetText(), "");

    TapAt({0, 0});
    ASSERT_TRUE(field->IsFocused());
    // One call of Type gives one report however many characters it holds: "ab" is logged once,
    // then "\b" removes the b.
    field->Type("ab");
    field->Type("\b");
    field->Type("c");
    EXPECT_EQ(changes, (Strings{"ab", "a", "ac"}));
    EXPECT_TRUE(ends.empty());

    // The field spans x from -200 to 200, so this tap misses it and ends the edit with the text as
    // it stands.
    TapAt({700, 0});  // nothing there
    EXPECT_FALSE(field->IsFocused());
    EXPECT_EQ(ends, (Strings{"ac"}));
    field->Type("x");
    EXPECT_EQ(field->GetText(), "ac");

    TapAt({0, 0});  // focus again, then a line break submits; what follows it is dropped
    // The d goes in after the existing "ac", the line break ends the edit with "acd", and the e
    // arrives when focus is already gone.
    field->Type("d\ne");
    EXPECT_EQ(field->GetText(), "acd");
    EXPECT_EQ(ends, (Strings{"ac", "acd"}));
    TapAt({700, 0});  // already ended: no second report
    EXPECT_EQ(ends.size(), 2u);
}

// Here the keys come through the input device rather than through Type. After activation the caret
// stands behind the text set from code, so Backspace takes the c.
TEST_F(Field, KeysDeleteAndSubmitWhileFocused) {
    field->SetText("abc");
    PressKey(KeyCode::Backspace);  // not focused: ignored
    EXPECT_EQ(field->GetText(), "abc");
    field->ActivateInputField();
    PressKey(KeyCode::Backspace);
    EXPECT_EQ(field->GetText(), "ab");
    PressKey(KeyCode::Return);
    EXPECT_FALSE(field->IsFocused());
    EXPECT_EQ(ends, (Strings{"ab"}));
}

TEST_F(Field, NonInteractableFieldTakesNoFocusAndLosesIt) {
    field->SetInteractable(false);
    TapAt({0, 0});
    EXPECT_FALSE(field->IsFocused());
    // Activation from code is refused just as the tap was.
    field->ActivateInputField();
    EXPECT_FALSE(field->IsFocused());

    field->SetInteractable(true);
    TapAt({0, 0});
    field->Type("q");
    field->SetInteractable(false);
    // Typing is refused as soon as the field is switched off. The loss of focus and the end report
    // are checked after a frame has run.
    field->Type("r");
    EXPECT_EQ(field->GetText(), "q");
    rt.Frames(1);
    EXPECT_FALSE(field->IsFocused());
    EXPECT_EQ(ends, (Strings{"q"}));
}

TEST_F(Field, DisablingAFocusedFieldEndsTheEditOnce) {
    field->ActivateInputField();
    field->Type("w");
    // Deactivating ends the edit. Activating the object again must neither bring the focus back
    // nor report a second end.
    field->GetGameObject()->SetActive(false);
    field->GetGameObject()->SetActive(true);
    rt.Frames(1);
    EXPECT_EQ(ends, (Strings{"w"}));
    EXPECT_FALSE(field->IsFocused());
}

// Both widgets load from scene data with their fields and enum names.
TEST(WidgetScene, FieldsLoadByName) {
    engine::testing::TestRuntime rt;
    // Must come before the load, so that the component names in the scene can be matched to types.
    RegisterUiComponents(rt.GetRuntime().Types());
    // Each reference gives an object's path from the root and the component wanted on it. Both
    // name children that appear later in the text than the component pointing at them, so they
    // can't be bound while reading straight through.
    const char* scene = R"({
      "scene": "Fixture",
      "objects": [
        { "name": "Canvas", "components": [ { "type": "RectTransform" }, { "type": "Canvas" } ], "children": [
          { "name": "Password", "components": [
              { "type": "RectTransform" },
              { "type": "InputField", "fields": { "m_TextComponent": { "ref": "Canvas/Password/Text", "component": "Text" },
                                                  "m_ContentType": "Password", "m_CharacterLimit": 4, "m_Text": "abc" } } ],
            "children": [ { "name": "Text", "components": [ { "type": "RectTransform" }, { "type": "Text" } ] } ] },
          { "name": "List", "components": [
              { "type": "RectTransform" },
              { "type": "ScrollRect", "fields": { "m_Content": { "ref": "Canvas/List/Content", "component": "RectTransform" },
                                                  "m_MovementType": "Clamped", "m_Horizontal": false, "m_Inertia": false } } ],
            "children": [ { "name": "Content", "components": [ { "type": "RectTransform" } ] } ] } ] }
      ]
    })";
    SceneLoader::LoadSceneJson(nlohmann::json::parse(scene), "fixture.json", SceneManager::GetActiveScene());

    auto* field = GameObject::Find("Canvas/Password")->GetComponent<InputField>();
    EXPECT_EQ(field->GetContentType(), ContentType::Password);
    EXPECT_EQ(field->GetCharacterLimit(), 4);
    // Three stars show that the text, the content type and the label reference all took effect
    // from the data, with no setter called.
    EXPECT_EQ(GameObject::Find("Canvas/Password/Text")->GetComponent<Text>()->GetText(), "***");
    auto* list = GameObject::Find("Canvas/List")->GetComponent<ScrollRect>();
    EXPECT_EQ(list->GetMovementType(), MovementType::Clamped);
    EXPECT_FALSE(list->IsHorizontal());
    EXPECT_FALSE(list->IsInertia());
    EXPECT_EQ(list->GetContent(), GameObject::Find("Canvas/List/Content")->GetComponent<RectTransform>());
}

}  // namespace
