// The single-precision 2x3 affine matrix of vector scenes, stored by column:
// (m00, m10) and (m01, m11) are the linear part, (m02, m12) the translation.
#pragma once

#include "vector/Export.h"

#include <cstdint>
#include <glm/vec2.hpp>
#include <string>

namespace VumoVectorGraphics {

struct VECTOR_API Matrix2D {
    float m00 = 0, m10 = 0, m01 = 0, m11 = 0, m02 = 0, m12 = 0;

    constexpr Matrix2D() = default;
    constexpr Matrix2D(glm::vec2 column0, glm::vec2 column1, glm::vec2 column2)
        : m00(column0.x), m10(column0.y), m01(column1.x), m11(column1.y), m02(column2.x), m12(column2.y) {}

    static constexpr Matrix2D zero() { return {}; }
    static constexpr Matrix2D identity() { return {{1, 0}, {0, 1}, {0, 0}}; }

    // Element at linear index row + 2 * column.
    float operator()(int row, int column) const { return (*this)[row + 2 * column]; }
    float& operator()(int row, int column) { return (*this)[row + 2 * column]; }
    // Index 0..5 in field order; anything else throws std::out_of_range("Invalid matrix index!").
    float operator[](int index) const;
    float& operator[](int index);

    glm::vec2 GetColumn(int index) const; // throws "Invalid column index!"
    void SetColumn(int index, glm::vec2 column);

    glm::vec2 MultiplyPoint(glm::vec2 p) const { return {m00 * p.x + m01 * p.y + m02, m10 * p.x + m11 * p.y + m12}; }
    glm::vec2 MultiplyVector(glm::vec2 v) const { return {m00 * v.x + m01 * v.y, m10 * v.x + m11 * v.y}; }
    // Zero matrix when the determinant is (approximately) zero.
    Matrix2D Inverse() const;

    static Matrix2D Scale(glm::vec2 v);
    static Matrix2D Translate(glm::vec2 v);
    // A positive angle turns points clockwise in y-up axes.
    static Matrix2D RotateLH(float angleRadians);
    static Matrix2D RotateRH(float angleRadians) { return RotateLH(-angleRadians); }
    static Matrix2D SkewX(float angleRadians);
    static Matrix2D SkewY(float angleRadians);

    bool Equals(const Matrix2D& o) const; // exact
    std::int32_t GetHashCode() const;
    std::string ToString() const;
    std::string ToString(const char* printfFormat) const;

    // rhs is applied first.
    friend VECTOR_API Matrix2D operator*(const Matrix2D& lhs, const Matrix2D& rhs);
    friend glm::vec2 operator*(const Matrix2D& m, glm::vec2 p) { return m.MultiplyPoint(p); }
    // Columns compared with the tolerant vector comparison.
    friend VECTOR_API bool operator==(const Matrix2D& a, const Matrix2D& b);
    friend bool operator!=(const Matrix2D& a, const Matrix2D& b) { return !(a == b); }
};

} // namespace VumoVectorGraphics
