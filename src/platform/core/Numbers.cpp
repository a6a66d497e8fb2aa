#include "platform/core/Numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace platform {

double roundHalfUp(double x) {
  return std::floor(x + 0.5);
}

namespace {

// Plain digits of a number written as d.ddde±N, ddde±N or plain decimals.
std::string expand(const std::string& s) {
  const auto e = s.find('e');
  if (e == std::string::npos) return s;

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

bool readsBack(const std::string& text, double x) {
  return std::strtod(text.c_str(), nullptr) == x;
}

// The digits of `scientific` (d.ddde±N) one unit up or down in the last place, as
// "digitsE±M" without trailing zeros; empty when there is no such number of those digits.
std::string neighbour(const std::string& scientific, int step) {
  const auto e = scientific.find('e');
  std::string sign, digits;
  for (size_t i = 0; i < e; ++i) {
    const char c = scientific[i];
    if (c == '-') sign.assign(1, '-');
    if (c >= '0' && c <= '9') digits += c;
  }
  const auto dot = scientific.find('.');
  const int fraction = dot == std::string::npos ? 0 : static_cast<int>(e - dot - 1);
  int exponent = std::stoi(scientific.substr(e + 1)) - fraction;
  // Add or take one in the last digit, carrying.
  int i = static_cast<int>(digits.size()) - 1;
  for (; i >= 0; --i) {
    char& d = digits[static_cast<size_t>(i)];
    if (step > 0 && d < '9') {
      ++d;
      break;
    }
    if (step < 0 && d > '0') {
      --d;
      break;
    }
    d = step > 0 ? '0' : '9';
  }
  if (i < 0) {
    if (step < 0) return "";
    digits.insert(digits.begin(), '1');
  }
  while (digits.size() > 1 && digits.front() == '0') digits.erase(0, 1);
  if (digits == "0") return "";
  while (digits.size() > 1 && digits.back() == '0') {
    digits.pop_back();
    ++exponent;
  }
  return sign + digits + "e" + std::to_string(exponent);
}

// The text std::to_chars gives for a shortest form written as `shortest` (d.ddde±N or
// DDDe±M): plain decimals where they are no longer than the exponent form (an integer
// then printed with all its exact digits), else d.ddde±NN.
std::string toCharsForm(double x, const std::string& shortest) {
  const auto e = shortest.find('e');
  std::string digits;
  for (size_t i = 0; i < e; ++i)
    if (shortest[i] >= '0' && shortest[i] <= '9') digits += shortest[i];
  const auto dot = shortest.find('.');
  const int before = static_cast<int>((dot == std::string::npos ? e : dot) - (x < 0 ? 1 : 0));
  int exponent = std::stoi(shortest.substr(e + 1)) + before - 1;  // of the first digit
  while (digits.size() > 1 && digits.front() == '0') {
    digits.erase(0, 1);
    --exponent;
  }
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  const int n = static_cast<int>(digits.size());
  const std::string sign = x < 0 ? "-" : "";

  std::string exponentText = std::to_string(std::abs(exponent));
  if (exponentText.size() < 2) exponentText.insert(0, 1, '0');
  std::string scientific = sign + digits.substr(0, 1);
  if (n > 1) scientific.append(1, '.').append(digits, 1);
  scientific.append(1, 'e').append(1, exponent < 0 ? '-' : '+').append(exponentText);
  std::string plain;
  if (exponent + 1 >= n) {
    char buf[400];
    std::snprintf(buf, sizeof buf, "%.0f", x);
    plain = buf;
  } else if (exponent >= 0) {
    plain = sign + digits.substr(0, static_cast<size_t>(exponent) + 1) + "." +
            digits.substr(static_cast<size_t>(exponent) + 1);
  } else {
    plain = sign + "0." + std::string(static_cast<size_t>(-exponent - 1), '0') + digits;
  }
  return plain.size() <= scientific.size() ? plain : scientific;
}

}  // namespace

std::string shortestRoundTrip(double x) {
  if (std::isnan(x)) return "nan";
  if (std::isinf(x)) return x < 0 ? "-inf" : "inf";
  if (x == 0) return std::signbit(x) ? "-0" : "0";

  // The fewest significant digits that read back as x: the nearest decimal of that many
  // digits (printf rounds exactly), or, beside a power of two where the doubles are
  // spaced unevenly, its neighbour one unit away. 17 digits always read back.
  char buf[64];
  for (int precision = 0; precision < 17; ++precision) {
    std::snprintf(buf, sizeof buf, "%.*e", precision, x);
    if (readsBack(buf, x)) return toCharsForm(x, buf);
    for (int step : {-1, 1}) {
      const std::string other = neighbour(buf, step);
      if (!other.empty() && readsBack(other, x)) return toCharsForm(x, other);
    }
  }
  std::snprintf(buf, sizeof buf, "%.16e", x);
  return toCharsForm(x, buf);
}

std::string formatNumberPortable(double x) {
  if (std::isnan(x)) return "NaN";
  if (std::isinf(x)) return x < 0 ? "-Infinity" : "Infinity";
  if (x == 0) return "0";  // also -0
  return expand(shortestRoundTrip(x));
}

std::string formatNumber(double x) {
#ifdef __EMSCRIPTEN__
  return formatNumberPortable(x);
#else
  if (std::isnan(x)) return "NaN";
  if (std::isinf(x)) return x < 0 ? "-Infinity" : "Infinity";
  if (x == 0) return "0";  // also -0

  char buf[64];
  auto res = std::to_chars(buf, buf + sizeof buf, x);  // shortest round-trip form
  return expand(std::string(buf, res.ptr));
#endif
}

}  // namespace platform
