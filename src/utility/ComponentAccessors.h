/*
 * Looks up an object's components on first use and keeps the results in the host. An accessor
 * passes its own field to Cached or CachedInChildren; the field's type decides which component is
 * searched for, and a filled field ends the search. The object comes from the host through Source,
 * so a host derives from this template with itself as the argument and offers Object(). A new
 * accessor needs a field of its own, of the type it returns.
 */
#pragma once

#include "engine/scene/SceneObject.h"
#include "utility/Engine.h"

namespace engine {
// Declarations are enough for pointers. The full type is needed only where an accessor is called,
// since the member bodies of a template are instantiated on use.
class Animator;
class Body;
class Body3D;
class BoxCollider;
class BoxCollider3D;
class Button;
class Camera;
class Canvas;
class CanvasScaler;
class CircleCollider;
class ConstantForce;
class ConstantForce3D;
class Image;
class LineRenderer;
class MeshFilter;
class MeshRenderer;
class ParticleRenderer;
class ParticleSystem;
class PolygonCollider;
class RectTransform;
class ScrollView;
class SoundSource;
class SphereCollider3D;
class SpriteRenderer;
class Text;
class TextOutline;
class TextShadow;
}  // namespace engine

namespace brimblet {

/// Cached access to the components of `Host::Object()`, shared by `QyvBehaviour` and `ComponentsPackage`.
/// An accessor is null while the component is missing, and searches again on the next call; once found,
/// the component is a field read. Include the header of the component that you ask for.
template <class Host>
class ComponentAccessors {
public:
    // Taken from the object on each call and returned by reference, so it has no field and no null
    // case.
    Transform& mTransform() const { return Source().GetTransform(); }

    // In the accessors' names the plain form is the 3D component and the suffix 2D marks the flat
    // one, while the engine's types mark the 3D side: mBoxCollider gives BoxCollider3D, and
    // mBoxCollider2D gives BoxCollider.
    engine::BoxCollider3D* mBoxCollider() const { return Cached(_mBoxCollider); }
    engine::Body3D* mRigidbody() const { return Cached(_mRigidbody); }
    engine::MeshFilter* mMeshFilter() const { return Cached(_mMeshFilter); }
    engine::MeshRenderer* mMeshRenderer() const { return Cached(_mMeshRenderer); }
    engine::ParticleSystem* mParticleSystem() const { return Cached(_mParticleSystem); }
    engine::ParticleRenderer* mParticleSystemRenderer() const { return Cached(_mParticleSystemRenderer); }
    engine::ConstantForce3D* mConstantForce() const { return Cached(_mConstantForce); }
    engine::ConstantForce* mConstantForce2D() const { return Cached(_mConstantForce2D); }
    engine::Body* mRigidbody2D() const { return Cached(_mRigidbody2D); }
    engine::BoxCollider* mBoxCollider2D() const { return Cached(_mBoxCollider2D); }
    // Has a field apart from that of mBoxCollider2D, because the two searches may end at different
    // colliders.
    engine::BoxCollider* mChildBoxCollider2D() const { return CachedInChildren(_mChildBoxCollider2D); }
    engine::CircleCollider* mCircleCollider2D() const { return Cached(_mCircleCollider2D); }
    engine::CircleCollider* mChildCircleCollider2D() const {
        return CachedInChildren(_mChildCircleCollider2D);
    }
    engine::Canvas* mCanvas() const { return Cached(_mCanvas); }
    engine::CanvasScaler* mCanvasScaler() const { return Cached(_mCanvasScaler); }
    // A caller that dereferences the result at once, as QuestUI::Slide does, depends on the
    // component being there.
    engine::RectTransform* mRectTransform() const { return Cached(_mRectTransform); }
    engine::Image* mImage() const { return Cached(_mImage); }
    engine::Text* mText() const { return Cached(_mText); }
    engine::Button* mButton() const { return Cached(_mButton); }
    engine::TextOutline* mOutline() const { return Cached(_mOutline); }
    engine::TextShadow* mShadow() const { return Cached(_mShadow); }
    engine::Animator* mAnimator() const { return Cached(_mAnimator); }
    engine::SoundSource* mAudioSource() const { return Cached(_mAudioSource); }
    engine::Camera* mCamera() const { return Cached(_mCamera); }
    engine::SpriteRenderer* mSpriteRenderer() const { return Cached(_mSpriteRenderer); }
    engine::LineRenderer* mLineRenderer() const { return Cached(_mLineRenderer); }
    engine::ScrollView* mScrollRect() const { return Cached(_mScrollRect); }
    engine::PolygonCollider* mPolygonCollider2D() const { return Cached(_mPolygonCollider2D); }

private:
    // The cast holds only because Host derives from this class with itself as the argument; with
    // another class there, using the result would be undefined behaviour.
    SceneObject& Source() const { return static_cast<const Host*>(this)->Object(); }

    // Once set, the raw pointer is not checked again, so the component has to live as long as the
    // host uses it.
    template <class T>
    T* Cached(T*& field) const {
        // A failed search leaves the field null, so a component added later is still found, at the
        // price of one search per call until then.
        if (field == nullptr) field = Source().template Get<T>();
        return field;
    }
    /// A child may go before its parent, so this one needs a handle.
    template <class T>
    T* CachedInChildren(Handle<T>& field) const {
        // A handle whose child is gone tests false, so the search starts again and may find
        // another child.
        if (!field) field = Source().template GetInChildren<T>();
        return field.Get();
    }

    // Mutable, because the accessors are const and still fill these fields. Null stands both for
    // not yet searched and for not found, which is why Cached treats the two alike.
    mutable engine::BoxCollider3D* _mBoxCollider = nullptr;
    mutable engine::Body3D* _mRigidbody = nullptr;
    mutable engine::MeshFilter* _mMeshFilter = nullptr;
    mutable engine::MeshRenderer* _mMeshRenderer = nullptr;
    mutable engine::ParticleSystem* _mParticleSystem = nullptr;
    mutable engine::ParticleRenderer* _mParticleSystemRenderer = nullptr;
    mutable engine::ConstantForce3D* _mConstantForce = nullptr;
    mutable engine::ConstantForce* _mConstantForce2D = nullptr;
    mutable engine::Body* _mRigidbody2D = nullptr;
    mutable engine::BoxCollider* _mBoxCollider2D = nullptr;
    mutable Handle<engine::BoxCollider> _mChildBoxCollider2D;
    mutable engine::CircleCollider* _mCircleCollider2D = nullptr;
    mutable Handle<engine::CircleCollider> _mChildCircleCollider2D;
    mutable engine::Canvas* _mCanvas = nullptr;
    mutable engine::CanvasScaler* _mCanvasScaler = nullptr;
    mutable engine::RectTransform* _mRectTransform = nullptr;
    mutable engine::Image* _mImage = nullptr;
    mutable engine::Text* _mText = nullptr;
    mutable engine::Button* _mButton = nullptr;
    mutable engine::TextOutline* _mOutline = nullptr;
    mutable engine::TextShadow* _mShadow = nullptr;
    mutable engine::Animator* _mAnimator = nullptr;
    mutable engine::SoundSource* _mAudioSource = nullptr;
    mutable engine::Camera* _mCamera = nullptr;
    mutable engine::SpriteRenderer* _mSpriteRenderer = nullptr;
    mutable engine::LineRenderer* _mLineRenderer = nullptr;
    mutable engine::ScrollView* _mScrollRect = nullptr;
    mutable engine::PolygonCollider* _mPolygonCollider2D = nullptr;
};

}  // namespace brimblet
