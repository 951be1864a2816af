#pragma once

#include "engine/core/Color.h"

// What the containers read of the props that run or drip liquid; those props (the washroom sink, the drip bag)
// implement these beside their component base, so a container finds them with GetComponent.

// A tap: a container dipped under it fills while its water runs.
class LiquidTap {
public:
    virtual ~LiquidTap() = default;
    virtual bool IsWaterRunning() const = 0;
};

// A container that drips what it holds: told to start dripping in the liquid's colour while it pours.
class LiquidDrip {
public:
    virtual ~LiquidDrip() = default;
    virtual void StartDripping(engine::Color colour) = 0;
};
