#include "world/helpers/ObjectInstanceLimiter.h"

#include "engine/core/Instantiate.h"

using namespace engine;

void ObjectInstanceLimiter::AddInstance(GameObject* object) {
    if (!object) return;
    m_FruitList.emplace_back(object);
    while (int(m_FruitList.size()) > m_MaxCount && !m_FruitList.empty()) {
        Ref<GameObject> oldest = m_FruitList.front();
        m_FruitList.erase(m_FruitList.begin());
        if (GameObject* g = oldest.Get()) Destroy(g);
    }
}
