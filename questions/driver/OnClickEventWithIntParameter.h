#pragma once

#include "engine/ui/ToolkitEvent.h"

// The toolkit's one-int event under the contract's own name: templates raise their wrong count and their
// number of right answers through it.
class OnClickEventWithIntParameter : public engine::ToolkitEvent<int> {};
