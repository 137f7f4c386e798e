// Reads the SVG subset of our art into a vector scene: path (all commands), rect, circle,
// ellipse, line, polyline, polygon, g, use/defs/symbol, clipPath, transforms, solid colours in
// the CSS notations, linear and radial gradients (with gradientTransform and href chains),
// fill rules, opacities, stroke width/joins/caps/mitre limit/dashes, viewBox with
// width/height, the style attribute and simple <style> rules. Leans on pugixml.
// Never throws: malformed input gives an error text naming the file and element.
// The scene keeps SVG's y-down coordinates; element opacity is returned per node, to be
// passed to scene tessellation.
#pragma once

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
    std::vector<std::string> Warnings; // things read approximately or left out
};

struct SvgReadResult {
    std::optional<SvgDocument> Document;
    std::string Error; // empty on success
    bool Ok() const { return Document.has_value(); }
};

class SvgReader {
public:
    static SvgReadResult ReadFile(const std::filesystem::path& path);
    // sourceName names the text in error messages.
    static SvgReadResult ReadString(std::string_view text, const std::string& sourceName);
};

} // namespace VumoVectorGraphics
