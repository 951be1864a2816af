#pragma once

#include <stdexcept>
#include <string>

namespace engine {

// Thrown by lookups of scene objects that must exist; the engine's call wrapper logs it and the frame goes on.
class SceneError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A scene or template file that cannot be loaded; the message names the file, the object path and the field.
class SceneLoadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace engine
