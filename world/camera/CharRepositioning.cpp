/*
 * Holds the registered characters and, on request, spreads the depth of those on the camera's
 * current floor. Each pass rebuilds a scratch list, sorts it by z and moves the nearer of two
 * close neighbours until the scan finds no close pair.
 */
#include "world/camera/CharRepositioning.h"

#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "world/camera/CameraControll.h"
#include "world/characters/Character.h"
#include "world/characters/SnapperHolder.h"
#include "world/core/App.h"

#include <algorithm>
#include <cmath>

using namespace engine;

namespace {
float Z(const Ref<Character>& c) { return c->GetTransform()->GetPosition().z; }
void SetZ(const Ref<Character>& c, float z) {
    Transform* t = c->GetTransform();
    Vector3 p = t->GetPosition();
    t->SetPosition({p.x, p.y, z});
}
}  // namespace

void CharRepositioning::RegisterCharacter(Character* c) {
    if (c) m_Characters.emplace_back(c);
}

void CharRepositioning::RepositionCharacters() {
    // Dead references go first because the loops below use each entry without a null check.
    std::erase_if(m_Characters, [](const Ref<Character>& c) { return !c.Get(); });
    App* app = App::_Instance.Get();
    CameraControll* cam = app ? app->m_Camera.Get() : nullptr;
    const int floor = cam ? cam->m_CurrentFloor : 0;
    m_SortingCharacterList.clear();
    for (const Ref<Character>& c : m_Characters) {
        if (c->m_InGUI || c->m_Floor() != floor) continue;
        Snapper* s = c->GetComponent<Snapper>();
        if (s && s->m_Parent.Get()) continue;
        m_SortingCharacterList.push_back(c);
    }
    std::stable_sort(m_SortingCharacterList.begin(), m_SortingCharacterList.end(),
                     [](const Ref<Character>& a, const Ref<Character>& b) { return Z(a) > Z(b); });
    const size_t n = m_SortingCharacterList.size();
    for (size_t i = 0; i + 1 < n;) {
        const Ref<Character>& a = m_SortingCharacterList[i];
        const Ref<Character>& b = m_SortingCharacterList[i + 1];
        if (std::fabs(Z(a) - Z(b)) < kMinGap) {
            SetZ(b, Z(b) - kStep);
            // The moved character may now be too close to the next one, so the scan restarts.
            // Depths 1.00, 0.90, 0.80 become 1.00, 0.83, 0.80 and end as 1.00, 0.83, 0.66.
            i = 0;
        } else {
            ++i;
        }
    }
}

void CharRepositioning::RepositionCharacters(Character* charact) {
    if (!charact) return;
    Ref<Character> self(charact);
    // The depth is read once, at entry. The character's own entry counts only if it is reached
    // before the first move, as a shift of at least 0.125 takes it out of range.
    const float z = Z(self);
    for (const Ref<Character>& c : m_Characters) {
        if (!c.Get() || !(std::fabs(Z(c) - z) < kMinGap)) continue;
        SetZ(self, Z(self) + 0.125f + Random::Range(0.0f, 0.1f));
    }
}
