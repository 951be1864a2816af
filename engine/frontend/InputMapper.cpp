#include "engine/frontend/InputMapper.h"

#include "engine/input/InputState.h"

namespace engine::frontend {

Vector2 InputMapper::FingerPoint(float x, float y) const { return {x * windowWidth_, y * windowHeight_}; }

bool InputMapper::Handle(const SDL_Event& e) {
    switch (e.type) {
    case SDL_MOUSEMOTION: {
        if (e.motion.which == SDL_TOUCH_MOUSEID) return false;
        Vector2 p = box_.WindowToLogical({float(e.motion.x), float(e.motion.y)});
        device_.FeedMousePosition(p);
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
        if (down && !box_.OnPicture(w)) return false;
        device_.FeedMousePosition(p);
        device_.FeedMouseButton(button, down);
        if (button == 0) {
            if (down && !mouseDown_) device_.FeedTouchDown(0, p);
            if (!down && mouseDown_) device_.FeedTouchUp(0, p);
            mouseDown_ = down;
        }
        return true;
    }
    case SDL_FINGERDOWN: {
        Vector2 w = FingerPoint(e.tfinger.x, e.tfinger.y);
        if (!box_.OnPicture(w) || fingers_.count(int64_t(e.tfinger.fingerId))) return false;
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
        if (it == fingers_.end()) return false;
        Vector2 p = box_.WindowToLogical(FingerPoint(e.tfinger.x, e.tfinger.y));
        if (e.type == SDL_FINGERMOTION) {
            device_.FeedTouchMove(it->second, p);
        } else {
            device_.FeedTouchUp(it->second, p);
            fingers_.erase(it);
        }
        return true;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        SDL_Keycode k = e.key.keysym.sym;
        KeyCode code = KeyCode::None;
        if (k == SDLK_ESCAPE || k == SDLK_AC_BACK) code = KeyCode::Escape;
        else if (k == SDLK_SPACE) code = KeyCode::Space;
        else if (k == SDLK_RETURN || k == SDLK_KP_ENTER) code = KeyCode::Return;
        else if (k == SDLK_BACKSPACE) code = KeyCode::Backspace;
        if (code == KeyCode::None || e.key.repeat) return false;
        device_.FeedKey(code, e.type == SDL_KEYDOWN);
        return true;
    }
    default:
        return false;
    }
}

}  // namespace engine::frontend
