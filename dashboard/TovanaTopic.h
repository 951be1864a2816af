#pragma once
#include "engine/core/MonoBehaviour.h"

#include <string>

// The key of a row of the older chooser (a topic name, a level number, a subtopic name).
class TovanaTopic : public engine::MonoBehaviour {
public:
    std::string Name;
    static void Reflect(engine::Reflector<TovanaTopic>& r) {
        r.Base<engine::MonoBehaviour>();
        r.Field("Name", &TovanaTopic::Name);
    }
};
