#pragma once

#include <string>
#include <utility>

#include "utility/QyvBehaviour.h"

namespace brimblet {

/// Keeps its object's text at one key of the localisation sheet.
class LocalLabel final : public QyvBehaviour {
public:
    explicit LocalLabel(std::string key) : mKey(std::move(key)) {}

private:
    void OnWake() override;
    void Refresh();

    std::string mKey;
};

}  // namespace brimblet
