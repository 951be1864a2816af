#include "world/helpers/ObjectInstanceCreator.h"

#include "engine/core/Instantiate.h"
#include "engine/core/Quaternion.h"
#include "engine/core/SceneError.h"
#include "engine/core/Transform.h"
#include "world/camera/CameraControll.h"
#include "world/core/App.h"
#include "world/core/GravityObject.h"
#include "world/helpers/ExpandedInstance.h"

using namespace engine;

void ObjectInstanceCreator::Reflect(Reflector<ObjectInstanceCreator>& r) {
    r.Base<InteractableObject>();
    r.Field("m_ResetRotation", &ObjectInstanceCreator::m_ResetRotation);
    r.Field("m_Dublicated", &ObjectInstanceCreator::m_Dublicated);
    r.Field("m_Parent", &ObjectInstanceCreator::m_Parent);
}

void ObjectInstanceCreator::ActionDown(Vector3 mousePosition) {
    if (!m_Dublicated) CreateInstance();
    InteractableObject::ActionDown(mousePosition);
}

void ObjectInstanceCreator::CreateInstance() {
    GameObject* item = GetGameObject();
    Transform* t = GetTransform();
    Transform* dispenser = t->GetParent();

    GameObject* copy = Instantiate(item, t->GetPosition(), t->GetRotation(), dispenser);
    copy->SetName(item->GetName());
    if (GravityObject* g = copy->GetComponent<GravityObject>()) g->m_Pressed = false;
    for (ObjectInstanceCreator* c : copy->GetComponents<ObjectInstanceCreator>()) c->m_Dublicated = false;

    if (m_ResetRotation) t->SetLocalRotation(Quaternion::identity());
    if (!m_Parent) {
        ObjectInstanceLimiter* limiter = dispenser ? dispenser->GetComponent<ObjectInstanceLimiter>() : nullptr;
        if (!limiter) throw SceneError("dispenser item " + item->GetName() + " has no ObjectInstanceLimiter");
        m_Parent = limiter;
    }
    App* app = App::_Instance.Get();
    CameraControll* cam = app ? app->m_Camera.Get() : nullptr;
    int floor = m_Floor();
    if (cam && floor >= 0 && floor < cam->FloorCount())
        if (GameObject* root = cam->m_FloorObjects[size_t(floor)].Get()) t->SetParent(root->GetTransform());
    m_Parent->AddInstance(item);
    m_Dublicated = true;
    EnableOrder(true);
    if (GravityObject* g = GetComponent<GravityObject>()) g->EnableGravity(true);
}

void ExpandedInstance::ActionDown(Vector3 mousePosition) {
    ObjectInstanceCreator::ActionDown(mousePosition);
    if (!m_Dublicated) CreateInstance();
}

void ExpandedInstance::CreateInstance() {
    ObjectInstanceCreator::CreateInstance();
    Transform* t = GetTransform();
    for (int i = 0; i < t->GetChildCount(); ++i) t->GetChild(i)->GetGameObject()->SetActive(true);
}
