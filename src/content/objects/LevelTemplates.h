#pragma once

#include "levels/builders/SegmentTemplates.h"

namespace brimblet::content {

/// What the segments of the single-player climb are made of.
SegmentTemplates LevelTemplates();

}  // namespace brimblet::content
