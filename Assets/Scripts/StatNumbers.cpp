/*
 * Copies the hub's three care stats to their labels on every frame, passing each through ShownStat
 * so that a label reads a whole number from 0 to 100. It only reads the hub and keeps no copy, so
 * a changed stat shows at the next Update.
 */
#include "Assets/Scripts/StatNumbers.h"

#include "Assets/Scripts/ShownStat.h"
#include "engine/core/ClassBuilder.h"
#include "engine/core/NumberText.h"

namespace game {

const wp::ClassInfo& StatNumbers::StaticClass() {
  static const wp::ClassInfo info = wp::ClassBuilder<StatNumbers>("StatNumbers")
                                        .Field("gameLogic", &StatNumbers::gameLogic)
                                        .Field("orangeText", &StatNumbers::orangeText)
                                        .Field("blueText", &StatNumbers::blueText)
                                        .Field("greenText", &StatNumbers::greenText)
                                        .Build();
  return info;
}

void StatNumbers::Update() {
  const GameLogic& hub = *gameLogic;
  orangeText->text = wp::FormatInt(ShownStat(hub.orange));
  blueText->text = wp::FormatInt(ShownStat(hub.blue));
  greenText->text = wp::FormatInt(ShownStat(hub.green));
}

}  // namespace game
