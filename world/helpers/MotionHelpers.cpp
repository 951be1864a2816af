// Motion helpers: the dangler, the depth keeper, the pillow, turning, scaling, freezing and looking at; and
// the diagnostic aids.
#include "world/helpers/MotionHelpers.h"

#include "engine/animation/Animator.h"
#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Mathf.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/ScreenCapture.h"
#include "world/helpers/DanglerSpinning.h"
#include "world/helpers/DiagnosticAids.h"
#include "world/helpers/InertableObject.h"
#include "world/helpers/KeepInitialPosition.h"
#include "world/tweens/TypeA.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <vector>

using namespace engine;

// ---- dangler ----

void DanglerSpinning::Reflect(Reflector<DanglerSpinning>& r) {
    r.Base<InteractableObject>();
    r.Field("m_CurrentSpeed", &DanglerSpinning::m_CurrentSpeed);
    r.Field("m_TargetSpeed", &DanglerSpinning::m_TargetSpeed);
    r.Field("m_MaxSpeed", &DanglerSpinning::m_MaxSpeed);
    r.Field("m_Animator", &DanglerSpinning::m_Animator);
}

void DanglerSpinning::ShowSpeed() {
    if (Animator* a = m_Animator.Get()) a->SetFloat("Speed", m_CurrentSpeed);
}

void DanglerSpinning::ActionStay(Vector3 mousePosition) {
    StopAllCoroutines();
    InteractableObject::ActionStay(mousePosition);
    m_CurrentSpeed = std::clamp(-6 * Input::GetAxis("Mouse X"), -m_MaxSpeed, m_MaxSpeed);
    ShowSpeed();
}

void DanglerSpinning::ActionUp(Vector3 mousePosition) {
    InteractableObject::ActionUp(mousePosition);
    m_TargetSpeed = m_CurrentSpeed > 0 ? 1.0f : -1.0f;
    StartCoroutine(SlowDown());
}

Sequence DanglerSpinning::SlowDown() {
    while (m_CurrentSpeed != m_TargetSpeed) {
        m_CurrentSpeed = Mathf::MoveTowards(m_CurrentSpeed, m_TargetSpeed, 4 * Time::GetDeltaTime());
        ShowSpeed();
        co_await NextFrame{};
    }
}

// ---- depth keeper ----

void KeepInitialPosition::Reflect(Reflector<KeepInitialPosition>& r) {
    r.Base<InteractableObject>();
    r.Field("m_InitialZ1", &KeepInitialPosition::m_InitialZ1);
    r.Field("m_InitialZ2", &KeepInitialPosition::m_InitialZ2);
    r.Field("m_Obj1", &KeepInitialPosition::m_Obj1);
    r.Field("m_Obj2", &KeepInitialPosition::m_Obj2);
}

void KeepInitialPosition::OnSceneStart() {
    InteractableObject::OnSceneStart();
    if (GameObject* a = m_Obj1.Get()) m_InitialZ1 = a->GetTransform()->GetPosition().z;
    if (GameObject* b = m_Obj2.Get()) m_InitialZ2 = b->GetTransform()->GetPosition().z;
}

void KeepInitialPosition::RestoreDepths() {
    for (auto [g, z] : {std::pair{m_Obj1.Get(), m_InitialZ1}, std::pair{m_Obj2.Get(), m_InitialZ2}}) {
        if (!g) continue;
        Vector3 p = g->GetTransform()->GetPosition();
        p.z = z;
        g->GetTransform()->SetPosition(p);
    }
}

void KeepInitialPosition::ActionUp(Vector3 mousePosition) {
    RestoreDepths();
    if (InertableObject* glide = GetComponent<InertableObject>()) {
        Ref<KeepInitialPosition> self(this);
        glide->m_StopRide = [self] {
            if (KeepInitialPosition* k = self.Get()) k->RestoreDepths();
        };
    }
    InteractableObject::ActionUp(mousePosition);
}

// ---- pillow, turning, scaling ----

void PillowRotation::Reflect(Reflector<PillowRotation>& r) {
    r.Base<MonoBehaviour>();
    r.Field("m_Offset", &PillowRotation::m_Offset);
    r.Field("m_InitPosition", &PillowRotation::m_InitPosition);
    r.Field("m_PointA", &PillowRotation::m_PointA);
    r.Field("m_PointB", &PillowRotation::m_PointB);
}

void PillowRotation::Start() { m_InitPosition = GetTransform()->GetPosition(); }

void PillowRotation::Update() {
    Transform* a = m_PointA.Get();
    Transform* b = m_PointB.Get();
    if (!a || !b) return;
    const Vector3 pa = a->GetPosition(), pb = b->GetPosition();
    const float ux = pb.x - pa.x, uy = pb.y - pa.y;
    const float len = std::sqrt(ux * ux + uy * uy);
    float angle = 0;
    if (len >= 1e-15f) angle = std::acos(std::clamp(-ux / len, -1.0f, 1.0f)) * Mathf::Rad2Deg;
    Transform* t = GetTransform();
    t->SetEulerAngles(Vector3{0, 0, -angle});
    t->SetPosition(Vector3{pb.x, pb.y, m_InitPosition.z});
    t->SetLocalPosition(t->GetLocalPosition() + m_Offset);
}

void Rotate::Reflect(Reflector<Rotate>& r) {
    r.Base<MonoBehaviour>();
    r.Field("m_Angle", &Rotate::m_Angle);
    r.Field("m_SpeedY", &Rotate::m_SpeedY);
    r.Field("m_SpeedX", &Rotate::m_SpeedX);
    r.Field("m_SpeedZ", &Rotate::m_SpeedZ);
}

void Rotate::Start() { m_Angle = GetTransform()->GetEulerAngles(); }

void Rotate::Update() {
    m_Angle += Vector3{m_SpeedX, m_SpeedY, m_SpeedZ} * Time::GetDeltaTime();
    GetTransform()->SetEulerAngles(m_Angle);
}

void RotatingElement::Reflect(Reflector<RotatingElement>& r) {
    r.Base<MonoBehaviour>();
    r.Field("m_Speed", &RotatingElement::m_Speed);
}

void RotatingElement::Update() { GetTransform()->Rotate(Vector3{0, 0, m_Speed * Time::GetDeltaTime()}); }

void ScaleByAngle::Reflect(Reflector<ScaleByAngle>& r) {
    r.Base<MonoBehaviour>();
    r.Field("m_Offset", &ScaleByAngle::m_Offset);
}

void ScaleByAngle::Start() { m_Offset = float(Random::Range(-20, 19)); }

void ScaleByAngle::Update() {
    Camera* cam = Camera::GetMain();
    if (!cam) return;
    const Vector3 facing = Quaternion::AngleAxis(m_Offset, Vector3::up()) * GetTransform()->GetForward();
    const float a = Vector3::Angle(cam->GetTransform()->GetForward(), facing);
    GetTransform()->SetLocalScale(Vector3{1, 1, 1} / std::clamp(a * 0.5f, 1.0f, 180.0f));
}

void ScaleTarget::Reflect(Reflector<ScaleTarget>& r) {
    r.Base<MonoBehaviour>();
    r.Field("m_Target", &ScaleTarget::m_Target);
    r.Field("m_Speed", &ScaleTarget::m_Speed);
}

void ScaleTarget::Update() {
    Transform* t = GetTransform();
    t->SetLocalScale(Vector3::MoveTowards(t->GetLocalScale(), Vector3{1, 1, 1} * m_Target, m_Speed * Time::GetDeltaTime()));
}

void FreezeLocalPos::Reflect(Reflector<FreezeLocalPos>& r) {
    r.Base<MonoBehaviour>();
    r.Field("m_inPos", &FreezeLocalPos::m_inPos);
}

void FreezeLocalPos::Start() { m_inPos = GetTransform()->GetLocalPosition(); }

void FreezeLocalPos::LateUpdate() { GetTransform()->SetLocalPosition(m_inPos); }

void LookAt::Reflect(Reflector<LookAt>& r) {
    r.Base<MonoBehaviour>();
    r.Field("m_Target", &LookAt::m_Target);
}

void LookAt::Update() {
    if (Transform* target = m_Target.Get()) GetTransform()->LookAt(target);
}

void AnimatorRandomSpeed::Reflect(Reflector<AnimatorRandomSpeed>& r) { r.Base<MonoBehaviour>(); }

void AnimatorRandomSpeed::Start() {
    if (Animator* a = GetComponent<Animator>()) a->SetSpeed(Random::Range(0.7f, 1.3f));
}

// ---- diagnostic aids ----

void TmpTest::Reflect(Reflector<TmpTest>& r) {
    r.Base<MonoBehaviour>();
    r.Field("Tmp", &TmpTest::Tmp);
    r.Field("From", &TmpTest::From);
    r.Field("to", &TmpTest::to);
}

void TmpTest::Start() { StartCoroutine(Next()); }

Sequence TmpTest::Next() {
    co_await WaitForSeconds{1};
    if (TextMesh* t = Tmp.Get())
        t->SetText(t->GetText() + " <size=400><sprite=\"MT_SpriteSheet_0" + std::to_string(From) + "\" index=0>");
    ++From;
    if (to >= From) StartCoroutine(Next());
}

void Test::Reflect(Reflector<Test>& r) { r.Base<MonoBehaviour>(); }

void Test::Start() {
    (void)TypeA(TypeB(1, 0));
    std::vector<TypeB> values;
    for (int i = 1; i <= 5; ++i) values.emplace_back(i, 0);
    std::vector<TypeA> converted;
    converted.reserve(values.size());
    std::transform(values.begin(), values.end(), std::back_inserter(converted), [](const TypeB& b) { return TypeA(b); });
    for (const TypeA& a : converted) Debug::Log(std::to_string(a.m_A) + " " + std::to_string(a.m_B));
}

void NewBehaviourScript::Reflect(Reflector<NewBehaviourScript>& r) { r.Base<MonoBehaviour>(); }

std::string NewBehaviourScript::CaptureName() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H.%M.%S", &local);
    std::string name = std::string("Capture") + stamp + ".png";
    // The date text is our own, but a file name never carries a separator or a control character.
    for (char& c : name)
        if (c == '/' || c == '\\' || c == ':' || static_cast<unsigned char>(c) < 0x20) c = '-';
    return name;
}

void NewBehaviourScript::Update() {
    if (!Input::GetKeyDown(KeyCode::Space) || !ScreenCapture::HasWriter()) return;
    ScreenCapture::CaptureScreenshot(Application::GetPersistentDataPath() + "/" + CaptureName(), 6);
}
