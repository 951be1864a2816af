#pragma once

#include "props/washroom/WasteBin.h"

// The cubicle bin: paper towels only (tag "WCPaper").
class WC_Trash : public WasteBin {
public:
    static void Reflect(engine::Reflector<WC_Trash>& r) { r.Base<WasteBin>(); }

    bool Takes(GravityObject* g) const override;
};
