#pragma once

#include "world/helpers/ObjectInstanceCreator.h"

// A dispenser item whose contents (its direct children) show once it is taken out.
class ExpandedInstance : public ObjectInstanceCreator {
public:
    static void Reflect(engine::Reflector<ExpandedInstance>& r) { r.Base<ObjectInstanceCreator>(); }

    void ActionDown(engine::Vector3 mousePosition) override;
    void CreateInstance() override;
};
