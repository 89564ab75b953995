#!/bin/sh
# Bakes one sound: renders its scores and recipes, mixes them, cuts the mix to length and sets its level.
#
#   bake_sound.sh SOUND_FONT OUTPUT once|loop SECONDS LEVEL SOURCE...
set -euf
export LC_ALL=C

sound_font=$1 output=$2 ending=$3 seconds=$4 level=$5
shift 5

rate=44100
silence=-60 # dB: a mix that never gets louder than this has gone wrong
ceiling=-1  # dB: leaves room for the overshoot of MP3 decoding

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
layers=0

fail() {
    echo "$output: $*" >&2
    exit 1
}

# Repeatable noise, no dither, errors only.
run_sox() { sox -R -D -V1 "$@"; }

holds() { awk "BEGIN { exit !($1) }"; }

next_layer() {
    layers=$((layers + 1))
    layer=$work/layer$layers.wav
}

render_score() {
    next_layer
    # abc2midi reports a bar of the wrong length, and worse, with exit status 0.
    abc2midi "$1" -o "$work/score.mid" >"$work/log" 2>&1 || fail "$(cat "$work/log")"
    if grep -E 'Error|Warning' "$work/log" >&2; then fail "$1 has mistakes"; fi
    fluidsynth -q -n -i -r $rate -g 0.4 -O float -F "$layer" \
        -o synth.dynamic-sample-loading=1 -o synth.chorus.active=0 \
        -o synth.reverb.room-size=0.5 -o synth.reverb.damp=0.4 -o synth.reverb.width=0.9 \
        -o synth.reverb.level=0.7 "$sound_font" "$work/score.mid"
}

# Each line of a recipe is one layer: a chain of sox effects that starts with `synth`.
render_recipe() {
    while read -r effects || [ -n "$effects" ]; do
        case $effects in '' | '#'*) continue ;; esac
        next_layer
        run_sox -r $rate -c 2 -n -e float -b 32 "$layer" $effects
    done <"$1"
}

mix_layers() {
    run_sox -r $rate -c 2 -n -e float -b 32 "$work/rest.wav" trim 0 "$seconds"
    set -- -v 0.5 "$work/rest.wav"
    for index in $(seq "$layers"); do set -- "$@" -v 0.5 "$work/layer$index.wav"; done
    run_sox -m "$@" "$work/mix.wav" highpass 35
}

cut_to_length() {
    case $ending in
    once)
        fade=$(awk "BEGIN { print ($seconds < 2 ? $seconds / 4 : 0.5) }")
        run_sox "$work/mix.wav" "$work/cut.wav" fade h 0.001 "$seconds" "$fade"
        ;;
    loop)
        # What rings on past the end is laid over the start. The fades are too short to hear as a gap, but
        # spare us a click when the player is late with the next piece or has none.
        run_sox "$work/mix.wav" "$work/cut.wav" remix 1 2 1 2 delay "$seconds" "$seconds" \
            trim "$seconds" "$seconds" remix -m 1,3 2,4 fade h 0.002 "$seconds" 0.002
        ;;
    *) fail "unknown ending '$ending'" ;;
    esac
}

# measure STATISTIC [EFFECT...]. The padding is there because `stats` skips the first few windows.
measure() {
    statistic=$1
    shift
    run_sox "$work/cut.wav" -n pad 1 1 "$@" stats -w 0.1 2>&1 |
        awk -v name="$statistic" 'index($0, name) == 1 { print ($4 ~ /inf/ ? -200 : $4) }'
}

set_level() {
    # The ear, and a small loudspeaker, make little of deep bass.
    loudness=$(measure 'RMS Pk dB' highpass -1 120)
    holds "$loudness > $silence" || fail "bakes to silence"
    gain=$(awk "BEGIN { print $level - ($loudness) }")
    holds "$(measure 'Pk lev dB') + ($gain) <= $ceiling" || fail "would clip at a level of $level dB"
    run_sox "$work/cut.wav" -e signed -b 16 "$work/done.wav" gain "$gain"
}

write_output() {
    mkdir -p "$(dirname "$output")"
    case $output in
    *.mp3) lame --quiet --noreplaygain -V 3 "$work/done.wav" "$output" ;;
    *) cp "$work/done.wav" "$output" ;;
    esac
}

for source; do
    case $source in
    *.abc) render_score "$source" ;;
    *.synth) render_recipe "$source" ;;
    *) fail "$source is neither a score nor a recipe" ;;
    esac
done
[ "$layers" -gt 0 ] || fail "bakes to silence"
mix_layers
cut_to_length
set_level
write_output
