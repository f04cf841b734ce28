/*
 * Compares five hub numbers with those of the previous frame and hands each increase to its
 * RiseFloat. Care stats are compared as ShownStat gives them, points as they stand.
 */
#include "Assets/Scripts/StatRises.h"

#include "Assets/Scripts/ShownStat.h"
#include "engine/core/ClassBuilder.h"

namespace game {

namespace {

/// Floats the rise from `last` to `now` on `rise`, if it is one, and keeps `now`.
void Rise(bool primed, int now, int& last, RiseFloat& rise) {
  // From 4 to 7 floats "+3". A fall floats nothing but is still kept, so a stat drained from 50 to
  // 48 floats "+1" on reaching 49.
  if (primed && now > last) rise.Add(now - last);
  last = now;
}

}  // namespace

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
  Rise(primed_, ShownStat(hub.orange), orange_, *orangeRise);
  Rise(primed_, ShownStat(hub.blue), blue_, *blueRise);
  Rise(primed_, ShownStat(hub.green), green_, *greenRise);
  Rise(primed_, hub.RPoints, recycled_, *recycledRise);
  Rise(primed_, hub.GPoints, discovery_, *discoveryRise);
  // Set after all five calls, so the first frame only records loaded values instead of floating
  // them as gains.
  primed_ = true;
}

}  // namespace game
