/*
 * Describes to the engine a class made up of scene references: two private players, then clips in
 * a music group and an effects group. The description is a function-local static, so it is built
 * on the first call and the same object is returned from then on.
 */
#include "Assets/Scripts/AudioManager.h"

#include "engine/core/ClassBuilder.h"

namespace game {

const wp::ClassInfo& AudioManager::StaticClass() {
  using A = AudioManager;
  // Each string repeats its member's exact spelling, mixed case included. The two players are
  // listed before the groups, although the header declares them last.
  static const wp::ClassInfo info = wp::ClassBuilder<A>("AudioManager")
                                        .PrivateField("musicSource", &A::musicSource)
                                        .PrivateField("SFXSource", &A::SFXSource)
                                        .Group("--Music--")
                                        .Field("mainTheme", &A::mainTheme)
                                        .Field("arTheme", &A::arTheme)
                                        .Group("--SFX--")
                                        .Field("SmallButtons", &A::SmallButtons)
                                        .Field("MediumButtons", &A::MediumButtons)
                                        .Field("BottomButtons", &A::BottomButtons)
                                        .Field("skinsSwap", &A::skinsSwap)
                                        .Field("open", &A::open)
                                        .Field("close", &A::close)
                                        .Field("trashPickup", &A::trashPickup)
                                        .Field("qwack", &A::qwack)
                                        .Build();
  return info;
}

}  // namespace game
