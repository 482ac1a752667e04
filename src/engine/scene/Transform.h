#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

#include <cstdint>
#include <vector>

// Placement of a game object relative to its parent. Every game object has exactly one.
class Transform : public Component {
public:
    Vector3 localPosition() const { return localPos; }
    Quaternion localRotation() const { return localRot; }
    Vector3 localScale() const { return localScl; }
    void SetLocalPosition(const Vector3& p) {
        localPos = p;
        Touch();
    }
    void SetLocalRotation(const Quaternion& q) {
        localRot = q;
        Touch();
    }
    void SetLocalScale(const Vector3& s) {
        localScl = s;
        Touch();
    }
    void SetLocalEulerAngles(const Vector3& e) { SetLocalRotation(Quaternion::Euler(e)); }
    Vector3 localEulerAngles() const { return localRot.EulerAngles(); }

    Vector3 position() const;
    Quaternion rotation() const;
    Vector3 lossyScale() const;
    void SetPosition(const Vector3& p);
    void SetRotation(const Quaternion& q);
    Vector3 eulerAngles() const { return rotation().EulerAngles(); }
    void SetEulerAngles(const Vector3& e) { SetRotation(Quaternion::Euler(e)); }

    Vector3 right() const { return rotation() * Vector3::right(); }
    Vector3 up() const { return rotation() * Vector3::up(); }
    Vector3 forward() const { return rotation() * Vector3::forward(); }

    Vector3 TransformPoint(const Vector3& local) const;
    Vector3 InverseTransformPoint(const Vector3& world) const;
    Vector3 TransformDirection(const Vector3& local) const { return rotation() * local; }
    Vector3 InverseTransformDirection(const Vector3& world) const { return rotation().Inverse() * world; }

    void Translate(const Vector3& delta) { SetPosition(position() + delta); }
    void Rotate(const Vector3& eulerDegrees) { SetLocalRotation((localRot * Quaternion::Euler(eulerDegrees)).Normalized()); }

    Transform* parent() const { return parentT; }
    // keepWorld: the object stays where it is on screen; otherwise its local values are kept.
    void SetParent(Transform* newParent, bool keepWorld = true);
    int childCount() const { return static_cast<int>(childList.size()); }
    Transform& GetChild(int index) const { return *childList.at(static_cast<size_t>(index)); }
    const std::vector<Transform*>& children() const { return childList; }
    int GetSiblingIndex() const;
    Transform* Find(const std::string& childName) const;
    Transform& root();

    // Changes whenever this transform's own placement or its parent is set, to a number no
    // transform has had before; a world placement is unchanged while the versions up its chain
    // are. The physics world uses it to leave alone whatever did not move.
    std::uint64_t version() const { return changeVersion; }
    // The same for everything below: changes whenever any transform under this one changes, or a
    // child joins or leaves. A body's parts have not moved in it while this stays.
    std::uint64_t versionBelow() const { return belowVersion; }
    // The newest version handed out to any transform so far.
    static std::uint64_t LatestVersion() { return lastVersion; }

private:
    void Touch() {
        changeVersion = ++lastVersion;
        for (Transform* t = parentT; t != nullptr; t = t->parentT) {
            t->belowVersion = changeVersion;
        }
    }
    inline static std::uint64_t lastVersion = 0;  // main thread only, like the whole scene

    friend class GameObject;
    friend class Scene;

    Vector3 localPos{};
    Quaternion localRot{};
    Vector3 localScl{1.0f, 1.0f, 1.0f};
    Transform* parentT = nullptr;
    std::vector<Transform*> childList;
    std::uint64_t changeVersion = ++lastVersion;
    std::uint64_t belowVersion = 0;
};
