#!/bin/sh
# Usage: preview.sh PATH-OF-VETORA-PREVIEW
set -eu
preview=$1
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
cd "$folder"

draw() {
    file=$1
    shift
    "$preview" --size 160x120 --out "$file" "$@"
}

fail() {
    echo "$1" >&2
    exit 1
}

draw sheet.png garden ui/sampler lawn/lawn

draw start.png animals/species/labrador --clip animals/lawn/walk
draw again.png animals/species/labrador --clip animals/lawn/walk
draw later.png animals/species/labrador --clip animals/lawn/walk --time .2
cmp start.png again.png
if cmp -s start.png later.png; then fail "the clip moved nothing"; fi

for wrong in no/such "garden/bench --clip no/such" "garden/bench --clip animals/lawn/walk" \
    "animals/lawn_labrador --state none"; do
    if draw wrong.png $wrong; then fail "accepted: $wrong"; fi
done
