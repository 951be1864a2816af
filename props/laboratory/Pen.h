/*
 * Splits the work of a held writing tool between two paths. The trigger callbacks choose the paper
 * and write on its mask, while ActionStay turns speed into volume; both depend on m_Note. Each
 * path keeps its own last position, because writing moves its mark only after a long enough stroke
 * and sound moves it on every call over paper.
 */
#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Assets.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "world/core/InteractableObject.h"

#include <memory>

namespace engine {
class Collider2D;
}

// The pen: drawn over a document or the folder it makes the writing appear, scratching louder the faster it
// moves.
class Pen : public InteractableObject {
public:
    static constexpr float kMaxVolume = 0.25f;

    // Taken from the paper in Take and dropped when the pen leaves it; while null, strokes change
    // nothing.
    std::shared_ptr<engine::Material> m_NoteMask;
    engine::Ref<engine::Collider2D> m_Note;
    engine::Vector3 m_LastPosition{};
    engine::Ref<engine::AudioSource> m_Audio;
    engine::Vector3 m_LastPositionSound{};
    float m_SoundVolume = 0;

    static void Reflect(engine::Reflector<Pen>& r);

    void OnSceneStart() override;
    void ActionStay(engine::Vector3 mousePosition) override;
    void ActionDown(engine::Vector3 mousePosition) override;
    void ActionUp(engine::Vector3 mousePosition) override;

protected:
    void OnTriggerEnter2D(engine::Collider2D* c) override;
    void OnTriggerStay2D(engine::Collider2D* c) override;
    void OnTriggerExit2D(engine::Collider2D* c) override;

private:
    void Take(engine::Collider2D* c);
};
