/*
 * Holds the table of liveries as constants and looks them up by key. Each row points to an
 * AircraftType and adds the picture, shadow frame and speeds; kAll lists the rows' addresses, and
 * both all and find work from that list. A new livery therefore needs its declaration in the
 * header, a row here and an entry in kAll.
 */
#include "general/Livery.h"

#include "general/AircraftType.h"

// key, picture, type row, shadow frame, arrival, departure, rotation, acceleration,
// deceleration, climb rate (absent: kept)
constinit const Livery Livery::B777{"B777", "B777", &AircraftType::B777, 1, 160, 160, 140, {}, {}, {}};
// The values are positional, so two swapped speeds would still compile; check them against the
// order given above. An empty {} is an absent optional and not zero: writing 0 instead would make
// the value present.
constinit const Livery Livery::C17{"C17", "C17", &AircraftType::C17, 1, 150, 160, 140, {}, {}, {}};
constinit const Livery Livery::B737_red{"B737_red", "B737_red", &AircraftType::B737, 1, 140, 160, 140, {},
                                        {},         {}};
// Liveries of one type repeat its numbers in each row, and nothing ties them together: a new
// arrival speed for the B737 has to be changed in the red, blue and white rows alike.
constinit const Livery Livery::B737_blue{"B737_blue", "B737_blue", &AircraftType::B737, 1, 140, 160, 140, {},
                                         {},          {}};
constinit const Livery Livery::B737_white{
    "B737_white", "B737_white", &AircraftType::B737, 1, 140, 160, 140, {}, {}, {}};
constinit const Livery Livery::B747_red{"B747_red", "B747_red", &AircraftType::B747, 1, 150, 160, 140, {},
                                        {},         {}};
constinit const Livery Livery::B747_blue{"B747_blue", "B747_blue", &AircraftType::B747, 1, 150, 160, 140, {},
                                         {},          {}};
constinit const Livery Livery::B747_white{
    "B747_white", "B747_white", &AircraftType::B747, 1, 150, 160, 140, {}, {}, {}};
constinit const Livery Livery::LR35_red{"LR35_red", "LR35_red", &AircraftType::LR35, 3, 120, 130, 110, {},
                                        {},         {}};
constinit const Livery Livery::LR35_white{
    "LR35_white", "LR35_white", &AircraftType::LR35, 3, 120, 130, 110, {}, {}, {}};
constinit const Livery Livery::LR35_blue{"LR35_blue", "LR35_blue", &AircraftType::LR35, 3, 120, 130, 110, {},
                                         {},          {}};
constinit const Livery Livery::Heli_red{"Heli_red", "Heli_red", &AircraftType::Heli, 4, 70, 70, 10, {},
                                        {},         {}};
// The first row with values of its own for acceleration (0.4) and deceleration (0.3); its climb
// rate is still absent.
constinit const Livery Livery::Concorde{
    "Concorde", "Concorde", &AircraftType::Concorde, 2, 180, 600, 140, 0.4, 0.3, {}};
constinit const Livery Livery::Apache{"Apache", "Apache", &AircraftType::Apache, 2, 140, 140, 10, 2, 4, {}};
// This row and the next two carry the same numbers and differ in key, picture and type. They are
// the only ones that give a climb rate, 3000.
constinit const Livery Livery::Hawkeye{"Hawkeye", "Hawkeye", &AircraftType::Hawkeye, 2, 250, 600, 150, 4,
                                       3,         3000};
constinit const Livery Livery::Tomcat{"Tomcat", "Tomcat", &AircraftType::Tomcat, 2, 250, 600, 150, 4,
                                      3,        3000};
constinit const Livery Livery::Viking{"Viking", "Viking", &AircraftType::Viking, 2, 250, 600, 150, 4,
                                      3,        3000};
constinit const Livery Livery::DH8_blue{"DH8_blue", "DH8_blue", &AircraftType::DH8, 2, 120, 140, 100, {},
                                        {},         {}};
constinit const Livery Livery::DH8_red{"DH8_red", "DH8_red", &AircraftType::DH8, 2, 120, 140, 100, {},
                                       {},        {}};
constinit const Livery Livery::DH8_white{"DH8_white", "DH8_white", &AircraftType::DH8, 2, 120, 140, 100, {},
                                         {},          {}};
// Acceleration and deceleration are independent: 7 against 0.5 here.
constinit const Livery Livery::SpaceShuttle{
    "SpaceShuttle", "SpaceShuttle", &AircraftType::SpaceShuttle, 2, 220, 2000, 400, 7, 0.5, {}};
// The three float planes share the red picture.
constinit const Livery Livery::FloatPlane_red{
    "FloatPlane_red", "FloatPlane_red", &AircraftType::Float, 4, 90, 80, 60, {}, {}, {}};
// Key and picture part ways here: find needs "FloatPlane_blue", while the catalog asset is
// "FloatPlane_red". Code that wants the art must read picture and not key.
constinit const Livery Livery::FloatPlane_blue{
    "FloatPlane_blue", "FloatPlane_red", &AircraftType::Float, 4, 90, 80, 60, {}, {}, {}};
constinit const Livery Livery::FloatPlane_green{
    "FloatPlane_green", "FloatPlane_red", &AircraftType::Float, 4, 90, 80, 60, {}, {}, {}};
constinit const Livery Livery::A380_green{
    "A380_green", "A380_green", &AircraftType::A380, 1, 160, 160, 140, {}, {}, {}};
constinit const Livery Livery::A380_white{
    "A380_white", "A380_white", &AircraftType::A380, 1, 160, 160, 140, {}, {}, {}};
constinit const Livery Livery::A380_yellow{
    "A380_yellow", "A380_yellow", &AircraftType::A380, 1, 160, 160, 140, {}, {}, {}};

namespace {

// Kept by hand in the order of the rows above. A row left out would still compile and work by its
// member name, but all would skip it and find would return nullptr for its key.
constexpr const Livery* kAll[] = {
    &Livery::B777,
    &Livery::C17,
    &Livery::B737_red,
    &Livery::B737_blue,
    &Livery::B737_white,
    &Livery::B747_red,
    &Livery::B747_blue,
    &Livery::B747_white,
    &Livery::LR35_red,
    &Livery::LR35_white,
    &Livery::LR35_blue,
    &Livery::Heli_red,
    &Livery::Concorde,
    &Livery::Apache,
    &Livery::Hawkeye,
    &Livery::Tomcat,
    &Livery::Viking,
    &Livery::DH8_blue,
    &Livery::DH8_red,
    &Livery::DH8_white,
    &Livery::SpaceShuttle,
    &Livery::FloatPlane_red,
    &Livery::FloatPlane_blue,
    &Livery::FloatPlane_green,
    &Livery::A380_green,
    &Livery::A380_white,
    &Livery::A380_yellow,
};

}  // namespace

// The span views the static array, so it stays valid for the whole run and the caller owns
// nothing.
std::span<const Livery* const> Livery::all() {
  return kAll;
}

const Livery* Livery::find(const std::string& key) {
  // Compares the text itself, exactly and with case: "B737_red" gives its row, "b737_red" gives
  // nullptr. Were a key used twice, the earlier entry of kAll would win. The pointer returned is
  // the address of the static row, so it can be compared with &Livery::B737_red and must not be
  // deleted.
  for (const Livery* l : kAll)
    if (key == l->key) return l;
  return nullptr;
}
