// LocalizedAudioClipReference: a localized reference to sounds, one per language.
#pragma once

#include "framework/core/Localization/LocalizedResourceReference.h"

#include "engine/audio/AudioClip.h"

namespace VumoLocalization {

class LocalizedAudioClipReference final : public LocalizedResourceReference<engine::AudioClip> {};

} // namespace VumoLocalization
