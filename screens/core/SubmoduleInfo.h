// VumoStore::SubmoduleInfo: marks the screen framework as a module; its name and folder come
// from the submodule map by this type.
#pragma once

#include "framework/core/Submodules/SubmoduleInfo.h"

namespace VumoStore {

class SubmoduleInfo final : public VumoCore::Submodules::SubmoduleInfo {};

} // namespace VumoStore
