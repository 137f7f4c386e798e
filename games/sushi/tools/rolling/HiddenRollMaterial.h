// The hidden roll's material: the rolled sheet drawn again, stretched along the roll's axis so that
// the roll reads as one full tube across the mat while the hiding quad covers the foods going into
// it. Its shader takes the stretch as the matrix "_DeformTRS" (the four columns of a vector array,
// applied to the mesh's own positions) and the roll's centre as "_CenterPosition" (shading the tube
// round about its centre); whatever the stretch pushes past the mat's box "_ClipExtents" (the roll
// root's half sizes) is not drawn.
#pragma once

#include "games/sushi/Export.h"

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Material;
}

namespace Maroki {

struct GAMES_SUSHI_API HiddenRollMaterial {
    static constexpr const char* kShaderName = "Maroki/Hidden Roll";
    static constexpr float kAxisStretch = 20.0f;

    // Registers the shader once.
    static void RegisterShader();
    // A new material of the shader, undeformed, clipped to the half sizes given.
    static engine::Ref<engine::Material> Create(const engine::Vector3& clipExtents);
    // The stretch through `pivot` along the x axis of `rotation` (both in the roll root's space):
    // T x scale(20, 1, 1) x inverse(T), with T the pivot's translation and rotation.
    static engine::Matrix4x4 Deformation(const engine::Vector3& pivot, const engine::Quaternion& rotation);
    // Writes "_DeformTRS" and "_CenterPosition" = (centre, 0).
    static void SetDeformation(engine::Material& material, const engine::Matrix4x4& deform,
                               const engine::Vector3& centre);
    // "_DeformTRS" as the material holds it (identity when never set).
    static engine::Matrix4x4 GetDeformation(const engine::Material& material);
};

} // namespace Maroki
