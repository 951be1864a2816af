/*
 * Makes the animation types known by name: the Animator component goes into the given type
 * registry, and three enums get tables that pair each listed name with its value.
 */
#include "engine/animation/RegisterAnimationComponents.h"

#include "engine/animation/Animator.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/MonoBehaviour.h"  // LifecycleHooks, needed by reflection of any component

namespace engine {

void RegisterAnimationComponents(TypeRegistry& registry) {
    // The string is the name the component is registered under, kept apart from the C++ class
    // name, so renaming one does not rename the other.
    registry.Add<Animator>("Animator");
    RegisterEnumNames<AnimatorUpdateMode>({{"Normal", AnimatorUpdateMode::Normal},
                                           {"UnscaledTime", AnimatorUpdateMode::UnscaledTime}});
    RegisterEnumNames<AnimatorControllerParameterType>({{"Float", AnimatorControllerParameterType::Float},
                                                        {"Int", AnimatorControllerParameterType::Int},
                                                        {"Bool", AnimatorControllerParameterType::Bool},
                                                        {"Trigger", AnimatorControllerParameterType::Trigger}});
    // If and IfNot test a parameter's bool, while the other four compare a number with the
    // condition's threshold.
    RegisterEnumNames<AnimatorConditionMode>({{"If", AnimatorConditionMode::If},
                                              {"IfNot", AnimatorConditionMode::IfNot},
                                              {"Greater", AnimatorConditionMode::Greater},
                                              {"Less", AnimatorConditionMode::Less},
                                              {"Equals", AnimatorConditionMode::Equals},
                                              {"NotEqual", AnimatorConditionMode::NotEqual}});
}

}  // namespace engine
