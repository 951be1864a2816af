#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Sequence.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"
#include "engine/render/TextMesh.h"
#include "world/core/InteractableObject.h"
#include "world/tweens/TweenLocalPosition.h"

#include <random>

class CashDrawer;

// The cash register: a tap opens or closes its drawer. Something brought to the scanner shows a made-up
// price after 0.5 s, always the same for the same object; while the child holds it the light flashes with a
// beep.
class Cash : public InteractableObject {
public:
    static constexpr float kPriceDelay = 0.5f;
    static constexpr float kBeepQuietAfterEnable = 0.5f;

    engine::Coroutine m_Routine;
    engine::Ref<engine::GameObject> m_Target;
    float m_TimeEnabled = 0;
    engine::Ref<engine::Transform> m_TriggerLight;
    engine::Ref<CashDrawer> m_CashDrawer;
    bool m_IsOpened = false;
    std::mt19937 m_Random;
    engine::Vector3 m_OpenedPosition{};
    engine::Vector3 m_ClosedPosition{};
    engine::Ref<TweenLocalPosition> m_DrawerTween;
    engine::Ref<engine::TextMesh> m_Text;

    static void Reflect(engine::Reflector<Cash>& r);

    void OnSceneStart() override;
    void ActionClick(engine::Vector3 mousePosition) override;
    void ToggleDrawer(bool open);
    engine::Sequence DelayedBeep(engine::Ref<engine::GameObject> object);

protected:
    void OnEnable() override;
    void OnTriggerEnter2D(engine::Collider2D* c) override;
    void OnTriggerExit2D(engine::Collider2D* c) override;
};
