/*
 * Decodes numbers, text and frame headers from a byte view, low byte first. Reads draw their bytes
 * through `Take`, which advances the view or records a fault. After a fault it gives empty views,
 * so later reads come out as zero or empty.
 */
#include "engine/net/NetReader.h"

#include <bit>

#include "engine/net/NetText.h"

namespace engine {
namespace {

constexpr float kMaxCoordinate = 1e7f;

}  // namespace

ByteView NetReader::Take(std::size_t size) {
    Require(size <= mRest.size());
    if (!mOk) return {};
    const ByteView taken = mRest.first(size);
    mRest = mRest.subspan(size);
    return taken;
}

std::uint32_t NetReader::ReadFixed(int size) {
    std::uint32_t value = 0;
    int shift = 0;
    for (const std::uint32_t byte : Take(static_cast<std::size_t>(size))) {
        // The bytes 0x34 0x12 give 0x1234; an empty view leaves 0.
        value |= byte << shift;
        shift += 8;
    }
    return value;
}

void NetReader::Read(std::uint32_t& value) {
    using namespace wire;
    const std::uint32_t first = ReadFixed(1);
    if (first <= kMaxInOneByte) {
        value = first;
    } else if (first < kTwoFollow) {
        value = kMaxInOneByte + ((first - kOneFollows) << 8) + ReadFixed(1);
    } else if (first == kTwoFollow) {
        // Read in a statement of its own, because C++ does not fix the order in which the operands
        // of `+` are evaluated.
        const std::uint32_t high = ReadFixed(1);
        value = kMaxInTwoBytes + 1 + (high << 8) + ReadFixed(1);
    } else {
        value = ReadFixed(first == kThreeFollow ? 3 : 4);
    }
    // A missing byte would otherwise leave the range's offset as the value.
    if (!mOk) value = 0;
}

void NetReader::Read(bool& value) {
    const std::uint32_t byte = ReadFixed(1);
    Require(byte <= 1);
    value = byte == 1;
}

void NetReader::Read(float& value) {
    value = std::bit_cast<float>(ReadFixed(4));
    Require(std::isfinite(value));
    if (!mOk) value = 0.0f;
}

void NetReader::Read(Vec3& value) {
    ReadAll(value.x, value.y, value.z);
    Require(std::max({std::abs(value.x), std::abs(value.y), std::abs(value.z)}) <= kMaxCoordinate);
    if (!mOk) value = Vec3(0.0f);
}

void NetReader::Read(std::string& text) {
    const ByteView bytes = Take(ReadFixed(2));
    text.assign(bytes.begin(), bytes.end());
    Require(text.size() <= wire::kMaxTextSize && IsUtf8(text));
    if (!mOk) text.clear();
}

std::optional<Frame> DecodeFrame(ByteView packet) {
    NetReader reader(packet);
    const std::size_t size = reader.ReadFixed(2);
    // Goes through 16 signed bits, so 0xFFFF becomes -1 and not 65535.
    const auto kind = static_cast<FrameKind>(static_cast<std::int16_t>(reader.ReadFixed(2)));
    if (packet.size() != wire::kHeaderSize + size) return std::nullopt;
    return Frame{kind, reader};
}

}  // namespace engine
