// The affine maths Matrix2D and Matrix2DDouble share, written once over the matrix type so the
// two stay alike. Each helper keeps the exact expressions and their order, so a float matrix and
// a double one round as they would if the code were written out for each.
// Leans on Vector2Double for the column hash both matrices use.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <stdexcept>
#include <string>

#include "vector/Vector2Double.h"

namespace VumoVectorGraphics::internal {

// Field at linear index 0..5 in storage order (m00, m10, m01, m11, m02, m12).
template <class M>
auto& MatrixElement(M& m, int index) {
    switch (index) {
    case 0: return m.m00;
    case 1: return m.m10;
    case 2: return m.m01;
    case 3: return m.m11;
    case 4: return m.m02;
    case 5: return m.m12;
    default: throw std::out_of_range("Invalid matrix index!");
    }
}

template <class V, class M>
V MatrixColumn(const M& m, int index) {
    switch (index) {
    case 0: return {m.m00, m.m10};
    case 1: return {m.m01, m.m11};
    case 2: return {m.m02, m.m12};
    default: throw std::out_of_range("Invalid column index!");
    }
}

template <class M, class V>
void SetMatrixColumn(M& m, int index, V column) {
    MatrixElement(m, 2 * index) = column.x;
    MatrixElement(m, 1 + 2 * index) = column.y;
}

// rhs is applied first.
template <class M>
M MatrixProduct(const M& lhs, const M& rhs) {
    auto c0 = lhs.GetColumn(0), c1 = lhs.GetColumn(1), c2 = lhs.GetColumn(2);
    return {c0 * rhs.m00 + c1 * rhs.m10, c0 * rhs.m01 + c1 * rhs.m11, c2 + c0 * rhs.m02 + c1 * rhs.m12};
}

// The zero matrix when isZero(determinant); each precision has its own idea of zero.
template <class M, class IsZero>
M MatrixInverse(const M& m, IsZero isZero) {
    using T = decltype(m.m00 * m.m11);
    T det = m.m00 * m.m11 - m.m01 * m.m10;
    if (isZero(det)) return M::zero();
    T d = T(1) / det;
    M r;
    r.m00 = d * m.m11;
    r.m01 = d * -m.m01;
    r.m10 = d * -m.m10;
    r.m11 = d * m.m00;
    r.m02 = -(m.m02 * r.m00 + m.m12 * r.m01);
    r.m12 = -(m.m02 * r.m10 + m.m12 * r.m11);
    return r;
}

template <class M, class V>
M MatrixScale(V v) {
    M m;
    m.m00 = v.x;
    m.m11 = v.y;
    return m;
}

template <class M, class V>
M MatrixTranslate(V v) {
    M m = M::identity();
    m.m02 = v.x;
    m.m12 = v.y;
    return m;
}

// Sine and cosine are taken in the matrix's own precision.
template <class M>
M MatrixRotateLH(float angleRadians) {
    using T = decltype(M::m00);
    T a = angleRadians;
    T s = std::sin(a), c = std::cos(a);
    M m;
    m.m00 = c;
    m.m10 = -s;
    m.m01 = s;
    m.m11 = c;
    return m;
}

template <class M>
M MatrixSkewX(float angleRadians) {
    M m = M::identity();
    m.m01 = std::tan(static_cast<decltype(M::m00)>(angleRadians));
    return m;
}

template <class M>
M MatrixSkewY(float angleRadians) {
    M m = M::identity();
    m.m10 = std::tan(static_cast<decltype(M::m00)>(angleRadians));
    return m;
}

// Each column hashed as a double vector, the three folded together.
template <class M>
std::int32_t MatrixHash(const M& m) {
    auto column = [](double x, double y) { return Vector2Double(x, y).GetHashCode(); };
    return column(m.m00, m.m10) ^ static_cast<std::int32_t>(static_cast<std::uint32_t>(column(m.m01, m.m11)) << 2) ^
           (column(m.m02, m.m12) >> 2);
}

// Two rows of three fields, each printed with the given printf format.
template <class M>
std::string MatrixToString(const M& m, const char* f) {
    std::string fmt = std::string(f) + "\t" + f + "\t" + f + "\n" + f + "\t" + f + "\t" + f + "\n";
    char buf[512];
    std::snprintf(buf, sizeof buf, fmt.c_str(), static_cast<double>(m.m00), static_cast<double>(m.m01),
                  static_cast<double>(m.m02), static_cast<double>(m.m10), static_cast<double>(m.m11),
                  static_cast<double>(m.m12));
    return buf;
}

} // namespace VumoVectorGraphics::internal
