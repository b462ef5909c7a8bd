/*
 * Turns a quest's type number into a goal, a target and a price, counts game events towards it,
 * and converts it to and from saved text. An event method compares the goal derived from the type
 * with its own and, on a match, passes one to CountChange, which raises the count, drops the
 * cached text and may show a banner. QuestText rebuilds that text on demand from the shared table,
 * whose info fields stay empty until QuestDescriptionLib::OnLanguageChange fills them.
 */
#include "progress/Quest.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include <fmt/core.h>

#include "progress/Counting.h"
#include "progress/LocalText.h"
#include "ui/MessageCanvas.h"

namespace brimblet {
namespace {

/// What a quest counts, in the order of `LocalText::QuestDescription`.
enum Goal { kNothing = -1, kClimb, kDefeat, kClearFloor, kShare };

// Integer division groups three sizes under one goal: types 1 to 3 give 0 (kClimb), 4 to 6 give 1,
// 7 to 9 give 2, and 10 gives 3 (kShare). Type 0 needs its own case, because -1 / 3 rounds to 0
// and would read as kClimb.
Goal GoalOf(int type) {
    return type == 0 ? kNothing : static_cast<Goal>((type - 1) / QuestDescriptionLib::kSizes);
}

std::optional<int> ParseCount(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
    // The whole piece has to be a number: "12x" stops short of the end, while an empty piece or a
    // value too large for int sets an error.
    if (error != std::errc() || end != text.end() || value < 0) return std::nullopt;
    return value;
}

bool EqualsLowerCase(std::string_view text, std::string_view lower) {
    return std::equal(text.begin(), text.end(), lower.begin(), lower.end(),
                      [](unsigned char a, char b) { return std::tolower(a) == b; });
}

}  // namespace

std::array<QuestDescription, QuestDescriptionLib::kShareType + 1> QuestDescriptionLib::lib{{
    {"", "test", 100, 20},
    {"", "climb", 50, 5},
    {"", "climb", 100, 8},
    {"", "climb", 200, 10},
    {"", "defeat", 50, 10},
    {"", "defeat", 100, 15},
    {"", "defeat", 200, 20},
    {"", "clear", 50, 2},
    {"", "clear", 100, 3},
    {"", "clear", 200, 5},
    {"", "share", 400, 1},
}};

void QuestDescriptionLib::OnLanguageChange() {
    const auto& formats = LocalText::Ins().QuestDescription;
    for (int type = 1; type < kShareType; ++type) {
        lib[type].info = LocalText::Format(formats[GoalOf(type)], lib[type].targetCount);
    }
    lib[kShareType].info = formats[kShare];
}

std::optional<Quest> Quest::Parse(std::string_view text) {
    const auto first = text.find('.');
    const auto last = text.rfind('.');
    // Equal positions mean one dot or none. With more than two dots the middle piece still
    // contains a dot, and ParseCount refuses it.
    if (first == last) return std::nullopt;

    const auto type = ParseCount(text.substr(0, first));
    const auto count = ParseCount(text.substr(first + 1, last - first - 1));
    // Type 0 counts nothing and is never dealt, so a saved one could never be finished.
    if (!type || !count || *type == 0 || *type > QuestDescriptionLib::kShareType) return std::nullopt;

    Quest quest;
    quest.mType = *type;
    quest.mCurrentCount = *count;
    const auto flag = text.substr(last + 1);
    quest.mHasReceive = EqualsLowerCase(flag, "true");
    if (!quest.mHasReceive && !EqualsLowerCase(flag, "false")) return std::nullopt;
    return quest;
}

std::string Quest::ToString() const {
    return fmt::format("{}.{}.{}", mType, mCurrentCount, mHasReceive ? "True" : "False");
}

void Quest::Init(int type) {
    *this = Quest();
    mType = type;
}

const std::string& Quest::QuestText() const {
    if (GoalOf(mType) == kShare) return Description();
    if (_questTextCache.empty()) {
        _questTextCache =
            fmt::format("{}  <color={}>{}/{}</color>", Description(), IsComplate() ? "green" : "black",
                        std::min(mCurrentCount, TargetCount()), TargetCount());
    }
    return _questTextCache;
}

void Quest::CountChange(int value) {
    mCurrentCount = CountUp(mCurrentCount, value);
    _questTextCache.clear();
    // Equality, not >=, keeps counts beyond the target from announcing the quest again.
    if (mCurrentCount == TargetCount() && MessageCanvas::Ins) {
        MessageCanvas::Ins->ShowMessage(LocalText::Ins().QuestComplate);
    }
}

void Quest::OnComplateLevel() {
    if (GoalOf(mType) == kClimb) CountChange(1);
}

void Quest::OnKillMonster() {
    if (GoalOf(mType) == kDefeat) CountChange(1);
}

void Quest::OnKillAllMonsterOfLevel() {
    if (GoalOf(mType) == kClearFloor) CountChange(1);
}

void Quest::OnShare() {
    if (GoalOf(mType) == kShare) CountChange(1);
}

}  // namespace brimblet
