#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflect.h"
#include "engine/core/Transform.h"

#include <vector>

namespace engine {
class Button;
}
class SoundManager;

// A seasonal button that drops the gift boxes, one random box per press, into the current floor; it hides
// itself after the last one. The two lists are checked at load: neither empty, one placement per gift.
class XmasGiftsEvent : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Button> m_ButtonObject;
    std::vector<engine::Ref<engine::GameObject>> m_Gifts;
    std::vector<engine::Ref<engine::Transform>> m_GiftPositions;
    engine::Ref<SoundManager> m_Sounds;
    engine::Ref<engine::GameObject> m_PartyBlowerSound;

    static void Reflect(engine::Reflector<XmasGiftsEvent>& r);

    // The button's click: the sounds, then one gift; the last gift hides the button.
    void OnButtonPressed();
    // Drops a random remaining gift at its placement and forgets both.
    void InstantiateGift();

protected:
    // Shows the button and binds its click once.
    void OnEnable() override;

private:
    bool m_Bound = false;
};
