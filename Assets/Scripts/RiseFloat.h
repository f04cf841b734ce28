#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/widgets/FadeGroup.h"
#include "engine/widgets/TextLabel.h"

namespace game {

/// A "+N" that floats up from where it stands and fades out, for about a second, to show where
/// a rise came from. Rises that come while it floats add up into its number ("+1" becomes
/// "+3") rather than pile up; the first rise after it has gone starts a new float. Between
/// floats its object is inactive (or, for a one-off copy, removed), so a still screen stays
/// still.
class RiseFloat final : public wp::Component {
  WP_REFLECTED_CLASS()
 public:
  wp::Ref<wp::TextLabel> label;  ///< shows "+N"
  wp::Ref<wp::FadeGroup> fade;   ///< the float's opacity, of the label and what is behind it
  float duration = 1;            ///< seconds from the first rise to the end of the float
  float riseHeight = 80;         ///< logical pixels it climbs in that time
  bool removeWhenDone = false;   ///< a copy made for one rise goes when it ends
  std::string unit;              ///< said after the number: "+12 steps on your walk"

  /// Adds `amount` (positive) to the float under way, or starts one. A float whose parent is
  /// not in sight starts nothing: nobody would see the rise.
  void Add(int amount);
  /// The number shown; 0 while no float is under way.
  [[nodiscard]] int total() const { return total_; }

  void Update() override;
  void OnDisable() override;

 private:
  void Show();
  void End();

  wp::Vec2 home_{0, 0};  ///< where it starts, in its parent's rect
  bool homeKnown_ = false;
  float age_ = 0;
  int total_ = 0;
};

}  // namespace game
