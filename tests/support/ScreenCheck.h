#pragma once

#include <functional>

namespace brimblet::test {

/// Expects of the active widgets that every text fits its place and has all its glyphs, and that every button
/// outside a scroll view is on the screen and large enough for a finger.
void ExpectScreenIsSound();

/// At each of the three screen shapes, calls `open`, which loads a scene afresh and opens what is to be
/// looked at, and then checks the screen in all languages.
void ExpectScreenIsSoundEverywhere(const std::function<void()>& open);

}  // namespace brimblet::test
