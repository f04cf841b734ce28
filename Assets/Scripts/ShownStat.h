#pragma once

namespace game {

/// The whole number a player reads for a care stat: rounded down, so a bar never claims a
/// point it has not got, and kept to 0..100 as the bar shows it (a stat stands above 100 only
/// until the hub's next frame step). A hair of tolerance keeps ten steps' 0.1 adding up to 1.
[[nodiscard]] int ShownStat(float stat);

}  // namespace game
