#pragma once

namespace engine {

// The keys the game reads. Escape is also the device's back key.
enum class KeyCode {
    None,
    Escape,
    Space,
    Return,
    Backspace,
};

}  // namespace engine
