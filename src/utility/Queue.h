#pragma once

#include <deque>
#include <functional>
#include <stdexcept>
#include <utility>

namespace brimblet {

/// A bounded list, newest first.
template <class T>
class Queue {
public:
    /// Gets the oldest element just before a new one pushes it out.
    std::function<void(const T&)> onDropObjectByDefault;

    explicit Queue(int length) : mMaxLength(length) {}

    void AddToFirst(T t) {
        if (!mItems.empty() && CurntLength() >= mMaxLength) {
            if (onDropObjectByDefault) onDropObjectByDefault(mItems.back());
            RemoveAtEnd();
        }
        mItems.push_front(std::move(t));
    }

    /// Throws `std::out_of_range` on an empty queue.
    void RemoveAtEnd() {
        if (mItems.empty()) throw std::out_of_range("the queue is empty");
        mItems.pop_back();
    }

    int MaxLength() const { return mMaxLength; }
    int CurntLength() const { return static_cast<int>(mItems.size()); }
    const std::deque<T>& Items() const { return mItems; }

private:
    std::deque<T> mItems;
    int mMaxLength;
};

}  // namespace brimblet
