// Parsers for the SVG attribute micro-syntaxes the reader needs: numbers and number lists,
// lengths with units, colours in the CSS notations, transform lists and path data.
// Each reports malformed input by throwing SvgSyntaxError with a short description; the
// reader turns that into an error text naming the file and element.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "vector/BezierMath.h"
#include "vector/Color.h"
#include "vector/Matrix2D.h"

namespace VumoVectorGraphics::internal::svg {

class SvgSyntaxError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A whole string as one finite number (no unit).
double ParseNumber(std::string_view s);
// Numbers separated by whitespace and/or commas.
std::vector<double> ParseNumberList(std::string_view s);

enum class LengthAxis { X, Y, Other };
struct Viewport {
    double width = 100, height = 100;
};
// A length with an optional unit (px, pt, pc, mm, cm, in, em, ex, %).
double ParseLength(std::string_view s, LengthAxis axis, const Viewport& viewport);

struct ParsedColor {
    Color color; // alpha from the notation (1 unless given)
    bool isCurrentColor = false;
};
// #rgb, #rgba, #rrggbb, #rrggbbaa, rgb()/rgba() with numbers or percentages (comma or space
// syntax), hsl()/hsla(), the CSS named colours, "transparent" and "currentColor".
ParsedColor ParseColor(std::string_view s);

// A transform list: matrix, translate, scale, rotate (with optional centre), skewX, skewY.
Matrix2D ParseTransform(std::string_view s);

// One subpath of path data as a contour of the scene model.
struct PathContour {
    std::vector<BezierSegment> cubics;
    bool closed = false;
};
std::vector<PathContour> ParsePathData(std::string_view d);

// Turns parsed subpaths into scene contours: a closed contour ends where it started and
// has at least two elements; an open one gets an end element whose control points lead
// straight back to the start, so that filling it closes it with a straight edge.
std::vector<BezierContour> ToContours(const std::vector<PathContour>& paths);

} // namespace VumoVectorGraphics::internal::svg
