#pragma once

#include "world/helpers/InertableObject.h"

#include <string>

// The hospital's wheeled stretchers, a prop that glides on after release. Its by-name operations do nothing
// (scene animation events may name them).
class Stretchers : public InertableObject {
public:
    static void Reflect(engine::Reflector<Stretchers>& r);

    void ChangeState(std::string which) { (void)which; }
    void AnimateDown() {}
    void AnimateUp() {}
};
