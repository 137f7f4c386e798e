// VumoCore::SubmoduleInfo: the framework core's own module description; its name and folder come
// from the submodule map.
#pragma once

#include "framework/core/Export.h"

#include "framework/core/Submodules/SubmoduleInfo.h"

namespace VumoCore {

class FRAMEWORK_CORE_API SubmoduleInfo final : public Submodules::SubmoduleInfo {
public:
    ~SubmoduleInfo() override;
};

} // namespace VumoCore
