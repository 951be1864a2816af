#pragma once

#include "engine/ui/ToolkitEvent.h"

// An optional second contract of a template object: the template asks for the spoken hint.
class ICorrectAnswer {
public:
    virtual ~ICorrectAnswer() = default;

    engine::ToolkitEvent<> correctAnswerHintVO;
};
