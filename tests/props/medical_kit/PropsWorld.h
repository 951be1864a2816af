#pragma once

#include "../../world/characters/CharacterFixture.h"
#include "engine/animation/RegisterAnimationComponents.h"
#include "engine/audio/AudioComponents.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Resources.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/RegisterRenderComponents.h"
#include "engine/ui/UiComponents.h"
#include "props/RegisterPropsComponents.h"

// The characters' one-floor world with every layer's components registered, so the shipped templates of the
// props (and the shipped character, with its mouth) can be placed on the floor.
class PropsWorld : public CharacterTest {
protected:
    PropsWorld() {
        engine::TypeRegistry& types = rt.GetRuntime().Types();
        RegisterPhysicsComponents(types);
        RegisterRenderComponents(types);
        RegisterCameraComponents(types);
        RegisterUiComponents(types);
        RegisterAudioComponents(types);
        RegisterAnimationComponents(types);
        RegisterWorldComponents(types);
        RegisterPropsComponents(types);
        ResetPropsStatics();
    }

    // A copy of the shipped template at `at` on the floor.
    engine::GameObject* Make(const std::string& path, engine::Vector3 at) {
        engine::GameObject* t = engine::Resources::Load(path);
        EXPECT_NE(t, nullptr) << path << "\n" << rt.LogText();
        if (!t) return nullptr;
        return engine::Instantiate(t, at, engine::Quaternion::identity(), floor->GetTransform());
    }
    // A touch-down and release in one frame.
    static void Tap(engine::GameObject* g) {
        Press(g);
        Release(g);
    }
    // Pressed, carried to `to`, let go there.
    void Carry(engine::GameObject* g, engine::Vector3 to) {
        Press(g);
        DragTo(g, to);
        rt.Step(0.6f);
        Release(g);
    }
    static int Played(const std::string& clip) {
        return engine::testing::AudioRecorder::Count(engine::AudioEventKind::Play, clip) +
               engine::testing::AudioRecorder::Count(engine::AudioEventKind::OneShot, clip);
    }
};
