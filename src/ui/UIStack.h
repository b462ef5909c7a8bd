#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Callback.h"
#include "utility/QyvBehaviour.h"

namespace brimblet {

/// The back key, Escape or Z: it closes the panel opened last or, with none open, does what the scene asks.
/// It stands on a root object of its own. The first one outlives its scene; each later one empties it.
class UIStack final : public QyvBehaviour {
public:
    static inline Handle<UIStack> Ins;

    /// A panel pushes the action that closes it as it opens.
    void Push(Callback<> act) { stack.push_back(std::move(act)); }
    /// Drops the top entry, if there is one, without running it: for a panel that has closed itself.
    void PurePop();
    /// What the back key is to run: the top entry, which is taken off, or else the scene's rule.
    Callback<> Pop();
    bool IsEmpty() const { return stack.empty(); }

private:
    static constexpr double kLongAgo = -10.0;

    void OnWake() override;
    void OnFrame() override;
    void AskAgain(const std::string& request);

    std::vector<Callback<>> stack;
    /// The unscaled time of the last first press.
    double timer = kLongAgo;
};

}  // namespace brimblet
