#pragma once
#include "engine/core/Application.h"

#include <string>

// The folder of the local data store: the persistent data folder, kept from the first call on.
class TovanaDatabase {
public:
    static inline std::string _path;
    static const std::string& GetPath() {
        if (_path.empty()) _path = engine::Application::GetPersistentDataPath();
        return _path;
    }
    static void ResetStatics() { _path.clear(); }
};
