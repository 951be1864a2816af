#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Sequence.h"

#include <string>

namespace engine {
class Renderer;
}

// The background-scene loader: loads the scene "BG" on its first frame; its progress routine shows a load's
// progress in the "_Alpha" of m_Progress's shared material. Scenes load at the end of the frame here, so the
// progress goes from 0 to 1 in one frame.
class LevelLoader : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Renderer> m_Progress;

    static void Reflect(engine::Reflector<LevelLoader>& r) {
        r.Base<engine::MonoBehaviour>();
        r.Field("m_Progress", &LevelLoader::m_Progress);
        r.Method("AsynchronousLoad", &LevelLoader::AsynchronousLoad);
    }

    engine::Sequence AsynchronousLoad(std::string scene);

protected:
    void Start() override;
};
