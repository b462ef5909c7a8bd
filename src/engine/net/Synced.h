#pragma once

#include <utility>

#include "engine/net/NetBehaviour.h"

namespace engine {

/// What a behaviour knows of its synchronised fields. They travel in the order of their declaration.
class SyncedField {
public:
    SyncedField(const SyncedField&) = delete;
    SyncedField& operator=(const SyncedField&) = delete;
    virtual ~SyncedField() = default;

    std::uint32_t Bit() const { return mBit; }

    virtual void Write(NetWriter& writer) const = 0;
    /// Reads a value and checks it without taking it.
    virtual void Check(NetReader& reader) const = 0;
    virtual void Take(NetReader& reader) = 0;

protected:
    explicit SyncedField(NetBehaviour& owner) : mOwner(owner), mBit(1U << owner.mFields.size()) {
        owner.mFields.push_back(this);
    }

    void MarkChanged() { mOwner.mChanged |= mBit; }

private:
    NetBehaviour& mOwner;
    std::uint32_t mBit;
};

/// A field that the host writes and every client follows.
template <class T>
class Synced final : public SyncedField {
public:
    /// `accepts` says which values a client takes; null means any.
    explicit Synced(NetBehaviour& owner, bool (*accepts)(const T&) = nullptr)
        : SyncedField(owner), mAccepts(accepts) {}

    const T& Get() const { return mValue; }
    void Set(T value) {
        if (value == mValue) return;
        mValue = std::move(value);
        MarkChanged();
    }

private:
    void Write(NetWriter& writer) const override { writer.Write(mValue); }
    void Check(NetReader& reader) const override {
        const T value = reader.Next<T>();
        reader.Require(mAccepts == nullptr || mAccepts(value));
    }
    void Take(NetReader& reader) override { reader.Read(mValue); }

    T mValue{};
    bool (*mAccepts)(const T&);
};

}  // namespace engine
