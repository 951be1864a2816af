#include "engine/ui/InputField.h"

#include "engine/core/GameObject.h"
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
    std::u32string out;
    out.reserve(s.size());
    std::size_t i = 0;
    while (i < s.size()) {
        auto b = static_cast<unsigned char>(s[i]);
        int len = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 0;
        char32_t c = len == 1 ? b : len == 2 ? (b & 0x1F) : len == 3 ? (b & 0x0F) : (b & 0x07);
        bool ok = len > 0 && i + len <= s.size();
        for (int k = 1; ok && k < len; ++k) {
            auto cb = static_cast<unsigned char>(s[i + k]);
            if ((cb & 0xC0) != 0x80) ok = false;
            else c = (c << 6) | (cb & 0x3F);
        }
        static constexpr char32_t kMin[5] = {0, 0, 0x80, 0x800, 0x10000};
        if (ok && (c < kMin[len] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))) ok = false;
        if (!ok) {
            out.push_back(kReplacement);
            ++i;
        } else {
            out.push_back(c);
            i += static_cast<std::size_t>(len);
        }
    }
    return out;
}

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

// The character to append after `text`, or 0 when the content type refuses it here.
char32_t Accept(ContentType type, const std::u32string& text, char32_t c) {
    if (IsControl(c)) return 0;
    switch (type) {
        case ContentType::Standard:
        case ContentType::Autocorrected:
        case ContentType::Password:
        case ContentType::Custom:
            return c;
        case ContentType::IntegerNumber:
            return IsDigit(c) || (c == '-' && text.empty()) ? c : 0;
        case ContentType::DecimalNumber:
            if (IsDigit(c) || (c == '-' && text.empty())) return c;
            return c == '.' && text.find(U'.') == std::u32string::npos ? c : 0;
        case ContentType::Alphanumeric:
            return IsDigit(c) || IsAsciiLetter(c) ? c : 0;
        case ContentType::Pin:
            return IsDigit(c) ? c : 0;
        case ContentType::Name: {
            char32_t last = text.empty() ? U' ' : text.back();
            if (IsNameLetter(c)) return last == U' ' && c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c;
            bool afterMark = last == U' ' || last == U'\'' || last == U'-';
            return (c == ' ' || c == '\'' || c == '-') && !afterMark ? c : 0;
        }
        case ContentType::EmailAddress: {
            static constexpr std::u32string_view kSymbols = U"!#$%&'*+-/=?^_`{|}~.";
            if (IsDigit(c) || IsAsciiLetter(c) || kSymbols.find(c) != std::u32string_view::npos) return c;
            return c == '@' && text.find(U'@') == std::u32string::npos ? c : 0;
        }
    }
    return 0;
}

bool Masked(ContentType type) { return type == ContentType::Password || type == ContentType::Pin; }

}  // namespace

void InputField::Set(const std::string& text, bool send) {
    std::u32string out;
    int units = 0;
    for (char32_t c : Decode(text)) {
        char32_t a = Accept(contentType_, out, c);
        if (!a) continue;
        if (characterLimit_ > 0 && units + Utf16Units(a) > characterLimit_) break;
        out.push_back(a);
        units += Utf16Units(a);
    }
    std::string next = Encode(out);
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
    int units = 0;
    std::size_t keep = 0;
    while (keep < cur.size() && units + Utf16Units(cur[keep]) <= characterLimit_) units += Utf16Units(cur[keep++]);
    cur.resize(keep);
    text_ = Encode(cur);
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
    focused_ = true;
    EventSystem* es = EventSystem::GetCurrent();
    if (es && es->GetCurrentSelectedGameObject() != GetGameObject()) es->SetSelectedGameObject(GetGameObject());
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    focused_ = false;
    onEndEdit_.Invoke(text_);
}

void InputField::Type(const std::string& characters) {
    if (!focused_ || !IsInteractable()) return;
    std::u32string cur = Decode(text_);
    int units = Utf16Units(cur);
    bool end = false;
    for (char32_t c : Decode(characters)) {
        if (c == U'\n' || c == U'\r') {
            end = true;
            break;
        }
        if (c == U'\b') {
            if (!cur.empty()) {
                units -= Utf16Units(cur.back());
                cur.pop_back();
            }
            continue;
        }
        char32_t a = Accept(contentType_, cur, c);
        if (!a || (characterLimit_ > 0 && units + Utf16Units(a) > characterLimit_)) continue;
        cur.push_back(a);
        units += Utf16Units(a);
    }
    std::string next = Encode(cur);
    if (next != text_) {
        text_ = std::move(next);
        UpdateLabel();
        onValueChanged_.Invoke(text_);
    }
    if (end) DeactivateInputField();
}

void InputField::DeleteLast() {
    std::u32string cur = Decode(text_);
    if (cur.empty()) return;
    cur.pop_back();
    text_ = Encode(cur);
    UpdateLabel();
    onValueChanged_.Invoke(text_);
}

void InputField::UpdateLabel() {
    if (Text* t = textComponent_.Get()) {
        if (Masked(contentType_)) t->SetText(std::string(Decode(text_).size(), '*'));
        else t->SetText(text_);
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
    if (Input::GetKeyDown(KeyCode::Backspace)) DeleteLast();
    if (Input::GetKeyDown(KeyCode::Return)) DeactivateInputField();
}

void InputField::OnDisable() {
    DeactivateInputField();
    Selectable::OnDisable();
}

}  // namespace engine
