// Reads the SVG subset of our art into a vector scene: path (all commands), rect, circle,
// ellipse, line, polyline, polygon, g, use/defs/symbol, nested svg viewports, clipPath (user and
// box units, clip-rule) and the circle()/ellipse() clip shapes, transforms, solid colours in the
// CSS notations, linear and radial gradients (with gradientTransform and href chains), fill rules,
// opacities, stroke width/joins/caps/mitre limit/dashes, viewBox with width/height, lengths in
// absolute, font-relative and viewport units, the style attribute and simple <style> rules (with
// !important and transform). Leans on pugixml.
// Never throws. An element in error follows SVG's rules (left out, its value ignored, its path
// drawn up to the error) with a warning naming the file, line and element; only a document that
// cannot be read at all gives an error text naming the file.
// The scene keeps SVG's y-down coordinates; element opacity is returned per node, to be
// passed to scene tessellation.
#pragma once

#include "vector/Export.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "vector/Rect.h"
#include "vector/Scene.h"
#include "vector/VectorUtils.h"

namespace VumoVectorGraphics {

struct SvgDocument {
    std::shared_ptr<VumoVectorGraphics::Scene> Scene;
    // Element opacities; hand to TessellateScene. Keys point into Scene.
    VectorUtils::NodeOpacityMap NodeOpacities;
    float Width = 0, Height = 0; // the document's size in pixels
    std::optional<VumoVectorGraphics::Rect> ViewBox;
    std::vector<std::string> Warnings; // things read approximately or left out, each naming the file
};

struct SvgReadResult {
    std::optional<SvgDocument> Document;
    std::string Error; // empty on success
    bool Ok() const { return Document.has_value(); }
};

class VECTOR_API SvgReader {
public:
    static SvgReadResult ReadFile(const std::filesystem::path& path);
    // sourceName names the text in error messages.
    static SvgReadResult ReadString(std::string_view text, const std::string& sourceName);
};

} // namespace VumoVectorGraphics
