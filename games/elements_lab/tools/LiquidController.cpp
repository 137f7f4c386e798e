// The liquid: its wave phase and height on its material and on the creature's water limit.
#include "games/elements_lab/tools/LiquidController.h"

#include "games/elements_lab/creature/BlobWaterLimit.h"

#include "engine/core/Type.h"
#include "engine/core/TypeOf.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace Zintra {

void LiquidController::Start() {
    if (auto rend = GetComponent<engine::Renderer>()) mat = rend->material();
    progress = 0.0f;
}

void LiquidController::Update() {
    progress += PerFrameProgress * Intencity;
    const float wave = Intencity * MaxWaveHeight;
    if (mat) {
        mat->SetFloat("_Progress", progress);
        mat->SetFloat("_WaveHeight", wave);
    }
    if (waterLimit) {
        waterLimit->_Progress = progress;
        waterLimit->_WaveHeight = wave;
    }
}

void RegisterLiquidController() { engine::TypeRegistry::Register<LiquidController>(); }

} // namespace Zintra
