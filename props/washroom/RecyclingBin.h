#pragma once

#include "props/washroom/WasteBin.h"

#include <string>
#include <vector>

// The recycling bin: every recyclable prop, never a character, a baby or the robot; it bounces as it eats.
class RecyclingBin : public WasteBin {
public:
    static void Reflect(engine::Reflector<RecyclingBin>& r) { r.Base<WasteBin>(); }

    bool Takes(GravityObject* g) const override;
    // The lid's clip on the child "RecyclingBin" from its start and the bin's own scale bounce, then the base.
    void MoveToMashine(GravityObject* g) override;

    // Scene check: every character, baby and robot of the scene says m_CanRecycle false.
    static std::vector<std::string> PeopleNotRecyclable(const std::vector<engine::GameObject*>& roots);
};
