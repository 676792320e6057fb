# The processes of a test's own session: those whose environment holds the runtime folder it
# made, whatever they are called and whoever their parent is now. A keeper forks off and is
# adopted by init, so it is found by the session it belongs to, not by its ancestry; the same
# program started by a person, or by another test run, belongs to another session.
#   session_processes RUNTIME_DIR COMMAND_NAME
session_processes() {
    local dir
    for dir in /proc/[0-9]*; do
        [[ $(cat "$dir/comm" 2>/dev/null) == "${2:0:15}" ]] || continue
        grep -qzxF "XDG_RUNTIME_DIR=$1" "$dir/environ" 2>/dev/null && echo "${dir#/proc/}"
    done
}
