#pragma once

#include <optional>
#include <vector>

namespace brimblet {

/// One line of a table of chances.
template <class T>
struct KeyProb {
    T key;
    float prob = 0.0f;

    /// Turns the weights, in place, into running shares that end at 1.
    static std::vector<KeyProb>& ConvertToAdditiveProbList(std::vector<KeyProb>& probList) {
        float total = 0.0f;
        for (KeyProb& entry : probList) entry.prob = total += entry.prob;
        for (KeyProb& entry : probList) entry.prob /= total;
        return probList;
    }

    /// The key of the first entry whose running share exceeds `val`.
    static std::optional<T> FetchKeyByProb(const std::vector<KeyProb>& table, float val) {
        for (const KeyProb& entry : table) {
            if (entry.prob > val) return entry.key;
        }
        return std::nullopt;
    }
};

}  // namespace brimblet
