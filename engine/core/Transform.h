#pragma once

#include "engine/core/Component.h"
#include "engine/core/Matrix4x4.h"
#include "engine/core/Quaternion.h"
#include "engine/core/SiblingList.h"
#include "engine/core/Vector3.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

enum class Space { World, Self };

// Position, rotation and scale of a game object, local to its parent. World values are computed through the
// parent chain; any change bumps GetVersion() of this transform and its whole subtree.
class Transform : public Component {
public:
    static void Reflect(Reflector<Transform>&) {}

    Vector3 GetPosition() const;
    void SetPosition(Vector3 position);
    Vector3 GetLocalPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 position);
    Quaternion GetRotation() const;
    void SetRotation(Quaternion rotation);
    Quaternion GetLocalRotation() const { return localRotation_; }
    void SetLocalRotation(Quaternion rotation);
    // Euler angles in degrees, read back in [0, 360).
    Vector3 GetEulerAngles() const;
    void SetEulerAngles(Vector3 degrees);
    Vector3 GetLocalEulerAngles() const;
    void SetLocalEulerAngles(Vector3 degrees);
    Vector3 GetLocalScale() const { return localScale_; }
    void SetLocalScale(Vector3 scale);
    // Product of the scales up the chain (exact without rotated, non-uniform parents).
    Vector3 GetLossyScale() const;

    Transform* GetParent() const { return parent_; }
    Transform* GetRoot() const;
    // Reparents; null makes it a root of its scene. Parenting under itself or a descendant is refused with
    // an error log. With worldPositionStays the world position, rotation and scale are kept.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int GetChildCount() const { return int(children_.Size()); }
    // Null when out of range.
    Transform* GetChild(int index) const;
    // Descendant by slash path of names (byte-exact, inactive ones included); null when absent.
    Transform* Find(const std::string& path) const;
    bool IsChildOf(const Transform* parent) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling();
    void SetAsLastSibling();
    void DetachChildren();

    Vector3 TransformPoint(Vector3 point) const;
    Vector3 InverseTransformPoint(Vector3 point) const;
    // Rotation only.
    Vector3 TransformDirection(Vector3 direction) const;
    Vector3 InverseTransformDirection(Vector3 direction) const;
    // Rotation and scale, no translation.
    Vector3 TransformVector(Vector3 vector) const;
    Vector3 InverseTransformVector(Vector3 vector) const;
    Matrix4x4 GetLocalToWorldMatrix() const;
    Matrix4x4 GetWorldToLocalMatrix() const;

    void LookAt(Vector3 worldPosition, Vector3 worldUp = Vector3::up());
    void LookAt(const Transform* target, Vector3 worldUp = Vector3::up());
    void Rotate(Vector3 eulerDegrees, Space relativeTo = Space::Self);
    void Rotate(Vector3 axis, float angle, Space relativeTo = Space::Self);
    void Translate(Vector3 translation, Space relativeTo = Space::Self);

    Vector3 GetRight() const;
    Vector3 GetUp() const;
    Vector3 GetForward() const;
    void SetUp(Vector3 up);
    void SetRight(Vector3 right);

    // Changes whenever this transform or an ancestor moves, turns, scales or is reparented.
    uint64_t GetVersion() const { return version_; }
    // Bumps on every change of any transform, on reparenting and on object destruction.
    static uint64_t GetChangeCount();

protected:
    // Called after a change of this transform or an ancestor (RectTransform recomputes its rect).
    virtual void OnTransformChanged() {}

private:
    friend class GameObject;
    friend class Runtime;
    friend class detail::SiblingList;
    void Touch();
    static void BumpChangeCount();
    void CopyStateFrom(const Transform& other);  // local values only

    // The hierarchy first: walks over many objects read these beside the component's own flags.
    Transform* parent_ = nullptr;
    // The game object's handle, so a walk can queue children without reaching each child's game object.
    uint32_t objectSlot_ = 0;
    uint32_t objectGeneration_ = 0;
    detail::SiblingList children_;
    size_t siblingSlot_ = 0;  // position in the parent's children, or in the scene's roots
    Vector3 localPosition_{};
    Quaternion localRotation_{};
    Vector3 localScale_{1.0f, 1.0f, 1.0f};
    uint64_t version_ = 0;

    // World values, recomputed on first use after a change of this transform or an ancestor.
    struct WorldCache {
        Matrix4x4 localToWorld;
        Matrix4x4 worldToLocal;
        Quaternion rotation;
        Vector3 lossyScale;
        bool valid = false;
        bool inverseValid = false;
    };
    const WorldCache& World() const;
    const Matrix4x4& WorldToLocal() const;
    mutable WorldCache cache_;
};

}  // namespace engine

#include "engine/core/GameObject.h"
