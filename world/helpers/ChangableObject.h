#pragma once

#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflect.h"

#include <memory>
#include <string>
#include <vector>

// One recipe of the food exchanger: the input sprite and the outputs handed out in turn.
struct ChangableObject {
    std::string Name;  // label only
    std::shared_ptr<engine::Sprite> m_Input;
    engine::Ref<engine::GameObject> m_Output1;  // kept, not read
    engine::Ref<engine::GameObject> m_Output2;  // kept, not read
    std::vector<engine::Ref<engine::GameObject>> m_Outputs;
    int m_Index = 0;

    static void Reflect(engine::Reflector<ChangableObject>& r) {
        r.Field("Name", &ChangableObject::Name);
        r.Field("m_Input", &ChangableObject::m_Input);
        r.Field("m_Output1", &ChangableObject::m_Output1);
        r.Field("m_Output2", &ChangableObject::m_Output2);
        r.Field("m_Outputs", &ChangableObject::m_Outputs);
    }

    // The next output, wrapping to the first; null (logged) for an empty list.
    engine::GameObject* GetOutput();
    // Whether the object's sprite renderer shows exactly m_Input.
    bool IsInputEqual(engine::GameObject* object) const;
};
