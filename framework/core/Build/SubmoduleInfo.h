// VumoBuild::SubmoduleInfo: the build module's description; its name and folder come from the
// submodule map.
#pragma once

#include "framework/core/Submodules/SubmoduleInfo.h"

namespace VumoBuild {

class SubmoduleInfo final : public VumoCore::Submodules::SubmoduleInfo {
public:
    ~SubmoduleInfo() override;
};

} // namespace VumoBuild
