#pragma once
#include <string>

namespace engine::crypto {

class Guid {
public:
    // A random (version 4) GUID as 36 lower-case characters "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx",
    // drawn from SecureRandom.
    static std::string NewV4();
};

}  // namespace engine::crypto
