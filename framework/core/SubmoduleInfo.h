// VumoCore::SubmoduleInfo: the framework core's own module description; its name and folder come
// from the submodule map.
#pragma once

#include "framework/core/Submodules/SubmoduleInfo.h"

namespace VumoCore {

class SubmoduleInfo final : public Submodules::SubmoduleInfo {
public:
    ~SubmoduleInfo() override;
};

} // namespace VumoCore
