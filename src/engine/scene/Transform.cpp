/*
 * Computes world placement on demand by walking the parent chain, storing only local values. World
 * setters convert back through the parent, and Touch stamps a new version on each move. SetParent
 * also updates both child lists and activates or deactivates the object.
 */
#include "engine/scene/Transform.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

#include <algorithm>

Vector3 Transform::position() const {
    Vector3 p = localPos;
    for (const Transform* t = parentT; t != nullptr; t = t->parentT) {
        // Scale, then rotate, then move: local (1,0,0) under an unrotated parent at (5,0,0) with
        // scale 2 gives (7,0,0).
        p = t->localRot * Vector3::Scale(t->localScl, p) + t->localPos;
    }
    return p;
}

Quaternion Transform::rotation() const {
    Quaternion q = localRot;
    for (const Transform* t = parentT; t != nullptr; t = t->parentT) {
        q = t->localRot * q;
    }
    return q;
}

// Multiplies scales per axis and ignores rotation, so it is inexact under rotated parents with
// uneven scale.
Vector3 Transform::lossyScale() const {
    Vector3 s = localScl;
    for (const Transform* t = parentT; t != nullptr; t = t->parentT) {
        s = Vector3::Scale(s, t->localScl);
    }
    return s;
}

Vector3 Transform::TransformPoint(const Vector3& local) const {
    Vector3 p = local;
    for (const Transform* t = this; t != nullptr; t = t->parentT) {
        p = t->localRot * Vector3::Scale(t->localScl, p) + t->localPos;
    }
    return p;
}

Vector3 Transform::InverseTransformPoint(const Vector3& world) const {
    // Undoes the outermost ancestor first, the reverse of TransformPoint. A zero scale axis yields
    // 0 instead of dividing by zero.
    Vector3 p = parentT ? parentT->InverseTransformPoint(world) : world;
    p = localRot.Inverse() * (p - localPos);
    auto inv = [](float s) { return s != 0.0f ? 1.0f / s : 0.0f; };
    return {p.x * inv(localScl.x), p.y * inv(localScl.y), p.z * inv(localScl.z)};
}

void Transform::SetPosition(const Vector3& p) {
    localPos = parentT ? parentT->InverseTransformPoint(p) : p;
    Touch();
}

void Transform::SetRotation(const Quaternion& q) {
    // Normalized so that rounding in the product does not build up.
    localRot = parentT ? (parentT->rotation().Inverse() * q).Normalized() : q;
    Touch();
}

void Transform::SetParent(Transform* newParent, bool keepWorld) {
    if (newParent == parentT || newParent == this) {
        return;
    }
    for (const Transform* t = newParent; t != nullptr; t = t->parentT) {
        if (t == this) {
            return;  // a parent cannot become its own child
        }
    }
    // Read before relinking, while the old chain still defines them.
    const Vector3 worldPos = position();
    const Quaternion worldRot = rotation();
    const Vector3 worldScale = lossyScale();
    if (parentT != nullptr) {
        // Touch follows parentT, so it runs once for the old ancestors and again below for the new
        // ones.
        Touch();  // for the parent it leaves
        auto& siblings = parentT->childList;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    }
    parentT = newParent;
    Touch();
    if (parentT != nullptr) {
        parentT->childList.push_back(this);
    }
    if (keepWorld) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        const Vector3 ps = parentT ? parentT->lossyScale() : Vector3::one();
        // A parent scale of 0 cannot be divided out, so the world value is used as it is.
        auto div = [](float a, float b) { return b != 0.0f ? a / b : a; };
        localScl = {div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z)};
    }
    GameObject& g = gameObject();
    // Compared with the refreshed flag so that handlers run only when the move really changed it.
    const bool was = g.hierarchyActive;
    g.RefreshHierarchyActive();
    Scene& s = g.scene();
    if (s.isStarted && s.activationHold == 0) {
        if (!was && g.hierarchyActive) {
            s.Activate(g);
        } else if (was && !g.hierarchyActive) {
            s.Deactivate(g);
        }
    }
}

// Roots report 0, whatever their order in the scene.
int Transform::GetSiblingIndex() const {
    if (parentT == nullptr) {
        return 0;
    }
    const auto& s = parentT->childList;
    return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

// Looks at direct children only, inactive ones included.
Transform* Transform::Find(const std::string& childName) const {
    for (Transform* c : childList) {
        if (c->gameObject().name == childName) {
            return c;
        }
    }
    return nullptr;
}

Transform& Transform::root() {
    Transform* t = this;
    while (t->parentT != nullptr) {
        t = t->parentT;
    }
    return *t;
}
