// Parsers for the SVG attribute micro-syntaxes the reader needs: numbers and number lists,
// lengths with units, colours in the CSS notations, transform lists and path data.
// Each reports malformed input by throwing SvgSyntaxError with a short description; the
// reader turns that into an error text naming the file and element.
#pragma once

#include "vector/Export.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "vector/BezierMath.h"
#include "vector/Color.h"
#include "vector/Matrix2D.h"

namespace VumoVectorGraphics::internal::svg {

class VECTOR_API SvgSyntaxError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A whole string as one finite number (no unit).
double ParseNumber(std::string_view s);
// Numbers separated by whitespace and/or commas. Without `error` a malformed list throws; with it,
// the numbers before the first error are returned and its description written (else cleared).
std::vector<double> ParseNumberList(std::string_view s, std::string* error = nullptr);

enum class LengthAxis { X, Y, Other };
// What relative lengths refer to: the nearest viewport (percentages), the element's font size
// (em, ex; ex is taken as half an em), the root's font size (rem) and the outermost viewport in
// pixels (vw, vh, vmin, vmax).
struct Viewport {
    double width = 100, height = 100;
    double fontSize = 16, rootFontSize = 16;
    double rootWidth = 100, rootHeight = 100;
};
// A length with an optional unit (px, pt, pc, mm, cm, Q, in, em, ex, rem, vw, vh, vmin, vmax, %).
VECTOR_API double ParseLength(std::string_view s, LengthAxis axis, const Viewport& viewport);

struct ParsedColor {
    Color color; // alpha from the notation (1 unless given)
    bool isCurrentColor = false;
};
// #rgb, #rgba, #rrggbb, #rrggbbaa, rgb()/rgba() with numbers or percentages (comma or space
// syntax), hsl()/hsla(), the CSS named colours, "transparent" and "currentColor".
VECTOR_API ParsedColor ParseColor(std::string_view s);

// A transform list: matrix, translate, scale, rotate (with optional centre), skewX, skewY.
VECTOR_API Matrix2D ParseTransform(std::string_view s);
// The CSS form of a transform list, as style sheets and style attributes give it: the same
// functions with lengths in px and angles in deg, rad, grad or turn, translateX/Y, scaleX/Y,
// skew(), and "none".
VECTOR_API Matrix2D ParseCssTransform(std::string_view s);

// One subpath of path data as a contour of the scene model.
struct PathContour {
    std::vector<BezierSegment> cubics;
    bool closed = false;
};
// Without `error`, malformed data throws. With it, the subpaths up to the command holding the first
// error are returned and the error's description is written (empty when there was none), as SVG
// draws a path up to its first error.
VECTOR_API std::vector<PathContour> ParsePathData(std::string_view d, std::string* error = nullptr);

// Turns parsed subpaths into scene contours: a closed contour ends where it started and
// has at least two elements; an open one gets an end element whose control points lead
// straight back to the start, so that filling it closes it with a straight edge.
VECTOR_API std::vector<BezierContour> ToContours(const std::vector<PathContour>& paths);

} // namespace VumoVectorGraphics::internal::svg
