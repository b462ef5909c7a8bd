#pragma once

#include <optional>
#include <string>

#include "engine/core/Math.h"
#include "engine/net/Wire.h"

namespace engine {

/// Decodes what `NetWriter` encodes, from bytes that may be hostile. The first fault sticks and every later
/// read gives zero, so read everything, ask `Complete()` once, and only then use the values.
class NetReader {
public:
    explicit NetReader(ByteView bytes) : mRest(bytes) {}

    bool Ok() const { return mOk; }
    /// No fault, and nothing left over.
    bool Complete() const { return mOk && mRest.empty(); }
    /// Makes a rule of the caller's count as a fault of the data.
    void Require(bool rule) { mOk = mOk && rule; }

    void SkipRest() { mRest = {}; }
    std::uint32_t ReadFixed(int size);

    void Read(std::uint32_t& value);
    void Read(int& value) { value = static_cast<int>(Next<std::uint32_t>()); }
    void Read(NetId& id) { id = static_cast<NetId>(Next<std::uint32_t>()); }
    void Read(bool& value);
    /// Finite numbers only.
    void Read(float& value);
    /// No coordinate may be so large that sums and squares of it stop being finite.
    void Read(Vec3& value);
    /// Well-formed UTF-8 only.
    void Read(std::string& text);

    template <class T>
    void Read(std::vector<T>& array) {
        array.clear();
        for (auto left = ReadFixed(2); left > 0 && mOk; --left) array.push_back(Next<T>());
    }

    template <class Message>
    requires requires(Message& message, NetReader& reader) { message.Read(reader); }
    void Read(Message& message) { message.Read(*this); }

    template <class... Values>
    void ReadAll(Values&... values) {
        (Read(values), ...);
    }

    template <class T>
    T Next() {
        T value{};
        Read(value);
        return value;
    }

private:
    ByteView Take(std::size_t size);

    ByteView mRest;
    bool mOk = true;
};

struct Frame {
    FrameKind kind;
    NetReader body;
};

/// Empty unless `packet` is exactly one frame. The frame refers to the packet's bytes.
std::optional<Frame> DecodeFrame(ByteView packet);

}  // namespace engine
