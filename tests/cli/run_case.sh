#!/usr/bin/env bash
# Runs the tool once and compares what it did with what was expected:
#   run_case.sh STATUS STDOUT STDERR PROGRAM... -- =ARG...
# STDOUT is the exact standard output, or @FILE for a file's contents, or ~PATTERN for an
# extended regular expression. STDERR is a pattern for the one line standard error must then hold
# (matched without its newline); left empty, standard error must be empty. PROGRAM may be an emulator and the program.
# Each ARG comes with a leading "=", so that an empty one survives the way here, and printf %b
# escapes in it are decoded, so that a table can hold bytes that are not text.
# With CLI_STRIP_CR set, carriage returns are dropped from both streams first (a Windows build's
# text mode).
set -u
want_status=$1 want_out=$2 want_err=$3
shift 3
program=()
while (($#)) && [[ $1 != -- ]]; do
    program+=("$1")
    shift
done
shift
args=()
for raw in "$@"; do
    printf -v arg '%b' "${raw#=}"
    args+=("$arg")
done

dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
"${program[@]}" "${args[@]}" >"$dir/out" 2>"$dir/err" </dev/null
status=$?
if [[ -n ${CLI_STRIP_CR:-} ]]; then
    sed -i 's/\r$//' "$dir/out" "$dir/err"
fi
# Read with a sentinel so that trailing newlines count.
out=$(cat "$dir/out" && echo .) && out=${out%.}
err=$(cat "$dir/err" && echo .) && err=${err%.}

failed=0
fail() {
    echo "FAIL: $*"
    failed=1
}
((status == want_status)) || fail "exit status $status, expected $want_status"
case $want_out in
@*) expected=$(cat "${want_out#@}" && echo .) && expected=${expected%.}
    [[ $out == "$expected" ]] || fail "standard output differs from ${want_out#@}" ;;
~*) [[ $out =~ ${want_out#\~} ]] || fail "standard output does not match ${want_out#\~}" ;;
*) [[ $out == "$want_out" ]] || fail "standard output differs" ;;
esac
if [[ -z $want_err ]]; then
    [[ -z $err ]] || fail "standard error is not empty"
else
    line=${err%$'\n'}
    [[ $err == *$'\n' && $line != *$'\n'* ]] || fail "standard error is not one line"
    [[ $line =~ $want_err ]] || fail "standard error does not match $want_err"
fi
if ((failed)); then
    printf 'arguments:'
    printf ' %q' "${args[@]}"
    printf '\nstandard output:\n%s\nstandard error:\n%s\n' "$out" "$err"
fi
exit "$failed"
