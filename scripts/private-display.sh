# Sourced by the scripts that start an X display of their own (with-wine.sh,
# run.sh, tests/scripts):
#   start_private_display FIRST SCREEN LOG
# starts Xvfb (screen WIDTHxHEIGHTxDEPTH, its output to LOG) on the first
# free display from :FIRST (a hundred are tried), exports DISPLAY and sets
# xvfb_pid; answers 1 when none could be started.
#
# Two runs started in the same instant both find a display free and both
# start an Xvfb on it. Each Xvfb takes the display's lock file (it writes its
# process id into /tmp/.X<n>-lock) before it makes its socket, and the one
# that finds the other's lock ends, which a slow start does only after the
# other's socket is there. So the display is ours once its lock holds our
# Xvfb's id and its socket is there; if our Xvfb ends first, the next
# display is tried.
start_private_display() {
  local n owner
  for n in $(seq "$1" $(($1 + 100))); do
    [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] && continue
    Xvfb ":$n" -screen 0 "$2" -nolisten tcp >"$3" 2>&1 &
    xvfb_pid=$!
    for _ in $(seq 300); do
      owner=""
      read -r owner 2>/dev/null <"/tmp/.X$n-lock"
      if [ "$owner" = "$xvfb_pid" ] && [ -e "/tmp/.X11-unix/X$n" ]; then
        export DISPLAY=":$n"
        return 0
      fi
      kill -0 "$xvfb_pid" 2>/dev/null || break
      sleep 0.1
    done
    kill "$xvfb_pid" 2>/dev/null
    wait "$xvfb_pid" 2>/dev/null
    xvfb_pid=""
  done
  return 1
}
