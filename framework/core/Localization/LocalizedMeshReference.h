// LocalizedMeshReference: a localized reference to meshes, one per language.
#pragma once

#include "framework/core/Export.h"

#include "framework/core/Localization/LocalizedResourceReference.h"

#include "engine/render/Mesh.h"

namespace VumoLocalization {

class FRAMEWORK_CORE_API LocalizedMeshReference final : public LocalizedResourceReference<engine::Mesh> {};

} // namespace VumoLocalization
