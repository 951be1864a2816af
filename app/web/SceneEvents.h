#pragma once
#include "engine/ui/ToolkitEvent.h"

#include <nlohmann/json.hpp>

#include <map>
#include <string>
#include <vector>

// Scene-bindable events (listeners set in scene data or added by code) of the web page's event channel.
using VoidEvent = engine::ToolkitEvent<>;
using BoolEvent = engine::ToolkitEvent<bool>;
using IntEvent = engine::ToolkitEvent<int>;
using StringEvent = engine::ToolkitEvent<std::string>;
using ListEvent = engine::ToolkitEvent<std::vector<std::string>>;
using DictEvent = engine::ToolkitEvent<std::map<std::string, nlohmann::json>>;
