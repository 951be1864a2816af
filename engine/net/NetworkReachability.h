#pragma once
#include "engine/core/Application.h"

namespace engine::net {

using NetworkReachability = engine::NetworkReachability;

}  // namespace engine::net
