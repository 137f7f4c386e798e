#include "framework/core/Submodules/SubmoduleInfo.h"

#include "framework/core/Submodules/SubmoduleMap.h"

namespace VumoCore::Submodules {

SubmoduleInfo::~SubmoduleInfo() = default;

std::string SubmoduleInfo::SubmoduleName() const { return SubmoduleMap::GetSubmoduleName(TypeName()); }

std::string SubmoduleInfo::SubmodulePath() const { return SubmoduleMap::GetSubmodulePath(TypeName()); }

} // namespace VumoCore::Submodules
