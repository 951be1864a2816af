#pragma once

#include "engine/input/InputState.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/ToolkitEvent.h"

#include <string>
#include <vector>

namespace engine {

class Graphic;
class Text;

// What a field accepts. Standard, Autocorrected, Password and Custom take any printable character;
// IntegerNumber digits with a leading minus; DecimalNumber adds one point; Alphanumeric ASCII
// letters and digits; Name letters, single spaces, apostrophes and hyphens, each word capitalised;
// EmailAddress the characters of an address with one "@"; Pin digits only. Password and Pin are
// shown masked.
enum class ContentType { Standard, Autocorrected, IntegerNumber, DecimalNumber, Alphanumeric, Name, EmailAddress, Password, Pin, Custom };

// A one-line text entry. The text is UTF-8; the field keeps the real text and shows it on its text
// component, as one "*" per character for Password and Pin. The placeholder graphic is enabled
// exactly while the text is empty. Every text that enters the field (typed, or set from code) is
// checked character by character against the content type and cut at the character limit, counted
// in UTF-16 code units and never inside a character; control characters and line breaks are
// dropped and invalid UTF-8 becomes U+FFFD.
//
// Selecting the field (a press on it, or ActivateInputField) gives it focus while it is
// interactable; only a focused field takes typing. Focus ends when the field is deselected (a press
// elsewhere), on Return or a typed line break, when it becomes non-interactable, or when it is
// disabled: each raises onEndEdit with the text once. onValueChanged runs on every change of the
// text, typed or set from code (not by the WithoutNotify form).
//
// Typed characters go in at the caret, which a keyboard moves (left, right, home, end); backspace
// deletes before it, delete after it. Setting the text puts the caret at the end. Tab moves the focus
// to the next field among the field's siblings (wrapping; the typing after it goes there); Return
// ends the edit and then raises onSubmit with the text. Text an input method is still composing is
// shown at the caret but is not part of the text until it is committed.
class InputField : public Selectable {
public:
    static void Reflect(Reflector<InputField>& r) {
        r.Base<Selectable>();
        r.Field("m_TextComponent", &InputField::textComponent_);
        r.Field("m_Placeholder", &InputField::placeholder_);
        r.Field("m_ContentType", &InputField::contentType_);
        r.Field("m_CharacterLimit", &InputField::characterLimit_);
        r.Field("m_Text", &InputField::text_);
        r.Field("m_OnValueChanged", &InputField::onValueChanged_);
        r.Field("m_OnEndEdit", &InputField::onEndEdit_);
        r.Field("m_OnSubmit", &InputField::onSubmit_);
    }

    const std::string& GetText() const { return text_; }
    // Checks and cuts the text as typing would; runs onValueChanged when the stored text changed.
    void SetText(const std::string& text) { Set(text, true); }
    void SetTextWithoutNotify(const std::string& text) { Set(text, false); }
    ContentType GetContentType() const { return contentType_; }
    // Changes how the text is shown and what is accepted from now on; the stored text is kept as it is.
    void SetContentType(ContentType type);
    // 0 means no limit (negative values count as 0).
    int GetCharacterLimit() const { return characterLimit_; }
    // A lower limit cuts the current text at once (onValueChanged runs when that changes it).
    void SetCharacterLimit(int limit);
    Text* GetTextComponent() const;
    void SetTextComponent(Text* text);
    Graphic* GetPlaceholder() const;
    void SetPlaceholder(Graphic* placeholder);
    ToolkitEvent<std::string>& GetOnValueChanged() { return onValueChanged_; }
    ToolkitEvent<std::string>& GetOnEndEdit() { return onEndEdit_; }
    ToolkitEvent<std::string>& GetOnSubmit() { return onSubmit_; }
    // The caret, in characters from the start of the text.
    int GetCaretPosition() const { return int(caret_); }
    // What an input method is composing at the caret ("" when nothing).
    const std::string& GetComposition() const { return composition_; }
    // The field that has focus now (the event system's selection, when focused), or null.
    static InputField* GetFocused();
    // Keyboard typing, in order (see TextEdit); ignored without focus. A Tab hands the rest to the next field.
    void Edit(const std::vector<TextEdit>& edits, size_t from = 0);

    bool IsFocused() const { return focused_; }
    // Gives the field focus (and the event system's selection); nothing when inactive, disabled,
    // non-interactable or already focused.
    void ActivateInputField();
    // Ends focus and raises onEndEdit; nothing when not focused.
    void DeactivateInputField();
    // What the on-screen keyboard typed: each character is checked and appended, "\b" deletes the last
    // character, a line break ends the edit (later characters are dropped). Ignored without focus.
    void Type(const std::string& characters);
    // Shows the current text on the text component and the placeholder again.
    void ForceLabelUpdate() { UpdateLabel(); }

    // A left press focuses the field, also when it is already the selected object.
    void OnPointerDown(PointerEventData& e) override;
    void OnSelect(PointerEventData& e) override;
    void OnDeselect(PointerEventData& e) override;

protected:
    void OnEnable() override;
    // While focused: this frame's keyboard typing (Input::TakeTextEdits); the Backspace key deletes, Return
    // ends the edit.
    void Update() override;
    void OnDisable() override;

private:
    void Set(const std::string& text, bool send);
    void DeleteLast();
    void UpdateLabel();
    // The text with `cur` in it and the caret at `caret`; runs onValueChanged when the text changed.
    void Store(const std::u32string& cur, size_t caret);
    InputField* NextField() const;

    Ref<Text> textComponent_;
    Ref<Graphic> placeholder_;
    ContentType contentType_ = ContentType::Standard;
    int characterLimit_ = 0;
    std::string text_;
    ToolkitEvent<std::string> onValueChanged_;
    ToolkitEvent<std::string> onEndEdit_;
    ToolkitEvent<std::string> onSubmit_;
    bool focused_ = false;
    size_t caret_ = 0;  // characters
    std::string composition_;
};

}  // namespace engine
