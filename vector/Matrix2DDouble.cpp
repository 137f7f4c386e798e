// Double-precision affine matrix operations.
#include "vector/Matrix2DDouble.h"

#include <cmath>
#include <cstdio>
#include <stdexcept>

namespace VumoVectorGraphics {

double Matrix2DDouble::operator[](int index) const {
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

double& Matrix2DDouble::operator[](int index) {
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

Vector2Double Matrix2DDouble::GetColumn(int index) const {
    switch (index) {
        case 0: return {m00, m10};
        case 1: return {m01, m11};
        case 2: return {m02, m12};
        default: throw std::out_of_range("Invalid column index!");
    }
}

void Matrix2DDouble::SetColumn(int index, Vector2Double column) {
    (*this)(0, index) = column.x;
    (*this)(1, index) = column.y;
}

Matrix2DDouble operator*(const Matrix2DDouble& lhs, const Matrix2DDouble& rhs) {
    Vector2Double c0 = lhs.GetColumn(0), c1 = lhs.GetColumn(1), c2 = lhs.GetColumn(2);
    return {c0 * rhs.m00 + c1 * rhs.m10, c0 * rhs.m01 + c1 * rhs.m11, c2 + c0 * rhs.m02 + c1 * rhs.m12};
}

bool operator==(const Matrix2DDouble& a, const Matrix2DDouble& b) {
    return a.GetColumn(0) == b.GetColumn(0) && a.GetColumn(1) == b.GetColumn(1) && a.GetColumn(2) == b.GetColumn(2);
}

bool Matrix2DDouble::Equals(const Matrix2DDouble& o) const {
    return GetColumn(0).Equals(o.GetColumn(0)) && GetColumn(1).Equals(o.GetColumn(1)) &&
           GetColumn(2).Equals(o.GetColumn(2));
}

Matrix2DDouble Matrix2DDouble::Inverse() const {
    double det = m00 * m11 - m01 * m10;
    if (std::fabs(det) < 4.9406564584124654e-324) return zero();
    double d = 1.0 / det;
    Matrix2DDouble r;
    r.m00 = d * m11;
    r.m01 = d * -m01;
    r.m10 = d * -m10;
    r.m11 = d * m00;
    r.m02 = -(m02 * r.m00 + m12 * r.m01);
    r.m12 = -(m02 * r.m10 + m12 * r.m11);
    return r;
}

Matrix2DDouble Matrix2DDouble::Scale(Vector2Double v) {
    Matrix2DDouble m;
    m.m00 = v.x;
    m.m11 = v.y;
    return m;
}

Matrix2DDouble Matrix2DDouble::Translate(Vector2Double v) {
    Matrix2DDouble m = identity();
    m.m02 = v.x;
    m.m12 = v.y;
    return m;
}

Matrix2DDouble Matrix2DDouble::RotateLH(float angleRadians) {
    double a = angleRadians;
    double s = std::sin(a), c = std::cos(a);
    Matrix2DDouble m;
    m.m00 = c;
    m.m10 = -s;
    m.m01 = s;
    m.m11 = c;
    return m;
}

Matrix2DDouble Matrix2DDouble::SkewX(float angleRadians) {
    Matrix2DDouble m = identity();
    m.m01 = std::tan(static_cast<double>(angleRadians));
    return m;
}

Matrix2DDouble Matrix2DDouble::SkewY(float angleRadians) {
    Matrix2DDouble m = identity();
    m.m10 = std::tan(static_cast<double>(angleRadians));
    return m;
}

std::int32_t Matrix2DDouble::GetHashCode() const {
    return GetColumn(0).GetHashCode() ^
           static_cast<std::int32_t>(static_cast<std::uint32_t>(GetColumn(1).GetHashCode()) << 2) ^
           (GetColumn(2).GetHashCode() >> 2);
}

std::string Matrix2DDouble::ToString() const { return ToString("%.5f"); }

std::string Matrix2DDouble::ToString(const char* f) const {
    std::string fmt = std::string(f) + "\t" + f + "\t" + f + "\n" + f + "\t" + f + "\t" + f + "\n";
    char buf[512];
    std::snprintf(buf, sizeof buf, fmt.c_str(), m00, m01, m02, m10, m11, m12);
    return buf;
}

}  // namespace VumoVectorGraphics
