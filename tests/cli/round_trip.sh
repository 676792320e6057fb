#!/usr/bin/env bash
# Every pair of positions, through the real tool: the composed code checks, and the names it is
# read back as compose the same code again. The arguments are the tool, maybe after an emulator;
# with CLI_STRIP_CR set, carriage returns are dropped from its output (a Windows build).
set -u
program=("$@")
failures=0
run() {
    local out
    out=$("${program[@]}" "$@")
    local status=$?
    [[ -n ${CLI_STRIP_CR:-} ]] && out=${out//$'\r'/}
    printf '%s' "$out"
    return $status
}
for picture in {0..11}; do
    for sound in {0..20}; do
        code=$(run "$picture" "$sound") || {
            echo "FAIL $picture $sound: exit $?"
            failures=$((failures + 1))
            continue
        }
        reading=$(run --check "$code")
        status=$?
        names=${reading%%$'\n'*}
        verdict=${reading#*$'\n'}
        again=$(run "${names%%, *}" "${names#*, }")
        again_status=$?
        if ((status != 0)) || [[ $verdict != "check character ${code:5:1} agrees" ||
            $again != "$code" ]]; then
            echo "FAIL $picture $sound: $code read as [$reading] (exit $status)," \
                "composed again as [$again] (exit $again_status)"
            failures=$((failures + 1))
        fi
    done
done
echo "$((12 * 21 - failures)) passed, $failures failed"
exit $((failures > 0))
