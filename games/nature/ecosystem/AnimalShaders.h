// The animals' two shaders: the normal look (a tint "_Color", a self-illumination "_Incandescent",
// the models' vertex colours or, with "_TextureLook" 1, the colours of a look's picture "_MainTex")
// and the fading look, the same with an opacity "_Fade". Both skin on the GPU. The registry's
// AnimalShader and FadeAnimalShader name them.
#pragma once

#include "games/nature/Export.h"

namespace Feldra::Runtime::Nature {

inline constexpr const char* kAnimalShader = "Feldra/Animals/Animal";
inline constexpr const char* kFadeAnimalShader = "Feldra/Animals/Fade Animal";

// Adds both shaders to the engine's set (the front door calls it; idempotent).
GAMES_NATURE_API void RegisterAnimalShaders();

} // namespace Feldra::Runtime::Nature
