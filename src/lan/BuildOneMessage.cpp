/*
 * Sends the layout of one level block and checks it on arrival. Write and Read both go through
 * Fields, so they cannot disagree on the order. Read then requires IsSound, which tests the
 * block's place, the lengths of the arrays, the type numbers and the ranges.
 */
#include "lan/BuildOneMessage.h"

#include <algorithm>
#include <tuple>

#include "lan/RaceLimits.h"

namespace brimblet {
namespace {

/// A block's map has no more cells.
constexpr std::size_t kMaxObjectsOfAKind = 12 * 32;
constexpr float kMaxExtent = 64.0f;
/// Physics cannot make a shape of anything much thinner.
constexpr float kMinScale = 0.05f;
constexpr float kMaxDelay = 60.0f;
constexpr float kFullTurn = 360.0f;

/// In wire order.
template <class Message>
auto Fields(Message& m) {
    // The tie holds references, so Read fills the message itself through it. Changing the order or
    // adding a field changes the wire format for both ends.
    return std::tie(m.buildLevel, m.shownLevel, m.currentHeight, m.movementType, m.movementLocalPosition,
                    m.movementEndPoint, m.movementIsVertical, m.rigidLocalPosition, m.rigidLocalScale,
                    m.nailLocalPosition, m.nailLocalAngle, m.nailStartDelay, m.gunType, m.gunLocalPosition,
                    m.gunLocalAngle, m.gunStartDelay, m.pushLocalPosition, m.pushStartDelay,
                    m.superStarLocalPosition);
}

// Entry i of every array in a kind describes the same object, so the lengths must match; the limit
// on the first then binds the others too.
template <class First, class... Others>
bool OneKind(const First& first, const Others&... others) {
    return first.size() <= kMaxObjectsOfAKind && ((others.size() == first.size()) && ...);
}

template <class T>
bool Within(T value, T min, T max) {
    // Both ends are allowed. A NaN fails the comparisons and is therefore refused.
    return value >= min && value <= max;
}

bool Within(Vec3 value, float min, float max) {
    return Within(value.x, min, max) && Within(value.y, min, max) && Within(value.z, min, max);
}

// Empty arrays pass. For plain numbers the bounds must have the element's exact type, as Within
// deduces one T from all three arguments.
template <class Bound, class... Arrays>
bool AllWithin(Bound min, Bound max, const Arrays&... arrays) {
    const auto within = [min, max](auto value) { return Within(value, min, max); };
    return (std::all_of(arrays.begin(), arrays.end(), within) && ...);
}

}  // namespace

void BuildOneMessage::Write(NetWriter& writer) const {
    std::apply([&writer](const auto&... fields) { writer.WriteAll(fields...); }, Fields(*this));
}

void BuildOneMessage::Read(NetReader& reader) {
    std::apply([&reader](auto&... fields) { reader.ReadAll(fields...); }, Fields(*this));
    reader.Require(IsSound());
}

bool BuildOneMessage::IsSound() const {
    // The heights are compared exactly, so a sender has to take its own from BlockBottom as well.
    const bool inPlace = race::IsLevel(buildLevel) && currentHeight == race::BlockBottom(buildLevel);
    const bool sizesAgree =
        OneKind(movementType, movementLocalPosition, movementEndPoint, movementIsVertical) &&
        OneKind(rigidLocalPosition, rigidLocalScale) &&
        OneKind(nailLocalPosition, nailLocalAngle, nailStartDelay) &&
        OneKind(gunType, gunLocalPosition, gunLocalAngle, gunStartDelay) &&
        OneKind(pushLocalPosition, pushStartDelay) && superStarLocalPosition.size() <= 1;
    const bool typesExist =
        AllWithin(0, kMovementTypes - 1, movementType) && AllWithin(0, kGunTypes - 1, gunType);
    // Vectors are tested on each axis: a rigid scale of (1, 0.04, 1) fails on y alone, and so does
    // the whole message.
    return inPlace && sizesAgree && typesExist &&
           AllWithin(-kMaxExtent, kMaxExtent, movementLocalPosition, movementEndPoint, rigidLocalPosition,
                     nailLocalPosition, gunLocalPosition, pushLocalPosition) &&
           AllWithin(kMinScale, kMaxExtent, rigidLocalScale) &&
           AllWithin(-kFullTurn, kFullTurn, nailLocalAngle, gunLocalAngle) &&
           AllWithin(0.0f, kMaxDelay, nailStartDelay, gunStartDelay, pushStartDelay);
}

}  // namespace brimblet
