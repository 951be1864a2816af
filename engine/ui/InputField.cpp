/*
 * Keeps a one-line text field's UTF-8 text, caret and focus in step with what its label shows.
 * Input from code, the on-screen keyboard or key edits is decoded to code points, filtered by
 * `Accept`, changed in that form and encoded back into `text_`. `caret_` therefore counts code
 * points, not bytes, and has to be clamped against the decoded text before use. `Store` and `Set`
 * finish an edit in the same order: text, label, then event. Focus lives in `focused_` and is tied
 * to the event system's selection, so activation and selection can call each other.
 */
#include "engine/ui/InputField.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <string_view>

namespace engine {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// UTF-8 to code points; each byte that starts no valid sequence becomes U+FFFD.
std::u32string Decode(std::string_view s) {
    // For example, E2 82 AC starts with 0x2, becomes 0x82 after the second byte and 0x20AC after
    // the third.
    std::u32string out;
    out.reserve(s.size());
    std::size_t i = 0;
    while (i < s.size()) {
        auto b = static_cast<unsigned char>(s[i]);
        // The leading bits give the sequence length; 0 marks a continuation byte or another byte
        // that can't start a sequence.
        int len = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 0;
        char32_t c = len == 1 ? b : len == 2 ? (b & 0x1F) : len == 3 ? (b & 0x0F) : (b & 0x07);
        bool ok = len > 0 && i + len <= s.size();
        for (int k = 1; ok && k < len; ++k) {
            auto cb = static_cast<unsigned char>(s[i + k]);
            if ((cb & 0xC0) != 0x80) ok = false;
            else c = (c << 6) | (cb & 0x3F);
        }
        // Smallest code point allowed for each length. Overlong forms fail here: C0 80 yields 0,
        // below 0x80, so it comes out as two U+FFFD. Surrogates and values above 0x10FFFF fail as
        // well.
        static constexpr char32_t kMin[5] = {0, 0, 0x80, 0x800, 0x10000};
        if (ok && (c < kMin[len] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))) ok = false;
        if (!ok) {
            out.push_back(kReplacement);
            // Only one byte is skipped, so a valid character right after a broken sequence is
            // still read.
            ++i;
        } else {
            out.push_back(c);
            i += static_cast<std::size_t>(len);
        }
    }
    return out;
}

// Does no checking of its own; it relies on `Decode` having replaced surrogates and out-of-range
// values.
std::string Encode(const std::u32string& s) {
    std::string out;
    out.reserve(s.size());
    for (char32_t c : s) {
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
        } else if (c < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (c >> 6)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else if (c < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (c >> 12)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (c >> 18)));
            out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return out;
}

// Length as the platform's text fields count it.
int Utf16Units(char32_t c) { return c >= 0x10000 ? 2 : 1; }
// Code points from 0x10000 up take a surrogate pair, so one letter plus one emoji such as U+1F600
// counts as 3.
int Utf16Units(const std::u32string& s) {
    int n = 0;
    for (char32_t c : s) n += Utf16Units(c);
    return n;
}

bool IsControl(char32_t c) { return c < 0x20 || c == 0x7F || (c >= 0x80 && c <= 0x9F); }
bool IsDigit(char32_t c) { return c >= '0' && c <= '9'; }
bool IsAsciiLetter(char32_t c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
// Any character beyond ASCII counts as a letter, so names in every script are accepted.
bool IsNameLetter(char32_t c) { return IsAsciiLetter(c) || c >= 0xC0; }

// The character to put after `before` (the text up to the caret) in `whole`, or 0 when the content type
// refuses it there.
char32_t Accept(ContentType type, const std::u32string& before, const std::u32string& whole, char32_t c) {
    // Refusing control characters first also keeps 0 free as the "refused" result, since U+0000
    // can't be accepted.
    if (IsControl(c)) return 0;
    switch (type) {
        case ContentType::Standard:
        case ContentType::Autocorrected:
        case ContentType::Password:
        case ContentType::Custom:
            return c;
        case ContentType::IntegerNumber:
            // A minus needs the caret at the start and no other minus anywhere in the text, which
            // is why both `before` and `whole` are passed.
            return IsDigit(c) || (c == '-' && before.empty() && whole.find(U'-') == std::u32string::npos) ? c : 0;
        case ContentType::DecimalNumber:
            if (IsDigit(c) || (c == '-' && before.empty() && whole.find(U'-') == std::u32string::npos)) return c;
            return c == '.' && whole.find(U'.') == std::u32string::npos ? c : 0;
        case ContentType::Alphanumeric:
            return IsDigit(c) || IsAsciiLetter(c) ? c : 0;
        case ContentType::Pin:
            return IsDigit(c) ? c : 0;
        case ContentType::Name: {
            // Empty text acts as if a space came before it: the first letter is capitalised and a
            // leading space, apostrophe or hyphen is refused. Typing "mary ann" gives "Mary Ann",
            // while "o'brien" gives "O'brien" because only a space triggers the capital.
            char32_t last = before.empty() ? U' ' : before.back();
            if (IsNameLetter(c)) return last == U' ' && c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c;
            bool afterMark = last == U' ' || last == U'\'' || last == U'-';
            return (c == ' ' || c == '\'' || c == '-') && !afterMark ? c : 0;
        }
        case ContentType::EmailAddress: {
            static constexpr std::u32string_view kSymbols = U"!#$%&'*+-/=?^_`{|}~.";
            if (IsDigit(c) || IsAsciiLetter(c) || kSymbols.find(c) != std::u32string_view::npos) return c;
            return c == '@' && whole.find(U'@') == std::u32string::npos ? c : 0;
        }
    }
    return 0;
}

bool Masked(ContentType type) { return type == ContentType::Password || type == ContentType::Pin; }

}  // namespace

// Rebuilds the text from nothing, so each character is judged against the part accepted so far. At
// the limit it stops, keeping a prefix, whereas `Type` skips the character that doesn't fit and
// goes on.
void InputField::Set(const std::string& text, bool send) {
    std::u32string out;
    int units = 0;
    for (char32_t c : Decode(text)) {
        char32_t a = Accept(contentType_, out, out, c);
        if (!a) continue;
        if (characterLimit_ > 0 && units + Utf16Units(a) > characterLimit_) break;
        out.push_back(a);
        units += Utf16Units(a);
    }
    std::string next = Encode(out);
    caret_ = out.size();
    // Unchanged text raises no event, but the label is still redrawn because the caret may have
    // moved.
    if (next == text_) {
        UpdateLabel();
        return;
    }
    text_ = std::move(next);
    UpdateLabel();
    if (send) onValueChanged_.Invoke(text_);
}

void InputField::SetContentType(ContentType type) {
    contentType_ = type;
    UpdateLabel();
}

void InputField::SetCharacterLimit(int limit) {
    characterLimit_ = std::max(0, limit);
    std::u32string cur = Decode(text_);
    if (characterLimit_ == 0 || Utf16Units(cur) <= characterLimit_) return;
    // Keeps the longest run of whole characters that fits. With limit 2, "a" followed by an emoji
    // of 2 units is cut to "a", since 1 + 2 exceeds 2.
    int units = 0;
    std::size_t keep = 0;
    while (keep < cur.size() && units + Utf16Units(cur[keep]) <= characterLimit_) units += Utf16Units(cur[keep++]);
    cur.resize(keep);
    text_ = Encode(cur);
    caret_ = std::min(caret_, cur.size());
    UpdateLabel();
    onValueChanged_.Invoke(text_);
}

Text* InputField::GetTextComponent() const { return textComponent_.Get(); }
void InputField::SetTextComponent(Text* text) {
    textComponent_ = Ref<Text>(text);
    UpdateLabel();
}

Graphic* InputField::GetPlaceholder() const { return placeholder_.Get(); }
void InputField::SetPlaceholder(Graphic* placeholder) {
    placeholder_ = Ref<Graphic>(placeholder);
    UpdateLabel();
}

void InputField::ActivateInputField() {
    if (focused_ || !IsActiveAndEnabled() || !IsInteractable()) return;
    // Set before the selection changes: if selecting leads to `OnSelect`, its call back into this
    // method returns at once.
    focused_ = true;
    EventSystem* es = EventSystem::GetCurrent();
    if (es && es->GetCurrentSelectedGameObject() != GetGameObject()) es->SetSelectedGameObject(GetGameObject());
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    // Cleared before the event, so a listener that deactivates the field again, or a later
    // deselect, doesn't raise `onEndEdit` twice.
    focused_ = false;
    if (!composition_.empty()) {
        composition_.clear();
        UpdateLabel();
    }
    onEndEdit_.Invoke(text_);
}

// Starts from the current selection, so there is no separate record of the focused field to keep
// up to date. Yields null without an event system, a selection or a focused field on the selected
// object.
InputField* InputField::GetFocused() {
    EventSystem* es = EventSystem::GetCurrent();
    GameObject* go = es ? es->GetCurrentSelectedGameObject() : nullptr;
    InputField* f = go ? go->GetComponent<InputField>() : nullptr;
    return f && f->IsFocused() ? f : nullptr;
}

// Common end of the editing operations. The caret is clamped here, so callers may pass one past
// the end, and a pure caret move redraws the label without raising `onValueChanged`.
void InputField::Store(const std::u32string& cur, size_t caret) {
    caret_ = std::min(caret, cur.size());
    std::string next = Encode(cur);
    if (next == text_) {
        UpdateLabel();
        return;
    }
    text_ = std::move(next);
    UpdateLabel();
    onValueChanged_.Invoke(text_);
}

// Works on a local copy and stores it once, so a call with many characters raises `onValueChanged`
// at most once.
void InputField::Type(const std::string& characters) {
    if (!focused_ || !IsInteractable()) return;
    std::u32string cur = Decode(text_);
    size_t caret = std::min(caret_, cur.size());
    int units = Utf16Units(cur);
    bool end = false;
    for (char32_t c : Decode(characters)) {
        if (c == U'\n' || c == U'\r') {
            end = true;
            break;
        }
        if (c == U'\b') {
            if (caret > 0) {
                units -= Utf16Units(cur[caret - 1]);
                cur.erase(caret - 1, 1);
                --caret;
            }
            continue;
        }
        char32_t a = Accept(contentType_, cur.substr(0, caret), cur, c);
        // A character that doesn't fit is skipped rather than ending the loop. With limit 3 and
        // "ab" present, a 2-unit emoji is dropped but a following "c" still goes in.
        if (!a || (characterLimit_ > 0 && units + Utf16Units(a) > characterLimit_)) continue;
        cur.insert(cur.begin() + long(caret), a);
        ++caret;
        units += Utf16Units(a);
    }
    // Stored before focus ends, so `onEndEdit` receives the text including these characters.
    Store(cur, caret);
    if (end) DeactivateInputField();
}

// Walks the siblings after this one and wraps round. With 4 children and this one at index 2 it
// tries 3, 0, 1. Stopping before `k` reaches `n` keeps the field from finding itself.
InputField* InputField::NextField() const {
    Transform* parent = GetTransform()->GetParent();
    if (!parent) return nullptr;
    int n = parent->GetChildCount(), self = GetTransform()->GetSiblingIndex();
    for (int k = 1; k < n; ++k) {
        GameObject* go = parent->GetChild((self + k) % n)->GetGameObject();
        InputField* f = go->IsActiveInHierarchy() ? go->GetComponent<InputField>() : nullptr;
        if (f && f->IsActiveAndEnabled() && f->IsInteractable()) return f;
    }
    return nullptr;
}

void InputField::Edit(const std::vector<TextEdit>& edits, size_t from) {
    for (size_t i = from; i < edits.size(); ++i) {
        // Checked again for each edit because an event listener may end focus or disable
        // interaction midway. The text and caret are read afresh below for the same reason.
        if (!focused_ || !IsInteractable()) return;
        const TextEdit& e = edits[i];
        std::u32string cur = Decode(text_);
        size_t caret = std::min(caret_, cur.size());
        switch (e.kind) {
            case TextEdit::Kind::Text:
                // Committed text replaces the composition, so it is cleared before `Type` redraws
                // the label.
                composition_.clear();
                Type(e.text);
                break;
            case TextEdit::Kind::Compose:
                // Only the label changes; `text_` stays as it is and `onValueChanged` doesn't run.
                composition_ = e.text;
                UpdateLabel();
                break;
            case TextEdit::Kind::Backspace:
                if (caret > 0) cur.erase(caret - 1, 1), --caret;
                Store(cur, caret);
                break;
            case TextEdit::Kind::Delete:
                if (caret < cur.size()) cur.erase(caret, 1);
                Store(cur, caret);
                break;
            case TextEdit::Kind::Left: Store(cur, caret > 0 ? caret - 1 : 0); break;
            case TextEdit::Kind::Right: Store(cur, caret + 1); break;
            case TextEdit::Kind::Home: Store(cur, 0); break;
            case TextEdit::Kind::End: Store(cur, cur.size()); break;
            case TextEdit::Kind::Tab:
                // The target is looked up before focus is given up, so with no other usable field
                // Tab leaves this one focused.
                if (InputField* next = NextField()) {
                    // Ending this edit first raises its `onEndEdit` before the next field takes
                    // the selection.
                    DeactivateInputField();
                    next->ActivateInputField();
                    next->Edit(edits, i + 1);  // the typing after the Tab is the next field's
                    return;
                }
                break;
            case TextEdit::Kind::Submit: {
                // Listeners see `onEndEdit` before `onSubmit`.
                DeactivateInputField();
                onSubmit_.Invoke(text_);
                return;  // what follows a submit is for the screen it leads to, not for this field
            }
        }
    }
}

// Removes the character before the caret, which is the last one of the text only when the caret is
// at the end.
void InputField::DeleteLast() {
    std::u32string cur = Decode(text_);
    size_t caret = std::min(caret_, cur.size());
    if (caret == 0) return;
    cur.erase(caret - 1, 1);
    Store(cur, caret - 1);
}

void InputField::UpdateLabel() {
    if (Text* t = textComponent_.Get()) {
        std::u32string shown = Decode(text_);
        // One star per code point keeps the length equal to the real text, so `caret_` still
        // points to the right place.
        if (Masked(contentType_)) shown.assign(shown.size(), U'*');
        // An input method's text being composed shows at the caret (masked fields show it as typed stars).
        std::u32string composing = focused_ ? Decode(composition_) : std::u32string();
        if (Masked(contentType_)) composing.assign(composing.size(), U'*');
        // With text "abc", caret 1 and composition "xy", the label shows "axybc".
        shown.insert(std::min(caret_, shown.size()), composing);
        t->SetText(Encode(shown));
    }
    if (Graphic* p = placeholder_.Get()) p->SetEnabled(text_.empty());
}

void InputField::OnPointerDown(PointerEventData& e) {
    Selectable::OnPointerDown(e);
    if (e.button == InputButton::Left) ActivateInputField();
}

void InputField::OnSelect(PointerEventData& e) {
    Selectable::OnSelect(e);
    ActivateInputField();
}

void InputField::OnDeselect(PointerEventData& e) {
    Selectable::OnDeselect(e);
    DeactivateInputField();
}

// Field values may have been filled in without the setters, so the label is brought up to date
// here.
void InputField::OnEnable() {
    Selectable::OnEnable();
    UpdateLabel();
}

void InputField::Update() {
    if (!focused_) return;
    if (!IsInteractable()) {
        DeactivateInputField();
        return;
    }
    std::vector<TextEdit> edits = Input::Device().TakeTextEdits();
    if (!edits.empty()) Edit(edits);
    // The edits may have ended focus or passed it on. `DeleteLast` doesn't check focus itself, so
    // it must not be reached then.
    if (!focused_) return;
    if (Input::GetKeyDown(KeyCode::Backspace)) DeleteLast();
    // Goes through `Edit` so that Return follows the same path as a submit edit.
    if (Input::GetKeyDown(KeyCode::Return)) Edit({TextEdit{TextEdit::Kind::Submit, {}}});
}

void InputField::OnDisable() {
    DeactivateInputField();
    Selectable::OnDisable();
}

}  // namespace engine
