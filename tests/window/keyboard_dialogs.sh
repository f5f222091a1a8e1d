#!/usr/bin/env bash
# The app in a real window driven by the keyboard alone, through the X
# server: Tab to the country display, Enter opens the list, Escape closes it;
# Enter again, Tab and Right reach the second country, Enter picks it. The
# interstitial that follows holds the keys: Tab, Tab, Enter press only its
# close box, never the country display behind it, and the focus comes back
# to the country display. Shift+Tab and Enter on the connect button bring
# the sign-in sheet, where Tab goes round its two buttons only; Enter on
# Cancel ends it, and Tab from the connect button reaches the country
# display again, where the phone's picture shows the focus ring.
set -euo pipefail
velmora=$1
source "$(dirname "$0")/xvfb.bash"
start_display
quiet_display_leaks

start_app 16
wait_for_line "$scratch/trace" '"kind":"first-frame"'
# The ad SDK has an interstitial ready a moment after start.
wait_for_line "$scratch/trace" '"format":"interstitial","event":"loaded"'
window=$(find_window '^Velmora$')
keys() {
    for key in "$@"; do
        xdotool key --window "$window" "$key"
        sleep 0.15
    done
}

keys Tab Tab Tab Return
wait_for_line "$scratch/trace" '"kind":"press","object":"MainMenu/Country"'
keys Escape
wait_for_line "$scratch/trace" '"object":"MainMenu/CountryList/Card/Close"'
keys Return Tab Right Return
wait_for_line "$scratch/trace" '"format":"interstitial","event":"shown"'
keys Tab Tab Return
wait_for_line "$scratch/trace" '"format":"interstitial","event":"hidden"'
keys Shift+Tab Return
wait_for_line "$scratch/trace" '"class":"com.brenk.vantuext.RURezu","method":"login"'
keys Tab Tab Tab Return
wait_for_line "$scratch/trace" '"method":"LoginCallback","text":"0"'
keys Tab
wait_app

presses=$(grep '"kind":"press"' "$scratch/trace" | sed -E 's/.*"object":"([^"]+)".*/\1/' | paste -sd' ')
expected="MainMenu/Country MainMenu/CountryList/Card/Close MainMenu/Country"
expected+=" MainMenu/CountryList/Card/Viewport/Items/CountryRow SimulatedPhone/FullScreenAd/Close"
expected+=" MainMenu/ConnectButton SimulatedPhone/SignInSheet/Cancel"
[ "$presses" = "$expected" ] || fail "presses were: $presses"

[ -f "$scratch/shot.png" ] || fail "no screenshot"
# The focus ring just left of the country display (canvas x 90, y 350 from
# the bottom: at half scale, picture x 45 less the ring's gap, y 960 - 175):
# its light band, and its dark band outside that.
read -r r g b <<<"$(pixel "$scratch/shot.png" 41 785)"
[ "$r" -gt 220 ] && [ "$g" -gt 220 ] && [ "$b" -gt 220 ] ||
    fail "no light band of the focus ring beside the country display: ($r,$g,$b)"
read -r dr dg db <<<"$(pixel "$scratch/shot.png" 38 785)"
[ "$dr" -lt 40 ] && [ "$dg" -lt 40 ] && [ "$db" -lt 40 ] ||
    fail "no dark band of the focus ring beside the country display: ($dr,$dg,$db)"
echo "PASS: the keyboard went through the list, the ad and the sheet; ring ($r,$g,$b)/($dr,$dg,$db)"
