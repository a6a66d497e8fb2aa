#pragma once
// An in-flight emergency, declared by one arrival when the level has one armed: the
// label "EMERGENCY", a drawn kind with its popup, and 40 seconds to get the aircraft down.
// A critical kind still airborne at the end goes down ("aboutToCrash"); the sick passenger
// only reminds the controller. The timer belongs to the flight: a recycled aircraft's
// emergency lapses, and nothing acts after the level ends.
#include <memory>

#include "platform/core/Scheduler.h"

class DialogQueue;
class Aircraft;

class Emergency {
 public:
  static constexpr double durationMs = 40000;
  static constexpr int kinds = 6;

  struct Kind {
    const char* text;
    const char* face;
    bool critical;
  };
  // The kinds by draw 1 to 6.
  static const Kind& kindOf(int draw);

  // Labels the aircraft, draws the kind (its popup on the shift's dialogs), starts the timer.
  Emergency(DialogQueue& dialogs, Aircraft& aircraft);
  ~Emergency();
  Emergency(const Emergency&) = delete;
  Emergency& operator=(const Emergency&) = delete;

  DialogQueue* dialogs;
  Aircraft* aircraft;
  std::shared_ptr<platform::Timer> timer;
  bool situationCritical = false;
  int kind = 0;  // the draw, 1 to 6

  // Draws the kind and opens its popup.
  void chooseEmergency();
  // The end of the 40 seconds.
  void timerComplete();
};
