/*
 * Checks the bytes of race messages without a network or a running game. Messages are encoded into
 * frames and either compared with fixed bytes or decoded again, so both the layout and the refusal
 * of impossible blocks are covered. The round trip helper turns a refusal into an empty optional.
 */
#include <gtest/gtest.h>

#include "lan/KickOutMessage.h"
#include "lan/RaceCalls.h"

namespace brimblet {
namespace {

/// One object of each kind, every value a different one.
BuildOneMessage FullBlock() {
    const auto at = [](float x) { return std::vector{Vec3(x, 1, 1)}; };
    return {2,     26,     22.0f, {8},   at(1), at(2),  {true}, at(3),  at(4), at(5),
            at(6), {2.0f}, {2},   at(7), at(8), {4.0f}, at(9),  {6.0f}, at(10)};
}

// Empty when the reader does not report the body complete after the read, which is how a refused
// block shows.
std::optional<BuildOneMessage> OverTheWire(const BuildOneMessage& block) {
    const Bytes frame = EncodeFrame(block.kKind, block);
    NetReader body = DecodeFrame(frame).value().body;
    const auto read = body.Next<BuildOneMessage>();
    return body.Complete() ? std::optional(read) : std::nullopt;
}

TEST(Messages, FramesAreTheAgreedBytes) {
    // Two bytes of body length, two of kind, then the body, low byte first: 0xEB 0x03 is 1003, and
    // the body is one byte.
    EXPECT_EQ(EncodeFrame(KickOutMessage::kKind, KickOutMessage{}), (Bytes{0x01, 0x00, 0xEB, 0x03, 0x01}));
    EXPECT_EQ(EncodeFrame(FrameKind::Command, calls::CmdGetScore.id, NetId{5}, 200),
              (Bytes{0x07, 0x00, 0x05, 0x00, 0xFB, 0xF4, 0xCF, 0xBB, 0x6D, 0x05, 0xC8}));
}

TEST(Messages, ABlockTravelsInTheOrderOfItsFields) {
    const BuildOneMessage b = FullBlock();
    // The right side spells out the kind and each field, so a reordered struct or a changed kind
    // fails here.
    EXPECT_EQ(EncodeFrame(b.kKind, b),
              EncodeFrame(FrameKind{1001}, 2, 26, 22.0f, b.movementType, b.movementLocalPosition,
                          b.movementEndPoint, b.movementIsVertical, b.rigidLocalPosition, b.rigidLocalScale,
                          b.nailLocalPosition, b.nailLocalAngle, b.nailStartDelay, b.gunType,
                          b.gunLocalPosition, b.gunLocalAngle, b.gunStartDelay, b.pushLocalPosition,
                          b.pushStartDelay, b.superStarLocalPosition));
    EXPECT_EQ(OverTheWire(b), b);
    EXPECT_TRUE(OverTheWire({.buildLevel = 1}));
}

TEST(Messages, ABlockThatCannotBeBuiltIsRefused) {
    // Each entry breaks one rule of a sound block. Level 0 comes with height -22 because that
    // still fits 22 units per level, 22 * (0 - 1), so only the level can be at fault. The 400
    // pushes keep both lists equally long for the same reason.
    void (*const spoilers[])(BuildOneMessage&) = {
        [](auto& b) { b.buildLevel = 0, b.currentHeight = -22; },
        [](auto& b) { b.currentHeight = 23; },
        [](auto& b) { b.movementType = {9}; },
        [](auto& b) { b.gunType = {-1}; },
        [](auto& b) { b.movementIsVertical.clear(); },
        [](auto& b) { b.rigidLocalScale.clear(); },
        [](auto& b) { b.nailStartDelay.clear(); },
        [](auto& b) { b.gunLocalAngle.clear(); },
        [](auto& b) { b.pushStartDelay.clear(); },
        [](auto& b) { b.superStarLocalPosition.resize(2); },
        [](auto& b) { b.rigidLocalScale[0].y = 0; },
        [](auto& b) { b.movementEndPoint[0].x = 1e6f; },
        [](auto& b) { b.gunStartDelay[0] = NAN; },
        [](auto& b) { b.pushLocalPosition.resize(400), b.pushStartDelay.resize(400); },
    };
    for (const auto& spoil : spoilers) {
        BuildOneMessage block = FullBlock();
        spoil(block);
        // The index comes from the element's address, so the loop must take `spoil` by reference.
        EXPECT_FALSE(OverTheWire(block)) << "case " << &spoil - spoilers;
    }
}

}  // namespace
}  // namespace brimblet
