// The roll mat's own materials: the mat and the sheets lying on it, both drawn at queue 1997 (just
// before the foods). A sheet draws wherever it lies and marks the stencil 2; the mat draws only
// where the stencil is still clear (its "_StencilID" 1 is greater than the stencil's 0). Its pass
// operation is kept on its material, but its shader writes no stencil bit: the mat's model is the
// whole station in one mesh, whose own pieces overlap. The sheets come first in the queue (their
// materials are made before the mat's, see PlaceRollMat), so the mat never covers a sheet lying
// on it: not where a sheet's bottom face meets the mat's top, nor where a sheet sinks into the
// mat's slats as it settles on the stack.
//
// Both shaders take the three stencil numbers from their material: "_StencilID" (the reference),
// "_StencilOp" (the test, a CompareFunction) and "_StencilPassOp" (what a drawn pixel writes, a
// StencilOp). The mat's shader draws its mesh's vertex colours, the sheet's its "_Color".
#pragma once

#include "games/sushi/Export.h"

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Material;
}

namespace Maroki {

struct GAMES_SUSHI_API RollMatMaterials {
    static constexpr const char* kMatShaderName = "Maroki/Roll Mat";
    static constexpr const char* kSheetShaderName = "Maroki/Roll Sheet";
    static constexpr int kRenderQueue = 1997;
    // The mat's stencil: drawn where the stencil is clear, marking 1.
    static constexpr int kMatStencilID = 1, kMatStencilOp = 5, kMatStencilPassOp = 2;
    // The sheets' stencil: drawn everywhere, marking 2.
    static constexpr int kSheetStencilID = 2, kSheetStencilOp = 8, kSheetStencilPassOp = 2;

    // Registers both shaders once.
    static void RegisterShaders();
    // A new material of the mat's shader (its stencil still open: SetMatStencil closes it).
    static engine::Ref<engine::Material> CreateMat();
    // A new material of the sheets' shader in `colour` (RollLayerBlueprint gives its copy the
    // sheets' stencil).
    static engine::Ref<engine::Material> CreateSheet(const engine::Color& colour);
    // The mat's stencil numbers and queue on `material`.
    static void SetMatStencil(engine::Material& material);
};

} // namespace Maroki
