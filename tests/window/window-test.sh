#!/usr/bin/env bash
# The game in a real window: a private Xvfb, `wanderpet play` in it, xdotool as the player
# (tests/window/xvfb-harness.sh).
#
#   window-test.sh CASE WANDERPET PROBE
#
# CASE is one of: click (the steps button changes the screen), swipe (a mouse swipe pages),
# drift (a press on Steps that drifts 3 px is still a press, no swipe), ar-drift (so is one on
# the AR screen's camera button, which stays on AR), back (Escape closes the open panel, then
# goes back a screen), walk (the screen says that holding W walks, and it counts steps),
# walk-mode (walk mode from the steps card ignores a click and ends by a held press), sigterm,
# sigint and sighup (the signal saves the store and ends the game cleanly), resize (a landscape
# window keeps the portrait screen letterboxed), tall (a window resized to a 19.5:9 phone's
# shape is filled: the menu at its top, the navigation at its bottom, no bars), camera (the camera starts with the camera view
# and stops, its threads gone, when the screen goes home), pet (a click on the mascot shows its
# heart), vertical (drags of 60 px up or down
# with 2-10 px sideways never page), nav-swipe (a 60 px sideways drag that starts on a navigation
# button pages), arrow (">" from Steps goes to Clean up, the page on its right), ar-slide (a
# piece of trash tapped and slid 30 px is collected and the screen stays on AR), ar-miss (a tap
# 41 px off a piece's outline misses it).
set -euo pipefail

case_name=$1
wanderpet=$2
probe=$3

harness_name="window-test $case_name"
# shellcheck source=tests/window/xvfb-harness.sh
. "$(dirname "$0")/xvfb-harness.sh"
harness_start

splash=Button_Functions.SplashscreenExit.activeInHierarchy
start_game "$wanderpet" --watch GameLogic.gameState,GameLogic.Steps,GameLogic.arToggle,$splash \
  --watch Button_Functions.infoScreen.active,WalkKeyHint.hint.active,WalkMode.active \
  --watch MascotLife.heart.active \
  --watch GameLogic.RPoints,TrashPiece[0].position,TrashPiece[0].rotation \
  --watch TrashPiece[0].localScale

# A press on a UI object that drifts DX DY window pixels in three moves before its release.
drift_on() {  # PATH DX DY
  read -r lx ly < <("$probe" point "$1")
  read -r px py < <(to_window "$lx" "$ly")
  xdotool mousemove --window "$window" "$px" "$py" mousedown 1
  for i in 1 2 3; do
    xdotool mousemove --window "$window" $((px + $2 * i / 3)) $((py + $3 * i / 3))
  done
  xdotool mouseup 1
}

# A click at the window pixel whose logical x is X or just above, never below.
click_right_of() {  # logical X Y
  read -r px py < <(awk -v x="$1" -v y="$2" -v w="$win_w" -v h="$win_h" 'BEGIN {
    s = w / 1080 < h / 1920 ? w / 1080 : h / 1920
    x = int(x) < x ? int(x) + 1 : x
    wx = (w - 1080 * s) / 2 + x * s
    printf "%d %d\n", int(wx) < wx ? int(wx) + 1 : wx, (h - 1920 * s) / 2 + y * s }')
  xdotool mousemove --window "$window" "$px" "$py" click 1
}
# A press at logical LX0 LY0 dragged in three moves to LX1 LY1, released there.
drag() {  # LX0 LY0 LX1 LY1
  read -r px py < <(to_window "$1" "$2")
  read -r qx qy < <(to_window "$3" "$4")
  xdotool mousemove --window "$window" "$px" "$py" mousedown 1
  for i in 1 2 3; do
    xdotool mousemove --window "$window" $((px + (qx - px) * i / 3)) $((py + (qy - py) * i / 3))
  done
  xdotool mouseup 1
}
# No page was turned since the mark FROM: no new screen was logged after it, but ALLOWED.
stayed() {  # FROM [ALLOWED]
  ! tail -n +$(($1 + 1)) "$work/err" | grep -E '^info: watch: GameLogic.gameState = ' |
    grep -vqx "info: watch: GameLogic.gameState = ${2:-none}"
}
# On the AR screen with the camera view on, until a piece of trash has spawned: its logical
# centre, or with D the point D px right of its outline, as "X Y".
first_piece() {  # [D]
  click_on UI/Nav/ARButton
  wait_for '^info: watch: GameLogic.gameState = 2$'
  click_on UI/ARScreen/ARStart
  wait_for '^info: watch: TrashPiece\[0\].localScale = \['
  sleep 0.3  # faded in, and turned as it stays
  "$probe" piece "$(last_watch 'TrashPiece\[0\].position')" \
    "$(last_watch 'TrashPiece\[0\].rotation')" "$(last_watch 'TrashPiece\[0\].localScale')" "$@"
}

# The window resized to W x H, then a screenshot of a frame drawn at that size: its file in $shot.
resized_shot() {  # W H
  timeout "$patience" xdotool windowsize --sync "$window" "$1" "$2" ||
    fail "the window did not take $1x$2 within ${patience} s"
  geometry
  if [ "$win_w" -ne "$1" ] || [ "$win_h" -ne "$2" ]; then fail "the window is ${win_w}x${win_h}, not $1x$2"; fi
  # The game sees the new size before the key, which comes after it.
  xdotool key --window "$window" F12
  wait_for '^info: Screenshot saved to '
  shot=$(grep -Eo 'Screenshot saved to .*' "$work/err" | tail -n 1 | sed 's/^Screenshot saved to //')
}

# Past the splash to the home screen.
click_on UI/Splash/StartButton
wait_for "^info: watch: $splash = false\$"

case $case_name in
  click)
    click_on UI/Nav/StepsButton
    wait_for '^info: watch: GameLogic.gameState = 1$'
    ;;
  drift)
    drift_on UI/Nav/StepsButton -3 1
    wait_for '^info: watch: GameLogic.gameState = 1$'
    # A swipe would have paged in the frame the press landed in, so its line would be here.
    [ "$(last_watch GameLogic.gameState)" = 1 ] || fail "the press paged on"
    ;;
  ar-drift)
    click_on UI/Nav/ARButton
    wait_for '^info: watch: GameLogic.gameState = 2$'
    drift_on UI/ARScreen/ARStart 3 -2
    wait_for '^info: watch: GameLogic.arToggle = true$'
    [ "$(last_watch GameLogic.gameState)" = 2 ] || fail "the press left the AR screen"
    ;;
  camera)
    # The camera runs while its picture shows and not a moment longer: no thread of its
    # source is left once the screen is home again.
    camera_threads() { cat /proc/"$game_pid"/task/*/comm 2>/dev/null | grep -c src || true; }
    [ "$(camera_threads)" = 0 ] || fail "a camera thread runs before the camera view"
    click_on UI/Nav/ARButton
    wait_for '^info: watch: GameLogic.gameState = 2$'
    from=$(mark)
    click_on UI/ARScreen/ARStart
    wait_for '^info: camera: started$' "$from"
    some_camera_threads() { [ "$(camera_threads)" -gt 0 ]; }
    wait_until "the camera's thread" some_camera_threads
    from=$(mark)
    click_on UI/Menu/HomeButton
    wait_for '^info: watch: GameLogic.gameState = 0$' "$from"
    wait_for '^info: camera: stopped$' "$from"
    no_camera_threads() { [ "$(camera_threads)" = 0 ]; }
    wait_until "the camera's threads to end on home" no_camera_threads
    ;;
  back)
    click_on UI/Nav/StepsButton
    wait_for '^info: watch: GameLogic.gameState = 1$'
    click_on UI/Menu/InfoButton
    wait_for '^info: watch: Button_Functions.infoScreen.active = true$'
    from=$(mark)
    xdotool key --window "$window" Escape
    wait_for '^info: watch: Button_Functions.infoScreen.active = false$' "$from"
    [ "$(last_watch GameLogic.gameState)" = 1 ] || fail "closing Info did not return to steps"
    from=$(mark)
    xdotool key --window "$window" Escape
    wait_for '^info: watch: GameLogic.gameState = 0$' "$from"
    ;;
  swipe)
    read -r x0 y0 < <(to_window 900 1100)
    read -r x1 _ < <(to_window 180 1100)
    # The game takes one change of the touch a frame, however fast they come: no pacing needed.
    xdotool mousemove --window "$window" "$x0" "$y0" mousedown 1
    for i in 1 2 3 4 5 6; do
      xdotool mousemove --window "$window" $((x0 + (x1 - x0) * i / 6)) "$y0"
    done
    xdotool mouseup 1
    wait_for '^info: watch: GameLogic.gameState = [1-7]$'
    ;;
  walk)
    # The window tells that W walks, on the screen, until the player has walked.
    wait_for '^info: watch: WalkKeyHint.hint.active = true$'
    xdotool key --window "$window" F12
    wait_for '^info: Screenshot saved to '
    shot=$(grep -Eo 'Screenshot saved to .*' "$work/err" | tail -n 1 | sed 's/^Screenshot saved to //')
    read -r px py < <(to_window 290 1540)  # on the hint's dark pill, left of its text
    read -r r g b < <("$probe" pixel "$shot" "$px" "$py")
    if [ "$r" -ge 110 ] || [ "$g" -ge 110 ] || [ "$b" -ge 120 ]; then fail "no hint drawn: $r $g $b"; fi
    from=$(mark)
    # The walking detector holds a walk back until five steps have the rhythm of one (about
    # two and a half seconds of W), then counts them all.
    xdotool keydown --window "$window" w
    wait_for '^info: Step detected! Count: 4$'
    xdotool keyup --window "$window" w
    wait_for '^info: watch: WalkKeyHint.hint.active = false$' "$from"
    ;;
  walk-mode)
    click_on UI/Nav/StepsButton
    wait_for '^info: watch: GameLogic.gameState = 1$'
    from=$(mark)
    click_on UI/StepsScreen/WalkButton
    wait_for '^info: watch: WalkMode.active = true$' "$from"
    # A click where the AR button was, and a short press on the handle, do nothing.
    click_on UI/Nav/ARButton
    click_on UI/WalkMode/Screen/Handle
    sleep 0.5
    [ "$(last_watch WalkMode.active)" = true ] || fail "a click ended walk mode"
    [ "$(last_watch GameLogic.gameState)" = 1 ] || fail "a click in walk mode changed the screen"
    read -r lx ly < <("$probe" point UI/WalkMode/Screen/Handle)
    read -r px py < <(to_window "$lx" "$ly")
    from=$(mark)
    xdotool mousemove --window "$window" "$px" "$py" mousedown 1
    wait_for '^info: Walk mode: off, 0 steps$' "$from"
    xdotool mouseup 1
    sleep 0.3
    [ "$(last_watch GameLogic.gameState)" = 1 ] || fail "the hold's release paged"
    ;;
  sigterm | sigint | sighup)
    signal=$(echo "${case_name#sig}" | tr '[:lower:]' '[:upper:]')
    xdotool keydown --window "$window" w
    wait_for '^info: Step detected! Count: 3$'
    xdotool keyup --window "$window" w
    # Started from this script, the game had SIGINT ignored by the shell: it quits all the same.
    kill -"$signal" "$game_pid"
    status=0
    wait "$game_pid" || status=$?
    game_pid=
    [ "$status" -eq 0 ] || fail "exit status $status after SIG$signal"
    # The game is over, so its log is whole: the last step it booked (the walking detector books
    # one up to half a second after its footfall) is the one to be saved.
    steps=$(grep -Eo 'Step detected! Count: [0-9]+' "$work/err" | tail -n 1 | grep -Eo '[0-9]+$')
    grep -Eq "\"DailySteps\": *$steps\b" "$work/prefs.json" ||
      fail "the store was not saved with $steps steps: $(cat "$work/prefs.json")"
    ;;
  pet)
    click_on Stage/Mascot/Body
    wait_for '^info: watch: MascotLife.heart.active = true$'
    wait_for '^info: watch: MascotLife.heart.active = false$'
    [ "$(last_watch GameLogic.gameState)" = 0 ] || fail "the tap on the pet paged"
    ;;
  resize)
    resized_shot 800 600
    size=$("$probe" size "$shot")
    [ "$size" = "800 600" ] || fail "the screenshot is $size, not 800 600"
    # 600 high fits 337 of width: bars left and right, the game in the middle.
    for x in 40 760; do
      [ "$("$probe" pixel "$shot" "$x" 300)" = "0 0 0" ] || fail "no letterbox bar at x=$x"
    done
    [ "$("$probe" pixel "$shot" 400 300)" != "0 0 0" ] || fail "nothing drawn in the middle"
    # And a click still lands where the screen is drawn.
    click_on UI/Nav/StepsButton
    wait_for '^info: watch: GameLogic.gameState = 1$'
    ;;
  tall)
    resized_shot 400 867
    # No bar above or below: the first and last rows are the game's.
    for y in 0 866; do
      for x in 20 200 380; do
        [ "$("$probe" pixel "$shot" "$x" "$y")" != "0 0 0" ] || fail "a letterbox bar at $x,$y"
      done
    done
    # The menu keeps to the top and the navigation to the bottom of the taller screen.
    read -r _ menu_y < <("$probe" --screen 400x867 point UI/Menu/InfoButton)
    read -r _ nav_y < <("$probe" --screen 400x867 point UI/Nav/StepsButton)
    [ "${menu_y%.*}" -lt 200 ] || fail "the menu at y=$menu_y of 2340"
    [ "${nav_y%.*}" -gt 2140 ] || fail "the navigation at y=$nav_y of 2340"
    # The navigation as drawn there is the one a click presses.
    click_on UI/Nav/StepsButton
    wait_for '^info: watch: GameLogic.gameState = 1$'
    ;;
  vertical)
    click_on UI/Nav/StepsButton
    wait_for '^info: watch: GameLogic.gameState = 1$'
    from=$(mark)
    # Over the world between the walk card and the goal card, clear of their buttons.
    drag 150 1100 152 1160
    drag 900 1200 895 1140
    drag 540 1150 550 1210
    # The info button is pressed after the drags have been seen, one change a frame, in order.
    click_on UI/Menu/InfoButton
    wait_for '^info: watch: Button_Functions.infoScreen.active = true$' "$from"
    stayed "$from" 4 || fail "a vertical drag paged"  # 4: the info screen
    ;;
  nav-swipe)
    click_on UI/Nav/StepsButton
    wait_for '^info: watch: GameLogic.gameState = 1$'
    read -r lx ly < <("$probe" point UI/Nav/StepsButton)
    drag "$lx" "$ly" $((${lx%.*} + 60)) "$ly"
    # A rightward swipe from Steps shows Clean up; a press would have stayed on Steps.
    wait_for '^info: watch: GameLogic.gameState = 2$'
    ;;
  arrow)
    click_on UI/Nav/StepsButton
    wait_for '^info: watch: GameLogic.gameState = 1$'
    click_on UI/Nav/NextPageButton
    wait_for '^info: watch: GameLogic.gameState = 2$'
    ;;
  ar-slide)
    read -r lx ly < <(first_piece)
    from=$(mark)
    drag "$lx" "$ly" "$(awk -v x="$lx" 'BEGIN { print x + 30 }')" "$ly"
    wait_for '^info: watch: GameLogic.RPoints = 10$' "$from"
    # The view's button, pressed after the slide's end has been seen, turns the view off.
    click_on UI/ARScreen/ARStart
    wait_for '^info: watch: GameLogic.arToggle = false$' "$from"
    stayed "$from" || fail "the slide that collected a piece paged"
    ;;
  ar-miss)
    read -r lx ly < <(first_piece 41)
    from=$(mark)
    click_right_of "$lx" "$ly"
    click_on UI/ARScreen/ARStart
    wait_for '^info: watch: GameLogic.arToggle = false$' "$from"
    ! tail -n +$((from + 1)) "$work/err" | grep -Eq '^info: watch: GameLogic.RPoints = ' ||
      fail "a tap 41 px off the piece's outline collected it"
    ;;
  *)
    fail "unknown case"
    ;;
esac
echo "window-test $case_name: ok"
