#include "Assets/Scripts/StatRises.h"

#include "Assets/Scripts/ShownStat.h"
#include "engine/core/ClassBuilder.h"

namespace game {

const wp::ClassInfo& StatRises::StaticClass() {
  static const wp::ClassInfo info = wp::ClassBuilder<StatRises>("StatRises")
                                        .Field("gameLogic", &StatRises::gameLogic)
                                        .Field("orangeRise", &StatRises::orangeRise)
                                        .Field("blueRise", &StatRises::blueRise)
                                        .Field("greenRise", &StatRises::greenRise)
                                        .Field("recycledRise", &StatRises::recycledRise)
                                        .Field("discoveryRise", &StatRises::discoveryRise)
                                        .Build();
  return info;
}

void StatRises::Update() {
  const GameLogic& hub = *gameLogic;
  Rise(ShownStat(hub.orange), orange_, *orangeRise);
  Rise(ShownStat(hub.blue), blue_, *blueRise);
  Rise(ShownStat(hub.green), green_, *greenRise);
  Rise(hub.RPoints, recycled_, *recycledRise);
  Rise(hub.GPoints, discovery_, *discoveryRise);
  primed_ = true;
}

void StatRises::Rise(int now, int& last, RiseFloat& rise) {
  if (primed_ && now > last) rise.Add(now - last);
  last = now;
}

}  // namespace game
