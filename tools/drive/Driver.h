#pragma once

#include <string_view>

#include <nlohmann/json.hpp>

namespace brimblet {
class Application;
}

namespace brimblet::drive {

using Json = nlohmann::ordered_json;

/// Carries out one command on a started application. Whatever goes wrong is in the answer.
Json Execute(Application& application, std::string_view line);

}  // namespace brimblet::drive
