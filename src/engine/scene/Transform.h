#pragma once

#include <vector>

#include <glm/mat3x3.hpp>
#include <glm/mat4x4.hpp>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

/// Where an object is, relative to its parent. Angles are in degrees, turn about z, then x, then y, and
/// read back in [0, 360); a positive z angle is counter-clockwise on the screen.
class Transform final : public Component {
public:
    Vec3 LocalPosition() const { return mPosition; }
    Vec3 LocalAngles() const { return mAngles; }
    Vec3 LocalScale() const { return mScale; }
    Transform& SetLocalPosition(Vec3 position);
    Transform& SetLocalAngles(Vec3 angles);
    Transform& SetLocalScale(Vec3 scale);

    // In the world.
    Vec3 Position() const { return Vec3(LocalToWorld()[3]); }
    Vec3 Angles() const;
    /// The product of the scales up to the root; exact unless a scaled ancestor holds a turned child.
    Vec3 Scale() const;
    Transform& SetPosition(Vec3 position);
    Transform& SetAngles(Vec3 angles);
    /// Leaves an axis alone that an ancestor has scaled to nothing.
    Transform& SetScale(Vec3 scale);

    const glm::mat4& LocalToWorld() const {
        if (mStale) Recompute();
        return mWorld;
    }
    Vec3 PointToWorld(Vec3 local) const;
    /// An axis that is scaled to nothing gives 0.
    Vec3 PointToLocal(Vec3 world) const;

private:
    friend class Component;
    friend class SceneObject;

    const Transform* Parent() const;
    bool TurnsAboutZOnly() const;
    glm::mat3 Rotation() const;
    Transform& Write(Vec3& field, Vec3 value);
    void Recompute() const;
    void NoteMoved();
    void NoteRearranged();

    Vec3 mPosition{0.0f};
    Vec3 mAngles{0.0f};
    Vec3 mScale{1.0f};
    mutable bool mStale = true;
    mutable glm::mat4 mWorld{1.0f};
    std::vector<Component*> mWatchers;
};

}  // namespace engine
