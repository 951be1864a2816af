#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflect.h"
#include "engine/core/Transform.h"

#include <vector>

class ClothesSnapperHolder;

// A clothes rail from m_HolderStart to m_HolderEnd with its hangers in order (index 0 nearest the end), kept
// 0.05 of the rail apart.
class ClothesHolderLine : public engine::MonoBehaviour {
public:
    static constexpr float kGap = 0.05f;

    engine::Ref<ClothesSnapperHolder> m_CurrentlyDragging;
    engine::Ref<engine::Transform> m_HolderStart;
    engine::Ref<engine::Transform> m_HolderEnd;
    std::vector<engine::Ref<ClothesSnapperHolder>> m_Holders;
    engine::Ref<engine::AudioSource> m_Audio;

    static void Reflect(engine::Reflector<ClothesHolderLine>& r);

    static float GetPointFactor(engine::Vector3 A, engine::Vector3 B, engine::Vector3 P);
    // P placed at `factor` of A-B, kept in [(n - i) 0.05, 1 - i 0.05].
    void SetPointFactor(engine::Vector3 A, engine::Vector3 B, engine::Transform* P, float factor, int i);
    // The dragged hanger re-placed and its neighbours pushed along, 0.05 apart.
    void CalcOtherClothes();
    void SoundVolume(float deltaMagnitude);
    float FactorOf(int i);

protected:
    void Start() override;
};
