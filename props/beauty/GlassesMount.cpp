/*
 * Attaches glasses to the eyes and sets their pose there. SetParent has to come before
 * ApplyMountVisual, whose local position and "EyesOpen" lookup depend on the parent.
 */
#include "props/beauty/GlassesMount.h"

#include "engine/core/Transform.h"
#include "world/characters/CharacterTrigger.h"

using namespace engine;

void GlassesMount::SetParent(Transform* t) {
    Transform* eyes = t ? t->Find("Eyes") : nullptr;
    // Without an "Eyes" child the glasses go on t itself.
    MountRefactor::SetParent(eyes ? eyes : t);
}

void GlassesMount::ApplyMountVisual(CharacterTrigger* ct) {
    // The base version is not called, so the trigger and mounted state are set here.
    m_Trigger = ct;
    m_IsMounted = true;
    Transform* t = GetTransform();
    t->SetLocalEulerAngles(m_Rotation);
    t->SetLocalScale(m_Scale);
    Transform* parent = t->GetParent();
    Transform* open = parent ? parent->Find("EyesOpen") : nullptr;
    t->SetLocalPosition({m_Position.x, open ? open->GetLocalPosition().y : m_Position.y, m_Position.z});
    EnableColliders(false);
}
