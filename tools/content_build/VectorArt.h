// VectorArt: SVGs whose .meta holds a "vector" object are built through the vector toolkit
// (SvgReader, scene tessellation, mesh building) into the engine's kinds, instead of only being
// rasterized. The object (content/README.md, "Vector art"):
//
//   "vector": {
//     "as": "mesh" | "sprite" | "atlas" | "meshframe",      required
//     "pixelsPerUnit": 100,       SVG pixels per world unit
//     "pivot": [0.5, 0] | "BottomCenter" | "SVGOrigin" ...  fractions of the frame, y up (default centre)
//     "frame": "document" | "content",  what the pivot and the size refer to: the SVG's canvas, or
//                                 the drawn shapes' bounds (default: document for meshes, content for sprites)
//     "stepDistance", "maxCordDeviation", "maxTanAngleDeviation", "samplingStepSize": tessellation, in SVG pixels
//     meshes:  "flatten": false (overlaps cut away, translucent overlaps blended), "colorTolerance": 1.5 (0..255)
//     sprites: "scale": 1 (texture pixels per SVG pixel), "padding": 1 (transparent pixels around)
//     atlases: "atlas": "<name>" (default: the folder's name)
//   }
//
// Kinds: "mesh" gives a vertex-coloured engine mesh (engine/render/Mesh.h binary format) in world
// units around the pivot, y up; "sprite" a texture (rasterized by rsvg-convert, cropped to the
// frame) and a sprite over it; "atlas" the same, then packed with the other atlas SVGs of its folder
// and name (VectorAtlasPacker.h); "meshframe" the mesh plus a "VumoEngine.MeshAsset" object at the
// same path (anchor, content size, opacity, mesh), the frame a mesh animation lists.
// The toolkit's tessellation keeps static state, so imports through it run one at a time.
#pragma once

#include "tools/content_build/AssetImporters.h"
#include "tools/content_build/Diagnostics.h"

#include <vector>

namespace pipkin::content {

class ContentProject;

// True when the .meta has a "vector" object.
bool IsVectorArt(const ImportSource& source);
// The objects of a marked SVG; false with error set for bad options, a malformed SVG or art that
// draws nothing.
bool ImportVectorArt(const ImportSource& source, std::vector<ImportedObject>& objects, std::string& error);

// The "as" of a content file's .meta "vector" object, or empty.
std::string VectorArtKind(const nlohmann::json& meta);

// Mesh frames are named "<animation>_<frame number>.svg"; within one folder the numbers of an
// animation run without gaps or repeats. Every break is an error naming the file.
void CheckMeshFrameNames(const ContentProject& project, Diagnostics& diagnostics);

} // namespace pipkin::content
