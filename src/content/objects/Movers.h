#pragma once

#include <array>

#include "engine/scene/Template.h"
#include "levels/builders/SegmentPlan.h"

namespace brimblet::content {

/// Plain, elastic, spikes on top, on both sides and beneath, a saw circling one way and the other, a bare
/// saw, and the anti-gravity field.
std::array<Template, SegmentPlan::kMoverTypes> MoverTemplates();

Template PushBlockTemplate();

}  // namespace brimblet::content
