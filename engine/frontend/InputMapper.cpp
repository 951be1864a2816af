/*
 * Translates SDL mouse, finger, key and text events into calls on the engine's input device.
 * SyncTyping runs before a frame's events and records the focused field; while one is recorded,
 * Handle offers keys to HandleTypingKey first and only those it declines can become game keys.
 * Pointer positions pass through the letterbox, and a press must begin on the picture to count.
 * mouseDown_ and fingers_ remember accepted presses, so later moves and releases are matched to
 * them.
 */
#include "engine/frontend/InputMapper.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputState.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"

#include <SDL2/SDL_clipboard.h>
#include <SDL2/SDL_keyboard.h>

#include <optional>

namespace engine::frontend {

// SDL gives fingers as fractions of the window: 0.5 across 1170 points is 585, the same units as
// mouse events, so one letterbox serves both.
Vector2 InputMapper::FingerPoint(float x, float y) const { return {x * windowWidth_, y * windowHeight_}; }

void InputMapper::SetTyping(const std::string& fieldPath, const SDL_Rect& area) {
    // Keeps SDL's text input from restarting each frame. The area is therefore sent only when the
    // field changes.
    if (fieldPath == typingInto_) return;
    typingInto_ = fieldPath;
    if (fieldPath.empty()) {
        SDL_StopTextInput();
        return;
    }
    SDL_Rect r = area;
    SDL_SetTextInputRect(&r);
    SDL_StartTextInput();
    Debug::Log("Keyboard typing goes to " + fieldPath);
}

void InputMapper::SyncTyping() {
    InputField* f = InputField::GetFocused();
    // typingInto_ starts empty, so SetTyping with an empty path would return early and leave SDL's
    // initial text input running; the first call stops it directly.
    if (!synced_) {
        synced_ = true;
        if (!f) SDL_StopTextInput();
    }
    if (!f) {
        SetTyping("", {});
        return;
    }
    SDL_Rect area{};
    if (auto* r = f->GetGameObject()->GetComponent<RectTransform>()) {
        // The field's corners as screen points (an overlay canvas's world is the screen).
        auto c = r->GetWorldCorners();  // BL TL TR BR
        // Top left and bottom right corners, since window y grows downwards and the size must come
        // out positive.
        Vector2 a = box_.LogicalToWindow({c[1].x, c[1].y}), b = box_.LogicalToWindow({c[3].x, c[3].y});
        area = {int(a.x), int(a.y), int(b.x - a.x), int(b.y - a.y)};
    }
    SetTyping(f->GetGameObject()->GetPath(), area);
}

// Returns true when the key belongs to typing, even if nothing was fed, which keeps it from the
// game. Escape and plain letters return false; the letters arrive separately as SDL_TEXTINPUT.
bool InputMapper::HandleTypingKey(const SDL_KeyboardEvent& key) {
    using K = TextEdit::Kind;
    SDL_Keycode k = key.keysym.sym;
    bool ctrl = (key.keysym.mod & KMOD_CTRL) != 0;
    std::optional<K> kind;
    if (k == SDLK_BACKSPACE) kind = K::Backspace;
    else if (k == SDLK_DELETE) kind = K::Delete;
    else if (k == SDLK_LEFT) kind = K::Left;
    else if (k == SDLK_RIGHT) kind = K::Right;
    else if (k == SDLK_HOME) kind = K::Home;
    else if (k == SDLK_END) kind = K::End;
    else if (k == SDLK_TAB) kind = K::Tab;
    else if (k == SDLK_RETURN || k == SDLK_KP_ENTER) kind = K::Submit;
    else if (ctrl && k == SDLK_v) kind = K::Text;
    else if (k == SDLK_SPACE) return true;  // a space comes as text
    if (!kind) return false;
    // Releases are swallowed as well, or the game would see a key go up that never went down.
    if (key.type != SDL_KEYDOWN) return true;
    if (*kind != K::Text) {
        device_.FeedTextEdit({*kind, {}});
        return true;
    }
    char* clip = SDL_GetClipboardText();
    std::string text = clip ? clip : "";
    // SDL allocated the string, so SDL frees it, after the copy is made.
    SDL_free(clip);
    // Measured before line breaks are removed: 1030 bytes with 10 breaks are refused although 1020
    // would remain.
    if (text.size() > kMaxPasteBytes) return true;
    std::erase_if(text, [](char c) { return c == '\n' || c == '\r'; });
    if (!text.empty()) device_.FeedTextEdit({K::Text, std::move(text)});
    return true;
}

bool InputMapper::Handle(const SDL_Event& e) {
    switch (e.type) {
    case SDL_TEXTINPUT:
        if (!IsTyping()) return false;
        device_.FeedTextEdit({TextEdit::Kind::Text, e.text.text});
        return true;
    case SDL_TEXTEDITING:
        if (!IsTyping()) return false;
        device_.FeedTextEdit({TextEdit::Kind::Compose, e.edit.text});
        return true;
    case SDL_MOUSEMOTION: {
        if (e.motion.which == SDL_TOUCH_MOUSEID) return false;
        Vector2 p = box_.WindowToLogical({float(e.motion.x), float(e.motion.y)});
        device_.FeedMousePosition(p);
        // Finger 0 moves only while a left press that began on the picture is held.
        if (mouseDown_) device_.FeedTouchMove(0, p);
        return true;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        if (e.button.which == SDL_TOUCH_MOUSEID) return false;
        bool down = e.type == SDL_MOUSEBUTTONDOWN;
        Vector2 w{float(e.button.x), float(e.button.y)};
        Vector2 p = box_.WindowToLogical(w);
        int button = e.button.button == SDL_BUTTON_LEFT ? 0 : e.button.button == SDL_BUTTON_RIGHT ? 1
                   : e.button.button == SDL_BUTTON_MIDDLE ? 2 : -1;
        if (button < 0) return false;
        // Only presses are tested. A release over a bar must pass, or a drag that ends there would
        // leave the button down.
        if (down && !box_.OnPicture(w)) return false;
        device_.FeedMousePosition(p);
        device_.FeedMouseButton(button, down);
        if (button == 0) {
            // Comparing with mouseDown_ gives finger 0 one down and one up per press, even if SDL
            // repeats an event.
            if (down && !mouseDown_) device_.FeedTouchDown(0, p);
            if (!down && mouseDown_) device_.FeedTouchUp(0, p);
            mouseDown_ = down;
        }
        return true;
    }
    case SDL_FINGERDOWN: {
        Vector2 w = FingerPoint(e.tfinger.x, e.tfinger.y);
        if (!box_.OnPicture(w) || fingers_.count(int64_t(e.tfinger.fingerId))) return false;
        // Takes the lowest slot no finger holds: with 1 and 3 in use, the next finger gets 2.
        int slot = kFirstTouchSlot;
        for (; slot <= kLastTouchSlot; ++slot) {
            bool taken = false;
            for (auto& [id, s] : fingers_) taken |= s == slot;
            if (!taken) break;
        }
        if (slot > kLastTouchSlot) return false;
        fingers_[int64_t(e.tfinger.fingerId)] = slot;
        device_.FeedTouchDown(slot, box_.WindowToLogical(w));
        return true;
    }
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        auto it = fingers_.find(int64_t(e.tfinger.fingerId));
        // A finger that was refused at its start has no entry, so the rest of its gesture is
        // dropped too.
        if (it == fingers_.end()) return false;
        Vector2 p = box_.WindowToLogical(FingerPoint(e.tfinger.x, e.tfinger.y));
        if (e.type == SDL_FINGERMOTION) {
            device_.FeedTouchMove(it->second, p);
        } else {
            device_.FeedTouchUp(it->second, p);
            // Erased after the slot was used for the release; the next finger may then take it.
            fingers_.erase(it);
        }
        return true;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        if (IsTyping() && HandleTypingKey(e.key)) return true;
        SDL_Keycode k = e.key.keysym.sym;
        KeyCode code = KeyCode::None;
        if (k == SDLK_ESCAPE || k == SDLK_AC_BACK) code = KeyCode::Escape;
        else if (k == SDLK_SPACE) code = KeyCode::Space;
        else if (k == SDLK_RETURN || k == SDLK_KP_ENTER) code = KeyCode::Return;
        else if (k == SDLK_BACKSPACE) code = KeyCode::Backspace;
        // Held keys repeat in text fields, but the game gets one press and one release.
        if (code == KeyCode::None || e.key.repeat) return false;
        device_.FeedKey(code, e.type == SDL_KEYDOWN);
        return true;
    }
    default:
        return false;
    }
}

}  // namespace engine::frontend
