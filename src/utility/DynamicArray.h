#pragma once

#include <algorithm>
#include <numeric>
#include <optional>
#include <span>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/core/Random.h"

namespace brimblet {

/// A fixed number of slots that are filled and freed in any order.
template <class T>
class DynamicArray {
public:
    explicit DynamicArray(int length) : m_Array(length), m_EmptyIndex(length) { Clear(); }

    /// The slot that took `unit`, or -1 when all are full.
    int Add(T unit) {
        if (m_EmptyCount == 0) return -1;
        const int index = m_EmptyIndex[--m_EmptyCount];
        m_Array[index] = std::move(unit);
        return index;
    }

    /// Throws `std::invalid_argument` unless the slot is filled.
    void Remove(int index) {
        const auto firstUsed = m_EmptyIndex.begin() + m_EmptyCount;
        const auto entry = std::find(firstUsed, m_EmptyIndex.end(), index);
        if (entry == m_EmptyIndex.end()) throw std::invalid_argument("index");
        m_Array[index].reset();
        std::iter_swap(entry, firstUsed);
        ++m_EmptyCount;
    }

    std::optional<T> PopRandomUnit() {
        if (IsEmpty()) return std::nullopt;
        const int index = m_EmptyIndex[engine::Random::Int(m_EmptyCount, Length())];
        std::optional<T> unit = std::move(m_Array[index]);
        Remove(index);
        return unit;
    }

    void Clear() {
        for (auto& slot : m_Array) slot.reset();
        std::iota(m_EmptyIndex.begin(), m_EmptyIndex.end(), 0);
        m_EmptyCount = Length();
    }

    const std::optional<T>& Get(int index) const { return m_Array.at(index); }
    const std::optional<T>& operator[](int index) const { return Get(index); }

    int Length() const { return static_cast<int>(m_Array.size()); }
    int EmptyCount() const { return m_EmptyCount; }
    bool IsEmpty() const { return m_EmptyCount == Length(); }
    const std::vector<std::optional<T>>& Array() const { return m_Array; }
    /// Every slot's index: the `EmptyCount` free ones, then the filled ones.
    std::span<const int> EmptyIndex() const { return m_EmptyIndex; }
    std::span<const int> UsedIndex() const { return EmptyIndex().subspan(m_EmptyCount); }

private:
    std::vector<std::optional<T>> m_Array;
    std::vector<int> m_EmptyIndex;
    int m_EmptyCount = 0;
};

}  // namespace brimblet
