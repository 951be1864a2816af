#pragma once

#include <string>
#include <variant>

namespace engine {

class Object;

// The single argument of a by-name call (SendMessage, Invoke, animation events): none, bool, int, float,
// text or an object.
class Value {
public:
    Value() = default;
    Value(bool v) : v_(v) {}
    Value(int v) : v_(v) {}
    Value(float v) : v_(v) {}
    Value(double v) : v_(float(v)) {}
    Value(const char* v) : v_(std::string(v)) {}
    Value(std::string v) : v_(std::move(v)) {}
    Value(Object* v) : v_(v) {}

    bool IsNone() const { return v_.index() == 0; }
    template <class T>
    const T* Get() const { return std::get_if<T>(&v_); }
    const std::variant<std::monostate, bool, int, float, std::string, Object*>& Raw() const { return v_; }

private:
    std::variant<std::monostate, bool, int, float, std::string, Object*> v_;
};

}  // namespace engine
