#!/usr/bin/env bash
# A playthrough proves something only if it fails where a player would. usage: playtest.sh PATH_OF_VETORA_PLAYTEST
set -uo pipefail
tool=$1
script=$(mktemp)
trap 'rm -f "$script"' EXIT
status=0

# fails STEPS MESSAGE
fails() {
    printf 'start scene=lawn/lawn\n%b\n' "$1" >"$script"
    if output=$("$tool" "$script" 2>&1) || [[ $output != *"$2"* ]]; then
        echo "FAILED: \"$1\" should fail with \"$2\", but gave: $output"
        status=1
    fi
}

fails 'tap Nothing' ':2: there is no Nothing'
fails 'tap Close' 'Close is hidden or off screen'
fails 'tap 2000,10' 'off screen'
fails 'tap Open\ntap Labrador' ':3: Labrador is covered by Sampler'
fails 'wait for text Never within=1' '"Never" is not among'
fails 'tap Open\nexpect Slider Slider.value > .9' 'Slider.value of Slider is 0.6'
fails 'tap Open\nrestart\nexpect visible Panel' ':4: Panel is not visible'
fails 'jump' 'there is no step'
exit $status
