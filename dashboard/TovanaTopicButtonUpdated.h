#pragma once
#include "engine/core/MonoBehaviour.h"

// Kept on topic row templates; no behaviour.
class TovanaTopicButtonUpdated : public engine::MonoBehaviour {
public:
    static void Reflect(engine::Reflector<TovanaTopicButtonUpdated>& r) { r.Base<engine::MonoBehaviour>(); }
};
