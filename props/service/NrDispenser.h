#pragma once

#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "world/core/InteractableObject.h"

#include <memory>
#include <vector>

// The queue-number dispenser: a tap shows the next number (1 to 99, then 1 again) and pushes out a ticket
// carrying it, copied from the hidden child "NrTicket". It takes no new tap until that ticket has been
// taken and one more second has passed.
class NrDispenser : public InteractableObject {
public:
    static constexpr int kLastNumber = 99;
    static constexpr float kReadyAfterTaken = 1;

    engine::Ref<engine::SpriteRenderer> m_Play;
    engine::Ref<engine::TextMesh> m_Text;
    int m_nr = 0;
    engine::Ref<engine::GameObject> m_TicketReference;
    engine::Ref<engine::GameObject> m_Single;
    engine::Ref<engine::GameObject> m_Dual1;
    engine::Ref<engine::GameObject> m_Dual2;
    std::vector<std::shared_ptr<engine::Sprite>> m_NrSprites;
    bool m_Playing = false;
    engine::Ref<InteractableObject> m_LastTicket;

    static void Reflect(engine::Reflector<NrDispenser>& r);

    void OnSceneStart() override;
    void ActionClick(engine::Vector3 mousePosition) override;
    void ChangeNumber();
    // Ready again: display empty, ready sign shown.
    void ToPlay();

private:
    void ShowDigits();
    void PushTicket();
    void TicketTaken(engine::GameObject* ticket);
};
