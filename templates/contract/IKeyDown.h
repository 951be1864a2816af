#pragma once

// The contract of templates answered on an on-screen keypad: each key calls OnKeyPress with its own text.
template <class T>
class IKeyDown {
public:
    virtual ~IKeyDown() = default;
    virtual void OnKeyPress(T text) = 0;
};
