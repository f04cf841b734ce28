/*
 * Both labels are rewritten on each Update without testing for a change, so code that alters the
 * hub's counters need not notify anything.
 */
#include "Assets/Scripts/RPoints.h"

#include "engine/core/ClassBuilder.h"
#include "engine/core/NumberText.h"

namespace game {

const wp::ClassInfo& RPoints::StaticClass() {
  static const wp::ClassInfo info = wp::ClassBuilder<RPoints>("RPoints")
                                        .Field("Recycled", &RPoints::Recycled)
                                        .Field("discovery", &RPoints::discovery)
                                        .Field("gameLogic", &RPoints::gameLogic)
                                        .Build();
  return info;
}

void RPoints::Update() {
  Recycled->text = wp::FormatInt(gameLogic->RPoints);
  // GPoints also rises with each step that StepCounter books.
  discovery->text = wp::FormatInt(gameLogic->GPoints);
}

}  // namespace game
