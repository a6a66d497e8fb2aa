/*
 * Keeps the layout and traffic data of the airports in one table and turns draws into livery
 * names. The lookup hands out a reference to a shared read-only row, and the drop setter goes
 * through the same lookup, so both treat an unknown number alike. The two livery functions hold no
 * changing state: their result depends on the draw alone.
 */
#include "levels/Airports.h"

namespace airports {

// The table is built on the first call and lives until the program ends, so callers may keep the
// reference. Rows are filled by position: the two streams have the same type, so swapping them
// still compiles but exchanges their timers. An empty stream leaves its interval at 0.
const Airport& airport(int number) {
  static const std::vector<Airport> table = {
      {1,
       "Level_1_Background",
       {{&Level::selectRunway27R, {620, 286, 95, 45}},
        {&Level::selectRunway27L, {620, 330, 95, 45}},
        {&Level::selectRunway18, {538, 187, 41, 83}},
        {&Level::selectRunway05, {380, 522, 75, 69}},
        {&Level::selectHelipad, {696, 430, 20, 20}}},
       22500,
       {{"Runway_18_arrival", -300, 60, 90, 140},
        {"Runway_27R_arrival", 950, -300, 180, 140},
        {"Runway_27L_arrival", 950, 1068, 360, 140}},
       {150000, {{"Runway_05_arrival", -300, 514, 110, 140}}, primaryLivery},
       {210000, {{"Helicopter_arrival", 900, -300, 180, 140}}, helicopterLivery},
       {{0, "Runway_18_arrival", -30, 60, 90, 550}, {1, "Runway_27R_arrival", 950, -30, 180, 600}},
       {}},
      {2,
       "Level_2_Background",
       {{&Level::selectRunway33, {546, 386, 86, 95}},
        {&Level::selectRunway03, {648, 386, 86, 95}},
        {&Level::selectRunway09, {439, 81, 78, 39}},
        {&Level::selectHelipad, {627, 38, 20, 20}}},
       19000,
       {{"Runway_03_arrival", -300, 534, 100, 140},
        {"Runway_33_arrival", 1324, 192, 230, 140},
        {"Runway_09_arrival", -300, 500, 50, 140}},
       {},
       {150000, {{"Helicopter_arrival", -300, 590, 60, 110}}, helicopterLivery},
       {{0, "Runway_09_arrival", -10, 257, 50, 800}, {1, "Runway_33_arrival", 1034, 435, 230, 800}},
       {}},
      {3,
       "Level_3_Background",
       {{&Level::selectRunway33_3, {525, 350, 42, 68}},
        {&Level::selectRunway03_3, {295, 348, 42, 68}},
        {&Level::selectRunway27_3, {557, 291, 61, 30}},
        {&Level::selectHelipad, {330, 209, 20, 20}},
        {&Level::selectFloatBase_3, {115, 119, 49, 148}}},
       22500,
       {{"Runway_03_arrival_3", 1199, 1068, 293, 140},
        {"Runway_27_arrival", 1324, 1068, 328.5, 140},
        {"Runway_33_arrival_3", 940, 1068, 330, 140}},
       {150000, {{"FloatPlane_arrival", -93, 1068, 15, 90}}, ""},
       {210000, {{"Helicopter_arrival", 1212, -300, 239.1, 90}}, helicopterLivery},
       {{0, "Runway_03_arrival_3", 383, 721, 293, 800}, {1, "Runway_27_arrival", 1022, 575, 328.5, 800}},
       {}},
      {4,
       "Level_4_Background",
       {{&Level::selectRunway06_4, {504, 498, 95, 43}}, {&Level::selectRunway10_4, {446, 221, 95, 39}}},
       16000,
       {{"Runway_10_arrival", -300, 197, 93.3, 140}, {"Runway_06_arrival", -300, 946, 63.1, 140}},
       {},
       {},
       {{0, "Runway_10_arrival", 0, 214, 93.3, 500}, {1, "Runway_06_arrival", 136, 724, 63.1, 500}},
       {}},
      {5,
       "Level_5_Background",
       {{&Level::selectRunway28_5, {530, 189, 100, 58}},
        {&Level::selectRunway29_5, {223, 564, 140, 90}},
        {&Level::selectHelipad, {496, 624, 69, 72}}},
       20000,
       {{"Runway_28_arrival", -300, -63, 97, 140}, {"Runway_29_arrival", 1324, 951, 298.5, 140}},
       {150000, {}, ""},
       {150000, {{"Helicopter_arrival", 1255, -300, 217, 90}}, helicopterLivery},
       {{0, "Runway_28_arrival", 218, 0, 97, 500}, {1, "Runway_29_arrival", 1006, 779, 298.5, 500}},
       {{2, 6, "Apron1_departureORIG", 322, 90, 195},
        {3, 7, "Apron1_departure", 348, 98, 195},
        {4, 8, "Apron2_departure", 514, 449, 148}}},
      {6,
       "Level_6_Background",
       {{&Level::selectRunway34_6, {250, 340, 48, 64}}, {&Level::selectRunway27_6, {384, 145, 72, 30}}},
       20000,
       {{"Runway_34_arrival", 758, 1068, 318.4, 140}, {"Runway_27_arrival_6", 1324, -300, 221.4, 140}},
       {200000, {}, ""},
       {210000, {}, ""},
       {{0, "Runway_34_arrival", 452, 723, 318.4, 500}, {1, "Runway_27_arrival_6", 1024, 42, 221.4, 500}},
       {}},
  };
  // Numbers outside the table become 1 before the index is formed, so 0 and 7 both give airport 1.
  // The upper bound must grow with the table, or a seventh row could not be reached.
  if (number < 1 || number > 6) number = 1;
  // The row is found by position, not by its number field, so the rows must stay in number order.
  return table[number - 1];
}

void applyDrops(Level& level, int number) {
  // Each entry pairs a pointer to a Level member with its rectangle. Only the listed members are
  // written: airport 4 sets two, and the level's other rectangles keep what they held.
  for (const Drop& d : airport(number).drops) level.*(d.field) = d.rect;
}

// Draws 1 to 3 give blue, 4 to 7 red and 8 to 10 green, so red has four draws of ten and the
// others three.
std::string floatPlaneLivery(int draw) {
  if (draw <= 3) return "FloatPlane_blue";
  if (draw <= 7) return "FloatPlane_red";
  return "FloatPlane_green";
}

std::string carrierLivery(int draw) {
  static const char* const types[] = {"Hawkeye", "Tomcat", "Viking"};
  // A remainder can be negative in C++, so 3 is added before the second one: draw 0 gives -1, then
  // 2, Viking, instead of an index before the array. Draw 10 gives 9, then 0, Hawkeye.
  return types[((draw - 1) % 3 + 3) % 3];
}

}  // namespace airports
