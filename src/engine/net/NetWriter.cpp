/*
 * Appends encoded values to a body, which ToFrame copies behind a header of body size and kind. A
 * count over its limit marks the writer for good, so callers check only for an empty frame at the
 * end.
 */
#include "engine/net/NetWriter.h"

#include <bit>

namespace engine {

void NetWriter::WriteFixed(std::uint32_t value, int size) {
    for (int i = 0; i < size; ++i) mBody.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

void NetWriter::Write(std::uint32_t value) {
    using namespace wire;
    if (value <= kMaxInOneByte) {
        WriteFixed(value, 1);
    } else if (value <= kMaxInTwoBytes) {
        // The first byte also carries the excess above 255: 500 leaves 260, written as 242, 4. At
        // most it reaches 248, just below kTwoFollow.
        const std::uint32_t excess = value - kMaxInOneByte;
        WriteFixed(kOneFollows + (excess >> 8), 1);
        WriteFixed(excess, 1);
    } else if (value <= kMaxInThreeBytes) {
        // The one place where the high byte comes first.
        const std::uint32_t excess = value - (kMaxInTwoBytes + 1);
        WriteFixed(kTwoFollow, 1);
        WriteFixed(excess >> 8, 1);
        WriteFixed(excess, 1);
    } else {
        const bool fitsInThree = value <= kMaxInFourBytes;
        WriteFixed(fitsInThree ? kThreeFollow : kFourFollow, 1);
        // The value itself follows here, not an excess: 70000 becomes 250, 112, 17, 1.
        WriteFixed(value, fitsInThree ? 3 : 4);
    }
}

void NetWriter::Write(float value) {
    WriteFixed(std::bit_cast<std::uint32_t>(value), 4);
}

void NetWriter::Write(Vec3 value) {
    WriteAll(value.x, value.y, value.z);
}

void NetWriter::Write(const std::string& text) {
    WriteCount(text.size(), wire::kMaxTextSize);
    mBody.insert(mBody.end(), text.begin(), text.end());
}

void NetWriter::WriteCount(std::size_t count, std::size_t limit) {
    mSpoilt = mSpoilt || count > limit;
    // An excessive count is cut to two bytes here, harmlessly, since ToFrame then discards the
    // body.
    WriteFixed(static_cast<std::uint32_t>(count), 2);
}

Bytes NetWriter::ToFrame(FrameKind kind) const {
    if (mSpoilt || mBody.size() > wire::kMaxBodySize) return {};
    NetWriter frame;
    frame.mBody.reserve(wire::kHeaderSize + mBody.size());
    frame.WriteFixed(static_cast<std::uint32_t>(mBody.size()), 2);
    frame.WriteFixed(static_cast<std::uint16_t>(kind), 2);
    frame.mBody.insert(frame.mBody.end(), mBody.begin(), mBody.end());
    // A member of a local is not moved implicitly, so without std::move the frame would be copied.
    return std::move(frame.mBody);
}

}  // namespace engine
