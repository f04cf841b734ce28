#!/usr/bin/env bash
# Remakes the screen pictures under docs/screens/ with the simulator's headless drawing.
# Run it after changing art or layout: bash tools/render-screens.sh [path/to/wanderpet]
set -euo pipefail

cd "$(dirname "$0")/.."
wanderpet=${1:-build/wanderpet}
out=docs/screens
if [ ! -x "$wanderpet" ]; then
  echo "render-screens: no $wanderpet; build first (see the README) or pass its path" >&2
  exit 1
fi
mkdir -p "$out"

# Lines that every picture starts from: past the splash and the welcome popup.
start='{"call": "Button_Functions.Splashscreen_Button", "frames": 1}
{"click": "CloseButtonTutorial", "frames": 1}'
# And past the four tutorials, closed once before the screens they explain are shown.
seen="$start"
for id in 1 2 3 4; do
  seen="$seen
{\"call\": \"TutorialManager.CloseTutorial\", \"arg\": \"TutorialManager.tutorial$id\"}"
done

# Forty steps, one a frame, by the frame-to-frame rule (set in shot): the readings swing by more
# than its threshold. The game's walking detector would want a real walk's first five steps.
walk() {
  for _ in $(seq 20); do
    echo '{"accel": [0, 0, 1.5], "frames": 1}'
    echo '{"accel": [0, 0, -1], "frames": 1}'
  done
}

# shot NAME SCRIPT [ORANGE BLUE GREEN [FRAMES]]: runs the script, then two seconds (or FRAMES
# frames) for fades and glides to settle, and draws at half size. The stats start part drained so
# that the bars show their fills, though not so far that the pet stops smiling, unless the shot
# asks for other values.
# A name ending "-tall" is drawn on a 19.5:9 phone's screen, which the game fills.
shot() {
  local name=$1 script=$2 orange=${3:-80} blue=${4:-60} green=${5:-70} frames=${6:-120}
  local shape=(--render-size 540x960)
  [[ $name == *-tall ]] && shape=(--screen 1080x2340 --render-size 540x1170)
  printf '%s\n' "$script" | "$wanderpet" sim --script - --today 20260601 --seed 3 --frames "$frames" \
    --set 'StepCounter.config.detector="change"' \
    --set GameLogic.orange="$orange" --set GameLogic.blue="$blue" --set GameLogic.green="$green" \
    --render "$out/$name.png" "${shape[@]}" > /dev/null
  echo "$out/$name.png"
}

shot splash ''
shot welcome '{"call": "Button_Functions.Splashscreen_Button", "frames": 1}'
shot home "$seen
$(walk)"
# The pet after a long time without care: its stats low, its face sad.
shot home-sad "$start" 15 10 20
shot steps "$seen
$(walk)
{\"call\": \"Button_Functions.StepState\", \"frames\": 1}"
shot step-tutorial "$start
{\"click\": \"Button_Functions.stepsButtonSize\", \"frames\": 1}"
shot ar-tutorial "$start
{\"click\": \"Button_Functions.ARButtonSize\", \"frames\": 1}"
shot ar-ready "$seen
{\"call\": \"Button_Functions.ARState\", \"frames\": 1}"
shot ar "$seen
{\"call\": \"Button_Functions.ARState\", \"frames\": 60}
{\"click\": \"Button_Functions.arStart\", \"frames\": 200}
{\"tap\": \"TrashBehavior[0]\", \"frames\": 1}
{\"tap\": \"TrashBehavior[1]\", \"frames\": 1}"
shot home-tall "$seen
$(walk)"
shot ar-tall "$seen
{\"call\": \"Button_Functions.ARState\", \"frames\": 60}
{\"click\": \"Button_Functions.arStart\", \"frames\": 200}"
# A tap on a piece of trash, a tenth of a second later: the burst and the points rising.
shot ar-hit "$seen
{\"call\": \"Button_Functions.ARState\", \"frames\": 60}
{\"click\": \"Button_Functions.arStart\", \"frames\": 200}
{\"tap\": \"TrashBehavior[0]\", \"frames\": 1}" 80 60 70 6
shot explore-friend "$seen
$(walk)
{\"call\": \"Button_Functions.ExploreState\", \"frames\": 120}"
shot explore "$seen
$(walk)
{\"call\": \"Button_Functions.ExploreState\", \"frames\": 120}
{\"click\": \"Button_Functions.npcInteract\", \"frames\": 1}"
shot explore-tutorial "$start
{\"click\": \"Button_Functions.exploreButtonSize\", \"frames\": 1}"
shot explore-waiting "$seen
{\"call\": \"Button_Functions.ExploreState\", \"frames\": 1}"
shot skins-tutorial "$start
{\"call\": \"Button_Functions.CustomSkinsButton\", \"frames\": 1}"
shot skins "$seen
{\"call\": \"Button_Functions.CustomSkinsButton\", \"frames\": 1}"
shot info "$seen
{\"call\": \"Button_Functions.InfoState\"}
{\"call\": \"Button_Functions.infoButton\", \"frames\": 1}"
shot how-to-play "$seen
{\"call\": \"Button_Functions.htpState\"}
{\"call\": \"Button_Functions.htpButton\", \"frames\": 1}"
shot quorvale "$seen
{\"call\": \"Button_Functions.quorvaleState\"}
{\"call\": \"Button_Functions.quorvaleButton\", \"frames\": 1}"
shot credits "$seen
{\"call\": \"Button_Functions.creditsState\"}
{\"call\": \"Button_Functions.creditsButton\", \"frames\": 1}"
