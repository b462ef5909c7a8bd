/*
 * Serves requests from a ring of units that fills up as it turns. PoolRing::Request sizes the ring
 * once, has MakeUnit fill the current slot if it is null, passes the values to that unit and steps
 * on. PoolRings picks a ring by an index carried in the message and leaves the rest to that ring.
 */
#include "utility/PoolRing.h"

#include "utility/ComponentEx.h"

namespace brimblet {
namespace {

IPoolUnit* MakeUnit(SceneObject& pool, const Template& source) {
    constexpr Vec3 kOutOfSight{1000.0f, 1000.0f, 1000.0f};
    SceneObject& object = Spawn(source, {.position = kOutOfSight});
    object.SetParent(&pool);
    auto* unit = ComponentEx::GetInterface<IPoolUnit>(object);
    if (unit == nullptr) {
        Log::Error(R"(pool "{}": "{}" is no pool unit)", pool.Name(), source.name);
        object.Destroy();
        return nullptr;
    }
    // Runs once for each unit, before its first Leaping.
    unit->onCreate({});
    return unit;
}

}  // namespace

IPoolUnit* PoolRing::Request(SceneObject& pool, const Template& source, int size, PoolMessage values) {
    if (_mPoolUnitArray.empty()) {
        if (size < 1) {
            Log::Error(R"(pool "{}" has a size of {})", pool.Name(), size);
            return nullptr;
        }
        _mPoolUnitArray.resize(static_cast<std::size_t>(size));
    }
    // A reference, so that a new unit is stored in the ring itself.
    IPoolUnit*& unit = _mPoolUnitArray[sCurntArrayPos];
    if (unit == nullptr) unit = MakeUnit(pool, source);
    // The position has not moved yet, so the next request tries this slot again.
    if (unit == nullptr) return nullptr;
    unit->Leaping(values);
    // With a size of 5, the sixth request gets the first unit again.
    sCurntArrayPos = (sCurntArrayPos + 1) % _mPoolUnitArray.size();
    return unit;
}

IPoolUnit* PoolRings::Request(SceneObject& pool, const std::vector<Template>& sources, int size,
                              PoolMessage values, std::size_t typeSlot) {
    // A message too short to hold the slot gives -1, which the check below rejects.
    const int type = typeSlot < values.size() ? static_cast<int>(values[typeSlot]) : -1;
    if (type < 0 || type >= std::ssize(sources)) {
        Log::Error(R"(pool "{}" has no template {})", pool.Name(), type);
        return nullptr;
    }
    mRings.resize(sources.size());
    return mRings[type].Request(pool, sources[type], size, values);
}

}  // namespace brimblet
