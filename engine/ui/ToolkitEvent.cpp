/*
 * Carries out listeners bound in scene data: picks the argument, then routes the call by the kind
 * of target. A game object gets a switch or a message, while a component's method is looked up by
 * name in its type information.
 */
#include "engine/ui/ToolkitEvent.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"

namespace engine {

namespace detail {
Value ToValue(bool v) { return Value(v); }
Value ToValue(int v) { return Value(v); }
Value ToValue(float v) { return Value(v); }
Value ToValue(const std::string& v) { return Value(v); }
void LogListenerException(const char* what) { Debug::LogError(std::string("Exception in listener: ") + what); }
}  // namespace detail

void PersistentCall::Call(const Value& eventArgument) const {
    Object* target = m_Target.Get();
    if (!target || m_MethodName.empty()) return;
    // Stays an empty Value when the type string matches none of the cases.
    Value arg;
    if (m_UseEventArgument) arg = eventArgument;
    else if (m_ArgumentType == "bool") arg = Value(m_BoolArgument);
    else if (m_ArgumentType == "int") arg = Value(m_IntArgument);
    else if (m_ArgumentType == "float") arg = Value(m_FloatArgument);
    else if (m_ArgumentType == "string") arg = Value(m_StringArgument);
    else if (m_ArgumentType == "object") arg = Value(m_ObjectArgument.Get());

    if (auto* go = dynamic_cast<GameObject*>(target)) {
        // An object target offers its own switch; anything else goes to its components by name.
        if (m_MethodName == "SetActive") {
            // An argument that is not a bool leaves the object unchanged, and the name is not
            // passed on to its components.
            if (const bool* b = arg.Get<bool>()) go->SetActive(*b);
            return;
        }
        go->SendMessage(m_MethodName, arg);
        return;
    }
    auto* component = dynamic_cast<Component*>(target);
    if (!component) return;
    const TypeInfo& info = component->GetTypeInfo();
    const MethodInfo* method = info.FindMethod(m_MethodName);
    if (!method || !info.cast) {
        Debug::LogWarning("Listener method not found: " + info.name + "." + m_MethodName);
        return;
    }
    // The cast turns the component pointer into the form the type's method table works with.
    method->call(info.cast(component), arg);
}

}  // namespace engine
