#!/usr/bin/env bash
# Makes the program's WAVE sounds into resources/sounds:
#   BEEP          a soft 150 ms tone for the paced stages
#   EN_0 .. EN_9  the digits spoken by espeak-ng's English voice
#   TR_0 .. TR_9  the same with its Turkish voice
# Needs the Debian packages espeak-ng and sox. The output is the same on
# every run: espeak-ng is deterministic and sox is told not to dither.
#
#   bash tools/sounds/generate_sounds.sh [output folder]
set -euo pipefail

here="$(cd "$(dirname "$0")" && pwd)"
out="${1:-$here/../../resources/sounds}"
mkdir -p "$out"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

for tool in espeak-ng sox; do
  command -v "$tool" >/dev/null || { echo "$tool is missing (apt-get install espeak-ng sox)" >&2; exit 1; }
done

rate=22050
format=(-r "$rate" -c 1 -b 16 -e signed-integer)
# Every clip must end well before the next digit one second later.
longest=0.76
# Speech is brought to this RMS level so that no digit sounds louder than
# the others; a limiter keeps the peaks below full scale.
target_rms_db=-17

rms_db() { sox "$1" -n stats 2>&1 | awk '/^RMS lev dB/ {print $4}'; }
length() { soxi -D "$1"; }

speak() { # voice, words, output
  local voice="$1" words="$2" result="$3"
  espeak-ng -v "$voice" -s 165 -p 45 -w "$work/raw.wav" "$words"
  # Trim the silence in front (speech starts at once) and behind.
  sox -D "$work/raw.wav" "${format[@]}" "$work/trim.wav" \
      highpass 70 \
      silence 1 0.002 0.6% reverse silence 1 0.01 0.6% reverse
  local len; len="$(length "$work/trim.wav")"
  if awk -v l="$len" -v m="$longest" 'BEGIN {exit !(l > m)}'; then
    sox -D "$work/trim.wav" "$work/fit.wav" tempo -s "$(awk -v l="$len" -v m="$longest" 'BEGIN {printf "%.4f", l / m}')"
  else
    cp "$work/trim.wav" "$work/fit.wav"
  fi
  local gain; gain="$(awk -v r="$(rms_db "$work/fit.wav")" -v t="$target_rms_db" 'BEGIN {printf "%.2f", t - r}')"
  sox -D "$work/fit.wav" "${format[@]}" "$result" \
      gain -l "$gain" \
      fade t 0.002 0 0.03 pad 0 0.01
}

english=(zero one two three four five six seven eight nine)
turkish=("sıfır" bir iki "üç" "dört" "beş" "altı" yedi sekiz dokuz)
for digit in 0 1 2 3 4 5 6 7 8 9; do
  speak en-gb "${english[$digit]}" "$out/EN_$digit.wav"
  speak tr "${turkish[$digit]}" "$out/TR_$digit.wav"
done

# A 150 ms tone at 880 Hz with a soft octave above it, eased in over 15 ms
# and out over 60 ms so that it never clicks.
sox -D -n "${format[@]}" "$work/a.wav" synth 0.15 sine 880
sox -D -n "${format[@]}" "$work/b.wav" synth 0.15 sine 1760
sox -D -m -v 0.85 "$work/a.wav" -v 0.15 "$work/b.wav" "${format[@]}" "$out/BEEP.wav" \
    fade q 0.015 0 0.06 gain -n -12

for f in "$out"/*.wav; do
  printf '%-8s %6.3f s  %s\n' "$(basename "$f" .wav)" "$(length "$f")" "$(rms_db "$f") dB RMS"
done
