#pragma once

namespace brimblet {
class ShareTextureUI;
}

namespace brimblet::content {

/// Adds the composer of the picture to share, and its preview, to the scene being built.
ShareTextureUI& AddSharing();

}  // namespace brimblet::content
