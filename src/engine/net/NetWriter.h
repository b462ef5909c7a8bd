#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/net/Wire.h"

namespace engine {

/// Encodes values, low byte first. A value that cannot be encoded spoils the whole frame.
class NetWriter {
public:
    /// Unpacked, in `size` bytes.
    void WriteFixed(std::uint32_t value, int size);

    /// Both kinds of integer are packed into one to five bytes.
    void Write(std::uint32_t value);
    void Write(int value) { Write(static_cast<std::uint32_t>(value)); }
    void Write(NetId id) { Write(static_cast<std::uint32_t>(id)); }
    void Write(bool value) { WriteFixed(value ? 1 : 0, 1); }
    void Write(float value);
    void Write(Vec3 value);
    void Write(const std::string& text);
    /// It would be taken for a bool.
    void Write(const char*) = delete;

    template <class T>
    void Write(const std::vector<T>& array) {
        WriteCount(array.size(), wire::kMaxArraySize);
        for (const T& element : array) Write(element);
    }

    template <class Message>
    requires requires(const Message& message, NetWriter& writer) { message.Write(writer); }
    void Write(const Message& message) { message.Write(*this); }

    template <class... Values>
    void WriteAll(const Values&... values) {
        (Write(values), ...);
    }

    const Bytes& Body() const { return mBody; }
    /// What was written, behind a frame's header; empty if it is spoilt or too long.
    Bytes ToFrame(FrameKind kind) const;

private:
    void WriteCount(std::size_t count, std::size_t limit);

    Bytes mBody;
    bool mSpoilt = false;
};

/// A whole frame; empty, and so never sent, if a value cannot be encoded.
template <class... Values>
Bytes EncodeFrame(FrameKind kind, const Values&... values) {
    NetWriter writer;
    writer.WriteAll(values...);
    return writer.ToFrame(kind);
}

}  // namespace engine
