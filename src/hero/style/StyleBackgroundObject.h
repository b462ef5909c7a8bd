#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "utility/ComponentsPackage.h"
#include "utility/QyvBehaviour.h"

namespace brimblet {

/// Shows the backdrops that four of the styles have. They are its object's children.
class StyleBackgroundObject : public QyvBehaviour {
public:
    struct Entry {
        /// The style's material set.
        int set;
        std::string_view child;
        bool followsHero;
    };
    static constexpr std::array<Entry, 4> kBackdrops{
        {{8, "mosaic", true}, {9, "zebra", true}, {10, "space", false}, {13, "matrix", false}}};

    static inline Handle<StyleBackgroundObject> singleton;

    /// Shows the backdrop of that material set, if it has one, and no other.
    void Show(int index);
    void Hide();

private:
    void OnWake() override;
    void OnFrame() override;

    std::unique_ptr<ComponentsPackage> cp;
    /// The backdrop shown last.
    std::string_view s;
};

}  // namespace brimblet
