// The double-precision twin of Matrix2D, used to move fixed-point polygons between spaces
// without float rounding. Same column layout and operations.
#pragma once

#include "vector/Export.h"

#include <cstdint>
#include <string>

#include "vector/Matrix2D.h"
#include "vector/Vector2Double.h"

namespace VumoVectorGraphics {

// Holds an affine transform as six doubles in column order and applies it to points and vectors
// inline, while the heavier operations are defined out of line. A Matrix2D converts to it
// implicitly, so float matrices can be passed wherever this type is expected. There is no
// conversion back here. Methods return new values, apart from SetColumn and the non-const element
// operators, which write in place.
struct VECTOR_API Matrix2DDouble {
    // The field order is also the linear index order, 0 for m00 up to 5 for m12.
    double m00 = 0, m10 = 0, m01 = 0, m11 = 0, m02 = 0, m12 = 0;

    // A default matrix is all zeros, not the identity, and sends every point to the origin.
    constexpr Matrix2DDouble() = default;
    constexpr Matrix2DDouble(Vector2Double column0, Vector2Double column1, Vector2Double column2)
        : m00(column0.x), m10(column0.y), m01(column1.x), m11(column1.y), m02(column2.x), m12(column2.y) {}
    constexpr Matrix2DDouble(glm::vec2 column0, glm::vec2 column1, glm::vec2 column2)
        : m00(column0.x), m10(column0.y), m01(column1.x), m11(column1.y), m02(column2.x), m12(column2.y) {}
    // Each float field widened to double.
    constexpr Matrix2DDouble(const Matrix2D& m) // NOLINT: implicit widening is intended
        : m00(m.m00), m10(m.m10), m01(m.m01), m11(m.m11), m02(m.m02), m12(m.m12) {}

    static constexpr Matrix2DDouble zero() { return {}; }
    static constexpr Matrix2DDouble identity() {
        // The columns name their type because bare braces could match both the Vector2Double and
        // the glm::vec2 constructor.
        return {Vector2Double{1, 0}, Vector2Double{0, 1}, Vector2Double{0, 0}};
    }

    // Expects row 0 or 1 and column 0 to 2. Row 1, column 2 gives index 5, which is m12.
    double operator()(int row, int column) const { return (*this)[row + 2 * column]; }
    double& operator()(int row, int column) { return (*this)[row + 2 * column]; }
    double operator[](int index) const; // throws std::out_of_range("Invalid matrix index!")
    double& operator[](int index);

    Vector2Double GetColumn(int index) const; // throws "Invalid column index!"
    void SetColumn(int index, Vector2Double column);

    // With m00 = 2, m11 = 3 and translation (10, 20), the point (1, 1) becomes (12, 23).
    Vector2Double MultiplyPoint(Vector2Double p) const {
        return {m00 * p.x + m01 * p.y + m02, m10 * p.x + m11 * p.y + m12};
    }
    // Leaves out the translation, as suits directions and offsets: the same matrix turns (1, 1)
    // into (2, 3).
    Vector2Double MultiplyVector(Vector2Double v) const { return {m00 * v.x + m01 * v.y, m10 * v.x + m11 * v.y}; }
    // Zero matrix for a zero determinant.
    Matrix2DDouble Inverse() const;

    static Matrix2DDouble Scale(Vector2Double v);
    static Matrix2DDouble Translate(Vector2Double v);
    static Matrix2DDouble RotateLH(float angleRadians);
    static Matrix2DDouble RotateRH(float angleRadians) { return RotateLH(-angleRadians); }
    static Matrix2DDouble SkewX(float angleRadians);
    static Matrix2DDouble SkewY(float angleRadians);

    bool Equals(const Matrix2DDouble& o) const; // columns compared exactly
    std::int32_t GetHashCode() const;
    std::string ToString() const;
    std::string ToString(const char* printfFormat) const;

    // As with Matrix2D, rhs acts first, so (a * b) * p agrees with a * (b * p) up to rounding.
    friend VECTOR_API Matrix2DDouble operator*(const Matrix2DDouble& lhs, const Matrix2DDouble& rhs);
    friend Vector2Double operator*(const Matrix2DDouble& m, Vector2Double p) { return m.MultiplyPoint(p); }
    friend VECTOR_API bool operator==(const Matrix2DDouble& a, const Matrix2DDouble& b);
    friend bool operator!=(const Matrix2DDouble& a, const Matrix2DDouble& b) { return !(a == b); }
};

} // namespace VumoVectorGraphics
