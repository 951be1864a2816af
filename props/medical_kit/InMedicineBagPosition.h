#pragma once

#include "props/medical_kit/InMedKitPosition.h"

// A tool that fits the medicine bag (and, being a kit tool too, the kit).
class InMedicineBagPosition : public InMedKitPosition {
public:
    static void Reflect(engine::Reflector<InMedicineBagPosition>& r) { r.Base<InMedKitPosition>(); }
};
