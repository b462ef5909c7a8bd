#pragma once

#include <tuple>
#include <type_traits>

#include "engine/scene/SceneObject.h"
#include "utility/Engine.h"

/// Fills a record of component pointers by their types. The record lists them in `Fields()`, as a tie.
namespace brimblet::CompsUtility {

template <class Record>
void SetComps(Record& self, const SceneObject& host) {
    const auto fill = [&host]<class T>(T*& field) { field = host.Get<T>(); };
    std::apply([&fill](auto&... field) { (fill(field), ...); }, self.Fields());
}

template <class Record>
Record CreateComps(const SceneObject& host) {
    Record record;
    SetComps(record, host);
    return record;
}

}  // namespace brimblet::CompsUtility
