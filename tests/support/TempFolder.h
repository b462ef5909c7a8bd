#pragma once

#include "drive/TempFolder.h"

namespace brimblet::test {

using drive::TempFolder;

}  // namespace brimblet::test
