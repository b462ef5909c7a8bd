#pragma once

namespace brimblet::content {

/// Adds the tutorial's course, hidden until tutorial mode. It needs the scene's coins and cover.
void AddTutorialCourse();

}  // namespace brimblet::content
