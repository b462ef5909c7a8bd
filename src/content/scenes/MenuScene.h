#pragma once

namespace brimblet::content {

void RegisterMenuScene();

}  // namespace brimblet::content
