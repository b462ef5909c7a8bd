/*
 * Checks that network values have one exact byte form and that poses received from the network
 * play back evenly. ExpectCoding tests both directions against the same literal bytes, so a
 * matching mistake in writer and reader cannot hide. Decodes judges malformed input through the
 * reader's own state. The pose tests call Advance once per simulated frame, whether or not a pose
 * arrived in it.
 */
#include <gtest/gtest.h>

#include "engine/net/NetText.h"
#include "engine/net/PoseTrack.h"

namespace engine {
namespace {

template <class T>
void ExpectCoding(const T& value, const Bytes& bytes) {
    NetWriter writer;
    writer.Write(value);
    EXPECT_EQ(writer.Body(), bytes);
    NetReader reader(bytes);
    EXPECT_EQ(reader.Next<T>(), value);
    EXPECT_TRUE(reader.Complete());
}

// The value read is dropped, because a refused read still returns one. Complete() turns false both
// on a fault and on bytes left over.
template <class T>
bool Decodes(const Bytes& bytes) {
    NetReader reader(bytes);
    reader.Next<T>();
    return reader.Complete();
}

TEST(Wire, PackedIntegersChangeSizeAtEachBoundary) {
    // Two-byte forms hold value - 240: 1000 leaves 760 = 2 * 256 + 248, hence 0xF1 + 2 and 0xF8.
    // After 0xF9 come two bytes of value - 2288, high byte first. From 0xFA on the value itself
    // follows, low byte first, and -1 travels as its unsigned 32 bits.
    const std::pair<int, Bytes> cases[] = {{240, {0xF0}},
                                           {241, {0xF1, 0x01}},
                                           {1000, {0xF3, 0xF8}},
                                           {2287, {0xF8, 0xFF}},
                                           {2288, {0xF9, 0, 0}},
                                           {2289, {0xF9, 0, 1}},
                                           {67823, {0xF9, 0xFF, 0xFF}},
                                           {67824, {0xFA, 0xF0, 0x08, 0x01}},
                                           {16777215, {0xFA, 0xFF, 0xFF, 0xFF}},
                                           {16777216, {0xFB, 0, 0, 0, 1}},
                                           {-1, {0xFB, 0xFF, 0xFF, 0xFF, 0xFF}}};
    for (const auto& [value, bytes] : cases) ExpectCoding(value, bytes);
    EXPECT_EQ(NetReader(Bytes{0xFF, 7, 0, 0, 0}).Next<int>(), 7);
}

TEST(Wire, OtherValuesAreLittleEndianWithCountsInFront) {
    ExpectCoding(Vec3(0, 22, 0), {0, 0, 0, 0, 0, 0, 0xB0, 0x41, 0, 0, 0, 0});
    ExpectCoding(std::string(), {0, 0});
    // The count is in bytes, not characters: "é" takes two, so with '*' it is 3. A vector counts
    // its elements instead.
    ExpectCoding(std::string("é*"), {3, 0, 0xC3, 0xA9, '*'});
    ExpectCoding(std::vector<bool>{true, false}, {2, 0, 1, 0});
    ExpectCoding(std::vector<int>{1, 241}, {2, 0, 1, 0xF1, 1});
}

TEST(Wire, MalformedValuesAreRefusedAndTheFaultSticks) {
    EXPECT_FALSE(Decodes<int>({0xFA, 1}));
    EXPECT_FALSE(Decodes<int>({1, 1}));
    EXPECT_FALSE(Decodes<bool>({2}));
    EXPECT_FALSE(Decodes<float>({0, 0, 0xC0, 0x7F}));
    // The middle float is 2 to the power 127, which is finite but still refused.
    EXPECT_FALSE(Decodes<Vec3>({0, 0, 0, 0, 0, 0, 0, 0x7F, 0, 0, 0, 0}));
    EXPECT_FALSE(Decodes<std::string>({2, 0, 0xC0, 0x80}));
    EXPECT_FALSE(Decodes<std::vector<int>>({0xFF, 0xFF, 1}));
    EXPECT_FALSE(DecodeFrame(Bytes{0, 0, 2}));
    EXPECT_FALSE(DecodeFrame(Bytes{0, 0, 2, 0, 9}));

    const Bytes bytes{2, 5};
    NetReader reader(bytes);
    reader.Next<bool>();
    // The 5 would be a valid int by itself; it reads as 0 because the bool before it, a 2, was
    // refused.
    EXPECT_EQ(reader.Next<int>(), 0);
}

TEST(Wire, WhatIsTooLongGivesNoFrame) {
    const std::string longest(32767, 'a');
    EXPECT_FALSE(EncodeFrame(FrameKind::Command, longest).empty());
    EXPECT_TRUE(EncodeFrame(FrameKind::Command, longest + 'a').empty());
    // Each string passes alone, but two of them with their two-byte counts make 65538 bytes, more
    // than 16 bits can count.
    EXPECT_TRUE(EncodeFrame(FrameKind::Command, longest, longest).empty());
}

TEST(NetText, CountsCharactersAndKeepsSurrogatePairsWhole) {
    // The line break and the invalid byte are dropped before counting, and the four-byte emoji
    // counts as one of the three characters.
    EXPECT_EQ(OneShortLine("é\n\xFF😀bc", 3), "é😀b");
    EXPECT_EQ(ToUtf16Le("a😀"), (Bytes{'a', 0, 0x3D, 0xD8, 0x00, 0xDE}));
    EXPECT_EQ(FromUtf16Le(ToUtf16Le("a😀")), "a😀");
    EXPECT_FALSE(FromUtf16Le(Bytes{'a', 0, 0x3D, 0xD8}));
}

TEST(PoseTrack, MovesEvenlyThoughPosesAreLost) {
    constexpr float kSpeed = 0.1f;
    PoseTrack track;
    float last = 0.0f;
    for (std::uint32_t frame = 0; frame < 300; ++frame) {
        const auto time = static_cast<float>(frame);
        // Poses come on even frames, and every seventh of them is lost: 4 is followed by 8, so the
        // track must bridge four frames.
        if (frame % 2 == 0 && frame % 14 != 6) track.Add({frame, {time * kSpeed, 0, 0}, time * 7});
        const Pose pose = track.Advance().value();
        if (frame > 20) {
            EXPECT_NEAR(pose.position.x - last, kSpeed, kSpeed * 0.15f) << frame;
            // Position divided by speed gives the moment being shown, so the angle must belong to
            // that same moment. The remainder ignores whole turns.
            EXPECT_NEAR(std::remainder(pose.angle - pose.position.x / kSpeed * 7, 360.0f), 0.0f, 0.1f);
        }
        last = pose.position.x;
    }
    EXPECT_NEAR(last, 299 * kSpeed, 10 * kSpeed);
}

TEST(PoseTrack, JumpsThroughAPortalAndIgnoresStalePoses) {
    PoseTrack track;
    track.Add({10, {0, 0, 0}});
    track.Add({12, {0, 25, 0}});
    // Frame 11 arrives after frame 12, so its height of 7 must never show.
    track.Add({11, {0, 7, 0}});
    for (int frame = 0; frame < 30; ++frame) {
        const float y = track.Advance()->position.y;
        EXPECT_TRUE(y == 0.0f || y == 25.0f) << y;
    }
    EXPECT_EQ(track.Advance()->position.y, 25.0f);
}

}  // namespace
}  // namespace engine
