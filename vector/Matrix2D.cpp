// Single-precision affine matrix operations.
#include "vector/Matrix2D.h"

#include <cmath>
#include <cstdio>
#include <stdexcept>

#include "vector/Vector2Double.h"
#include "vector/internal/MathUtil.h"

namespace VumoVectorGraphics {

float Matrix2D::operator[](int index) const {
    switch (index) {
        case 0: return m00;
        case 1: return m10;
        case 2: return m01;
        case 3: return m11;
        case 4: return m02;
        case 5: return m12;
        default: throw std::out_of_range("Invalid matrix index!");
    }
}

float& Matrix2D::operator[](int index) {
    switch (index) {
        case 0: return m00;
        case 1: return m10;
        case 2: return m01;
        case 3: return m11;
        case 4: return m02;
        case 5: return m12;
        default: throw std::out_of_range("Invalid matrix index!");
    }
}

glm::vec2 Matrix2D::GetColumn(int index) const {
    switch (index) {
        case 0: return {m00, m10};
        case 1: return {m01, m11};
        case 2: return {m02, m12};
        default: throw std::out_of_range("Invalid column index!");
    }
}

void Matrix2D::SetColumn(int index, glm::vec2 column) {
    (*this)(0, index) = column.x;
    (*this)(1, index) = column.y;
}

Matrix2D operator*(const Matrix2D& lhs, const Matrix2D& rhs) {
    glm::vec2 c0 = lhs.GetColumn(0), c1 = lhs.GetColumn(1), c2 = lhs.GetColumn(2);
    return {c0 * rhs.m00 + c1 * rhs.m10, c0 * rhs.m01 + c1 * rhs.m11, c2 + c0 * rhs.m02 + c1 * rhs.m12};
}

bool operator==(const Matrix2D& a, const Matrix2D& b) {
    for (int c = 0; c < 3; ++c)
        if (!internal::VecEqual(a.GetColumn(c), b.GetColumn(c))) return false;
    return true;
}

Matrix2D Matrix2D::Inverse() const {
    float det = m00 * m11 - m01 * m10;
    if (internal::Approximately(det, 0.0f)) return zero();
    float d = 1.0f / det;
    Matrix2D r;
    r.m00 = d * m11;
    r.m01 = d * -m01;
    r.m10 = d * -m10;
    r.m11 = d * m00;
    r.m02 = -(m02 * r.m00 + m12 * r.m01);
    r.m12 = -(m02 * r.m10 + m12 * r.m11);
    return r;
}

Matrix2D Matrix2D::Scale(glm::vec2 v) {
    Matrix2D m;
    m.m00 = v.x;
    m.m11 = v.y;
    return m;
}

Matrix2D Matrix2D::Translate(glm::vec2 v) {
    Matrix2D m = identity();
    m.m02 = v.x;
    m.m12 = v.y;
    return m;
}

Matrix2D Matrix2D::RotateLH(float angleRadians) {
    float s = std::sin(angleRadians), c = std::cos(angleRadians);
    Matrix2D m;
    m.m00 = c;
    m.m10 = -s;
    m.m01 = s;
    m.m11 = c;
    return m;
}

Matrix2D Matrix2D::SkewX(float angleRadians) {
    Matrix2D m = identity();
    m.m01 = std::tan(angleRadians);
    return m;
}

Matrix2D Matrix2D::SkewY(float angleRadians) {
    Matrix2D m = identity();
    m.m10 = std::tan(angleRadians);
    return m;
}

bool Matrix2D::Equals(const Matrix2D& o) const {
    return m00 == o.m00 && m10 == o.m10 && m01 == o.m01 && m11 == o.m11 && m02 == o.m02 && m12 == o.m12;
}

std::int32_t Matrix2D::GetHashCode() const {
    auto colHash = [](float x, float y) {
        return DoubleHash(x) ^ static_cast<std::int32_t>(static_cast<std::uint32_t>(DoubleHash(y)) << 2);
    };
    return colHash(m00, m10) ^ static_cast<std::int32_t>(static_cast<std::uint32_t>(colHash(m01, m11)) << 2) ^
           (colHash(m02, m12) >> 2);
}

std::string Matrix2D::ToString() const { return ToString("%.5f"); }

std::string Matrix2D::ToString(const char* f) const {
    std::string fmt = std::string(f) + "\t" + f + "\t" + f + "\n" + f + "\t" + f + "\t" + f + "\n";
    char buf[512];
    std::snprintf(buf, sizeof buf, fmt.c_str(), m00, m01, m02, m10, m11, m12);
    return buf;
}

}  // namespace VumoVectorGraphics
