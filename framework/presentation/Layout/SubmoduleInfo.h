// VumoLayout::SubmoduleInfo: the layout module's description; its name and folder come from the
// submodule map.
#pragma once

#include "framework/core/Submodules/SubmoduleInfo.h"

namespace VumoLayout {

class SubmoduleInfo final : public VumoCore::Submodules::SubmoduleInfo {};

} // namespace VumoLayout
