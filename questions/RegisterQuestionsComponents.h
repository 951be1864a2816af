#pragma once

namespace engine {
class TypeRegistry;
}

// Every class of the question flow by the name scene data uses; also points the interface kit's animator
// reset at the mascot animation handler.
void RegisterQuestionsComponents(engine::TypeRegistry& registry);
// Clears the question flow's statics (tests).
void ResetQuestionsStatics();
