#pragma once
// The two radar scopes of a shift: the small one in the bottom-right corner and the large
// one that a click opens. Both map the world (-300..1324, -300..1068) onto their own
// pixels and show one blip per pool slot in the air, refreshed by the shift's tick.
#include <memory>
#include <vector>

#include "platform/display/Clip.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/TextField.h"

class PlayField;
namespace airports {
struct RadarMap;
}

class SmallRadar : public platform::Sprite {
 public:
  // A scope on the shift's field showing the airport's map.
  SmallRadar(PlayField& field, const airports::RadarMap& map);
  PlayField* field;
  const airports::RadarMap* map;
  std::shared_ptr<platform::Clip> image;
  std::shared_ptr<platform::Clip> maximizeButton;
  std::vector<std::shared_ptr<platform::Clip>> blipArray;  // one per pool slot

  void init();
  void updateBlip(double posX, double posY, double altitude, double speed, int arrayPos);
  void remove() {}
  static platform::Point scale(double posX, double posY);

 private:
  bool initDone_ = false;
};

class LargeRadar;

// A tagged blip of the large scope; its four trail dots are children of the scope.
class SuperBlip : public platform::Sprite {
 public:
  explicit SuperBlip(LargeRadar& radar);
  LargeRadar* radar;
  std::shared_ptr<platform::Clip> blip;
  std::shared_ptr<platform::TextField> altitude;
  std::shared_ptr<platform::TextField> speed;
  std::shared_ptr<platform::Clip> dot1, dot2, dot3, dot4;
  void init();

 private:
  bool initDone_ = false;
};

class LargeRadar : public platform::Sprite {
 public:
  LargeRadar(PlayField& field, const airports::RadarMap& map);
  PlayField* field;
  const airports::RadarMap* map;
  std::shared_ptr<platform::Clip> image;
  std::vector<std::shared_ptr<SuperBlip>> blipArray;

  void init();
  void updateBlip(double posX, double posY, double altitude, double speed, int arrayPos);
  void updateDots(int arrayPos);
  void removeDots(int arrayPos);
  void remove() {}
  static platform::Point scale(double posX, double posY);

 private:
  bool initDone_ = false;
};
