#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflect.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"

// A two-point line from its object to m_End (or an offset end point), kept up every frame.
class LineP2P : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Transform> m_End;
    bool m_LastPoint = false;
    engine::Vector3 m_EndOffset{};
    engine::Vector3 m_newPos{};

    static void Reflect(engine::Reflector<LineP2P>& r) {
        r.Base<engine::MonoBehaviour>();
        r.Field("m_End", &LineP2P::m_End);
        r.Field("m_LastPoint", &LineP2P::m_LastPoint);
        r.Field("m_EndOffset", &LineP2P::m_EndOffset);
    }

protected:
    void Start() override { Draw(); }
    void Update() override { Draw(); }

private:
    void Draw();
};
