// The start-up scenes' soft backdrop: a warm glow behind the brand badge, lighter at the middle
// and shading gently to the edges, with a low rolling hill of shade under the badge. It is one
// still mesh of vertex colours that the rasterizer blends smoothly, so the very first frame of
// the bootstrap and of the intro already shows the full, shaded picture instead of a flat colour.
#pragma once

#include "app/Export.h"

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/render/Mesh.h"

namespace PipkinApp {

struct SoftBackdropColours {
    engine::Color32 middle{0xFF, 0xFA, 0xEE}; // the glow behind the badge
    engine::Color32 edge{0xF6, 0xDA, 0xB4};   // where the glow has faded, at the view's corners
    engine::Color32 hill{0xF2, 0xC9, 0x9C};   // the shade of the low hill at the bottom
};

// The mesh alone, about two thousand vertices made in well under a millisecond, reaching well
// beyond any window's view. While the last one made is alive, a backdrop of its colours shares it.
APP_API engine::Ref<engine::Mesh> SoftBackdropMesh(const SoftBackdropColours& colours = {});

// A child of parent, behind the scene's art (z = 8), drawn with the start-up art material.
engine::Ref<engine::GameObject> AddSoftBackdrop(const engine::Ref<engine::Transform>& parent,
                                                const SoftBackdropColours& colours = {});

} // namespace PipkinApp
