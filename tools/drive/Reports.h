#pragma once

#include <string_view>

#include "drive/Driver.h"

namespace brimblet::drive {

/// The members that `state` answers with.
Json ReportState();
/// The objects with a component of that class or of one derived from it; every object for an empty name.
Json ReportObjects(std::string_view className);
/// One freshly generated segment of that level.
Json ReportMap(int level);

}  // namespace brimblet::drive
