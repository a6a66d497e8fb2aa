#include "platform/core/Numbers.h"

#include <charconv>
#include <cmath>

namespace platform {

double roundHalfUp(double x) {
  return std::floor(x + 0.5);
}

std::string formatNumber(double x) {
  if (std::isnan(x)) return "NaN";
  if (std::isinf(x)) return x < 0 ? "-Infinity" : "Infinity";
  if (x == 0) return "0";  // also -0

  char buf[64];
  auto res = std::to_chars(buf, buf + sizeof buf, x);  // shortest round-trip form
  std::string s(buf, res.ptr);
  const auto e = s.find('e');
  if (e == std::string::npos) return s;

  // Expand d.ddde±N into plain digits.
  const int exponent = std::stoi(s.substr(e + 1));
  std::string mantissa = s.substr(0, e);
  std::string sign;
  if (mantissa[0] == '-') {
    sign = "-";
    mantissa.erase(0, 1);
  }
  std::string digits;
  int pointPos = static_cast<int>(mantissa.size());  // digits before the point
  const auto dot = mantissa.find('.');
  if (dot != std::string::npos) {
    pointPos = static_cast<int>(dot);
    digits = mantissa.substr(0, dot) + mantissa.substr(dot + 1);
  } else {
    digits = mantissa;
  }
  pointPos += exponent;
  std::string out;
  if (pointPos <= 0) {
    out = "0." + std::string(static_cast<size_t>(-pointPos), '0') + digits;
  } else if (pointPos >= static_cast<int>(digits.size())) {
    out = digits + std::string(static_cast<size_t>(pointPos) - digits.size(), '0');
  } else {
    out =
        digits.substr(0, static_cast<size_t>(pointPos)) + "." + digits.substr(static_cast<size_t>(pointPos));
  }
  return sign + out;
}

}  // namespace platform
