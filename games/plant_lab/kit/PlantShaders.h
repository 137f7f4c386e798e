// The plant lab's shaders, registered by name with the engine:
//   kColorSwapShader: a plant's body in its colour set. Each vertex's colour says which of the
//     four colours paints it (red "_Color1", green "_Color2", blue "_Color3", black "_Color4";
//     mixtures blend); the first UV set carries (lighten, darken), how far the colour goes towards
//     a warm cream and then towards a dark plum (a face patch, eyes, a smile). Lit softly: the
//     scene's lights with a warm rim round the edge ("_RimColor", "_RimStrength"). It also takes
//     the tint of a wet or warmed plant ("_TintColor" reached by "_TintAmount" past "_TintStart",
//     the leaves' colour tinted "_GreenTintAmountMultiplier" times as much) and a depth push
//     towards the camera ("_PushZ", in hundredths of the depth range). In the plant's own frame
//     ("_PlantWorld2Object", a rigid world-to-plant matrix passed as its four columns
//     "_PlantWorld2Object0" .. "3") it dents ("_DeformPos" centre and radius, "_DeformScale" the
//     push) and leans with the potted plants' sway values (kSwayProperties).
//   kVertexColorShader: the lab's room and props, their own vertex colours times "_Color", lit,
//     with the same depth push towards the camera as the plant's ("_PushZ").
//   kHoseShader: the props' look for the cloning machine's hose, its wall swelling round the
//     bulges of water running through it: "_DeformLocalPosArray" holds kHoseBulges vectors, each a
//     bulge's centre in the hose's own space (xyz) and its size (w, 0 for none); a vertex within
//     "_BulgeReach" of a centre moves out along its normal by up to size times "_BulgeSwell".
//   kPipeDeformShader: the props' look for the cross-breed machine's pipes, bent in world space so
//     that every renderer of one pipe (its tube and its collars) swells and shakes as one: the wall
//     within "_BulgeReach" times the bulge's size of "_BulgePosition" (world centre xyz, size w, 0
//     for none) moves out along its normal by up to size times "_BulgeSwell", and the wall within
//     "_SkewPosition".w of "_SkewPosition".xyz moves by up to "_SkewForce".xyz.
//   kNeckMaskShader: draws nothing it can be seen by; it marks kNeckMaskStencil in the stencil
//     wherever it covers, before the plants. The colour-swap shaders (a plant's body, eyes, mouth
//     and accessories; not the alga's see-through bubble) skip what is so marked: the cross-breed
//     bottles' neck masks hide what of a plant pokes out beside the glass's shoulders and neck.
//   kSeeThroughPropsShader: the props' look drawn see-through, "_Alpha" its opacity (0 hides it):
//     what fades in over a prop, as the blur over the cloning machine's spinning wheel.
//   kLightRayShader: a beam of light, unlit and see-through: the mesh's vertex colours times
//     "_Color", brightest at its source (local y 0) and fading out toward its foot (local y -1) and
//     toward its silhouette's edges, "_Alpha" at most.
//   kOscilloscopeShader: the cross-breed machine's oscilloscope screen, unlit, on a quad whose
//     first UV set runs 0 to 1 across and up it: a calm screen "_BackColor" with a faint grid and a
//     glowing wave "_Color" across it, at the height v = 0.5 + "_Amplitude" sin(2 pi "_Frequency" u
//     - "_OscilloscopeTime"), "_LineWidth" thick (in v). "_Frequency" counts the waves across the
//     screen; advancing "_OscilloscopeTime" runs the wave along it. "_Speed" is the wave's own speed
//     (radians of "_OscilloscopeTime" a second), which whoever runs the time reads.
//   kRubberBandShader: the props' look for a stretched rubber band: its vertex colours times
//     "_Color", lit, going pale and glossy toward "_StrainColor" as "_Intensity" rises (0 slack, 1
//     fully strained).
//   kColorOnlyShader: one flat colour "_Color", unlit: what a plant whose template or legs are
//     missing is drawn in (magenta, yellow), so that the fault shows.
// The plant models (art/models/) carry what the colour-swap shader reads.
#pragma once

#include "games/plant_lab/Export.h"

#include "engine/core/Math.h"

namespace Gruvio {

inline constexpr const char* kColorSwapShader = "Pipkin/Content/Gruvio/Custom/ColorSwap";
inline constexpr const char* kVertexColorShader = "Pipkin/Content/Gruvio/Custom/Std/VertexColorLit";
inline constexpr const char* kHoseShader = "Pipkin/Content/Gruvio/Custom/HoseBulges";
inline constexpr int kHoseBulges = 10;
inline constexpr const char* kPipeDeformShader = "Pipkin/Content/Gruvio/Custom/PipeDeform";
inline constexpr const char* kNeckMaskShader = "Pipkin/Content/Gruvio/Custom/NeckMask";
// The stencil bit the neck masks mark (apart from the alga bubble's value, 5).
inline constexpr int kNeckMaskStencil = 8;
inline constexpr const char* kSeeThroughPropsShader = "Pipkin/Content/Gruvio/Custom/Std/VertexColorSeeThrough";
inline constexpr const char* kLightRayShader = "Pipkin/Content/Gruvio/Custom/LightRay";
inline constexpr const char* kColorOnlyShader = "Pipkin/Content/Gruvio/Custom/Std/ColorOnly";
inline constexpr const char* kRubberBandShader = "Pipkin/Content/Gruvio/Custom/RubberBand";
inline constexpr const char* kOscilloscopeShader = "Pipkin/Content/Gruvio/Custom/Oscilloscope";
// The colour-swap shader's see-through twin for the alga's bubble (stencil "_StencilValue",
// "_Alpha") and its opaque twin for the alga's accessories: the plant tells them apart by shader.
inline constexpr const char* kAlgaBubbleShader = "Pipkin/Content/Gruvio/Custom/ColorSwapBubble";
inline constexpr const char* kAlgaeAccessoryShader = "Pipkin/Content/Gruvio/Custom/ColorSwapAlgaeAccessory";

// The sway values the potted plants' material blueprint writes (the colour-swap shaders lean by them).
inline constexpr const char* kSwayProperties[6] = {"_HorizontalSwaying",      "_HorizontalSwayingOffset",
                                                   "_HorizontalSwayingSpeed", "_VerticalSwaying",
                                                   "_VerticalSwayingOffset",  "_VerticalSwayingSpeed"};

// The colour-set properties, in the set's order.
inline constexpr const char* kColorSetProperties[4] = {"_Color1", "_Color2", "_Color3", "_Color4"};

// The colours a colour-swap material has before a colour set is given: the lily's.
GAMES_PLANT_LAB_API engine::Color DefaultPlantColor(int index);

// Registers the lab's shaders; idempotent.
GAMES_PLANT_LAB_API void RegisterPlantShaders();

} // namespace Gruvio
