#pragma once

#include <string>
#include <string_view>

#include "utility/QyvBehaviour.h"

namespace brimblet {

/// Steps through the interface languages and names the current one in its own script.
class LanguageButton final : public QyvBehaviour {
public:
    Handle<Text> languageText;

    void Click();
    /// The stored language's name for itself; `language` if it has none.
    static std::string GetLanguageNameInThereOwn(std::string_view language);

private:
    void OnStart() override { ShowName(); }
    void ShowName();
};

}  // namespace brimblet
