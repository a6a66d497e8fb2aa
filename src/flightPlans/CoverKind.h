#pragma once
// The kinds of cover over a facility that is not open yet (Cover): the works over a runway,
// a helipad's cover and a float base's cover. An airport's record names them by kind.
enum class CoverKind { Construction, HelipadCover, FloatDockCover };

// The kind's name, as the log and a placeholder picture's name spell it.
constexpr const char* nameOf(CoverKind kind) {
  switch (kind) {
    case CoverKind::Construction:
      return "Construction";
    case CoverKind::HelipadCover:
      return "HelipadCover";
    case CoverKind::FloatDockCover:
      return "FloatDockCover";
  }
  return "";
}
