#!/usr/bin/env bash
# The app in a real window on the simulated phone: a click on the connect
# button, a click on the sign-in sheet's "Continue" and on the interstitial's
# close box, sent through the X server, end in "VPN Connected", which shows
# in the trace and, green, in the app's own screenshot.
set -euo pipefail
velmora=$1
source "$(dirname "$0")/xvfb.bash"
start_display
quiet_display_leaks

start_app 14
read_canvas
connect_x=$(first_frame_number '"MainMenu/ConnectButton":\{"x')
connect_y=$(first_frame_number '"MainMenu/ConnectButton":\{"x":[0-9]+,"y')
# The simulated phone's own screens are drawn in 1080 x 1920 GUI units, y down.
read -r continue_x continue_y <<<"$(canvas_point 540 1560)"
read -r close_x close_y <<<"$(canvas_point 950 130)"

window=$(find_window '^Velmora$')
# The window has the app's icon, set after its first picture.
icon=$(xprop -id "$window" -notype 32c _NET_WM_ICON)
[[ "${icon:0:40}" == *"= 128, 128,"* ]] || fail "no 128 x 128 window icon: ${icon:0:80}"

click "$connect_x" "$connect_y"
wait_for_line "$scratch/trace" '"kind":"press","object":"MainMenu/ConnectButton"'
wait_for_line "$scratch/trace" '"class":"com.brenk.vantuext.RURezu","method":"login"'
sleep 0.5
click "$continue_x" "$continue_y"
wait_for_line "$scratch/trace" '"format":"interstitial","event":"shown"'
sleep 0.5
click "$close_x" "$close_y"
wait_for_line "$scratch/trace" '"format":"interstitial","event":"hidden"'
wait_for_line "$scratch/trace" '"status":"VPN Connected"'
wait_app

[ -f "$scratch/shot.png" ] || fail "no screenshot"
size=$(identify -format '%wx%h' "$scratch/shot.png")
[ "$size" = "540x960" ] || fail "screenshot is $size, not the phone screen's 540x960"
# The status line's band: "VPN Connected" is drawn in the connected green,
# the other two texts are not.
green=$(convert "$scratch/shot.png" -crop 440x70+50+160 +repage -fuzz 12% -fill white -opaque '#2BD48F' \
    -fill black +opaque white -format '%[fx:int(mean*w*h)]' info:)
[ "$green" -gt 300 ] || fail "only $green green pixels where the status line reads"
# The disconnect button has taken the connect button's place: its rim is green.
read -r r g b <<<"$(pixel "$scratch/shot.png" "$connect_x" $((connect_y - 105)))"
[ "$g" -gt 150 ] && [ "$r" -lt 120 ] || fail "the round button's rim is ($r,$g,$b), not green"
echo "PASS: connected through the window; $green green status pixels, rim ($r,$g,$b)"
