#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflect.h"

#include <vector>

// Keeps at most m_MaxCount items taken out of one dispenser alive; the oldest goes first. Entries are handles,
// so an item destroyed by other means reads as gone and is simply dropped when its turn comes.
class ObjectInstanceLimiter : public engine::MonoBehaviour {
public:
    int m_MaxCount = 10;
    std::vector<engine::Ref<engine::GameObject>> m_FruitList;

    static void Reflect(engine::Reflector<ObjectInstanceLimiter>& r) {
        r.Base<engine::MonoBehaviour>();
        r.Field("m_MaxCount", &ObjectInstanceLimiter::m_MaxCount);
        r.Field("m_FruitList", &ObjectInstanceLimiter::m_FruitList);
    }

    // Appends `object`; with more than m_MaxCount entries the first is removed and its object destroyed
    // (nothing to destroy when it is gone already). A null object is ignored.
    void AddInstance(engine::GameObject* object);
};
