/*
 * Looks a paint's colours up at the moment of drawing, mixes them and applies the alpha last.
 */
#include "engine/render/Paint.h"

namespace engine {

Color Paint::Source::Resolve(const Material& own) const {
    return fixed ? color : (material ? *material : own).GetColor(name);
}

Paint Paint::Mixed(const Paint& other, float share) const {
    Paint mixed = *this;
    // Takes just the first source of `other`, without its mix or alpha; a repeated call replaces
    // the earlier mix.
    mixed.mSecond = other.mFirst;
    mixed.mShare = share;
    return mixed;
}

Paint Paint::Faded(float alpha) const {
    Paint faded = *this;
    // Fades add up: 0.5 twice leaves 0.25.
    faded.mAlpha *= alpha;
    return faded;
}

Color Paint::Resolve(const Material& own) const {
    Color color = mFirst.Resolve(own);
    if (mShare != 0.0f) color = Mix(color, mSecond.Resolve(own), mShare);
    color.a *= mAlpha;
    return color;
}

}  // namespace engine
