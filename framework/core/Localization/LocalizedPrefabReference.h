// LocalizedPrefabReference: a localized reference to template objects, one per language.
#pragma once

#include "framework/core/Localization/LocalizedResourceReference.h"

#include "engine/core/GameObject.h"

namespace VumoLocalization {

class LocalizedPrefabReference final : public LocalizedResourceReference<engine::GameObject> {};

} // namespace VumoLocalization
