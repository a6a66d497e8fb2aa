#pragma once
// The game's own words, named once: the flight phases, the controller's instructions, the
// radio's read-back keys, the popup faces, the play styles, the store's top-level keys,
// the world box and the one pair of degree and radian factors. The values are what the
// game stores, shows and compares; a name may be added, a value never changes.

// The phase of a flight (Aircraft.flightPhase): what the aircraft is doing, which panel
// it opens and how the pair test treats it.
namespace Phase {
inline constexpr const char* inbound = "inbound";
inline constexpr const char* final_approach = "final_approach";
inline constexpr const char* vectors = "vectors";
inline constexpr const char* hold = "hold";
inline constexpr const char* go_around = "go_around";
inline constexpr const char* runway_change = "runway_change";
inline constexpr const char* landing_roll = "landing_roll";
inline constexpr const char* expedite_off = "expedite_off";
inline constexpr const char* taxi_in = "taxi_in";
inline constexpr const char* taxi_in_short = "taxi_in_short";
inline constexpr const char* loading = "loading";
inline constexpr const char* request_taxi = "request_taxi";
inline constexpr const char* taxi_out = "taxi_out";
inline constexpr const char* past_hold_line = "past_hold_line";
inline constexpr const char* takeoff_roll = "takeoff_roll";
inline constexpr const char* heli_request_departure = "heli_request_departure";
inline constexpr const char* heli_climb = "heli_climb";
inline constexpr const char* float_dep = "float_dep";
inline constexpr const char* climbout = "climbout";
// An emergency that ended airborne: the aircraft sinks 5 a frame and crashes at 0.
inline constexpr const char* aboutToCrash = "aboutToCrash";
}  // namespace Phase

// The controller's standing instruction to a ground aircraft (Aircraft.instruction).
namespace Instruction {
inline constexpr const char* hold_short = "hold_short";
inline constexpr const char* hold_short_of_a_runway = "hold_short_of_a_runway";
inline constexpr const char* cross_a_runway = "cross_a_runway";
inline constexpr const char* line_up = "line_up";
inline constexpr const char* cleared_for_takeoff = "cleared_for_takeoff";
inline constexpr const char* cleared_immediate_takeoff = "cleared_immediate_takeoff";
}  // namespace Instruction

// The keys of the radio's read-backs: each names the reply clip the pilots speak.
namespace Reply {
inline constexpr const char* request_taxi = "request_taxi";
inline constexpr const char* ready_for_departure = "ready_for_departure";
inline constexpr const char* on_the_pushback = "on_the_pushback";
inline constexpr const char* hold_short = "hold_short";
inline constexpr const char* line_up = "line_up";
inline constexpr const char* cleared_for_takeoff = "cleared_for_takeoff";
inline constexpr const char* cleared_immediate_takeoff = "cleared_immediate_takeoff";
inline constexpr const char* abort_takeoff = "abort_takeoff";
inline constexpr const char* cross = "cross";
inline constexpr const char* going_around = "going_around";
inline constexpr const char* slow_down = "slow_down";
inline constexpr const char* speed_up = "speed_up";
inline constexpr const char* expedite_off = "expedite_off";
inline constexpr const char* hold_overhead = "hold_overhead";
inline constexpr const char* roger = "roger";
inline constexpr const char* will_land = "will_land";
inline constexpr const char* thank_you = "thank_you";
inline constexpr const char* right_turn = "right_turn";
inline constexpr const char* left_turn = "left_turn";
inline constexpr const char* taxiing_to = "taxiing_to";
inline constexpr const char* will = "will";
inline constexpr const char* is = "is";
inline constexpr const char* cleared_to_land = "cleared_to_land";
inline constexpr const char* engine_failure = "engine_failure";
inline constexpr const char* hydraulic_failure = "hydraulic_failure";
inline constexpr const char* losing_control = "losing_control";
inline constexpr const char* birdstrike = "birdstrike";
inline constexpr const char* medical_emergency = "medical_emergency";
inline constexpr const char* engine_fire = "engine_fire";
inline constexpr const char* fire_on_board = "fire_on_board";
inline constexpr const char* returning_to_land = "returning_to_land";
inline constexpr const char* terrorist_hijack = "terrorist_hijack";
}  // namespace Reply

// How a flight's speed stands after the slower and faster commands (Aircraft.speedAdjusted).
namespace SpeedStep {
inline constexpr const char* normal = "normal";
inline constexpr const char* slow = "slow";
inline constexpr const char* fast = "fast";
}  // namespace SpeedStep

// Whether a flight is an arrival or a departure (Aircraft.arrivalOrDeparture), also the
// kind of its engine sound.
namespace Movement {
inline constexpr const char* arrival = "arrival";
inline constexpr const char* departure = "departure";
}  // namespace Movement

// The kinds of Level.adjustCount: a movement booked, a crash, a fine or bonus.
namespace Booking {
inline constexpr const char* arrival = "arrival";
inline constexpr const char* departure = "departure";
inline constexpr const char* crash = "crash";
inline constexpr const char* adjustment = "adjustment";
}  // namespace Booking

// Where Level.setAircraftIndex puts an aircraft among the level's children.
namespace Stack {
inline constexpr const char* top = "top";
inline constexpr const char* bottom = "bottom";
}  // namespace Stack

// The faces of a popup (the labels of its picture).
namespace Face {
inline constexpr const char* supervisor_happy = "supervisor_happy";
inline constexpr const char* supervisor_neutral = "supervisor_neutral";
inline constexpr const char* supervisor_angry = "supervisor_angry";
inline constexpr const char* pilot = "pilot";
inline constexpr const char* stewardess_happy = "stewardess_happy";
inline constexpr const char* stewardess_angry = "stewardess_angry";
inline constexpr const char* stewardess_neutral = "stewardess_neutral";
inline constexpr const char* stewardess_pilot = "stewardess_pilot";
}  // namespace Face

// Main.levelStyle: the play style of a shift, also the best-salary field "typeN" it keeps.
namespace PlayStyle {
inline constexpr int none = 0;  // no style chosen yet in this run
inline constexpr int endurance = 1;
inline constexpr int suddenDeath = 3;
}  // namespace PlayStyle

// The top-level keys of the local store.
namespace StoreKey {
inline constexpr const char* initialized = "initialized";
inline constexpr const char* receivedMessageNumber = "receivedMessageNumber";
inline constexpr const char* savedProfileArray = "savedProfileArray";
}  // namespace StoreKey

// The world in play-field pixels: an aircraft beyond it leaves the game (recycled), and
// the radars map it onto their screens. The airspace is the part whose exit is fined.
namespace World {
inline constexpr double left = -300, right = 1324, top = -300, bottom = 1068;
inline constexpr double airspaceLeft = -50, airspaceRight = 1074, airspaceTop = -50, airspaceBottom = 773;
}  // namespace World

// Degrees per radian and radians per degree, as the game's bearings and motion use them.
namespace Angles {
inline constexpr double oneEightyDivMathPi = 57.2957795785523;
inline constexpr double mathPiDiv180 = 0.017453292519943295;
}  // namespace Angles
