#pragma once

namespace brimblet::content {

/// Registers the templates that a hero loads by path: the "RIP" marker, the shield, the aura of super mode
/// and the portal.
void RegisterHeroEffects();

}  // namespace brimblet::content
