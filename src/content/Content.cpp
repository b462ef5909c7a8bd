#include "content/Content.h"

namespace brimblet::content {

void RegisterAll() {
}

}  // namespace brimblet::content
