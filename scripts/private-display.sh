# Sourced by the scripts that start an X display of their own (with-wine.sh,
# run.sh, tests/scripts):
#   start_private_display FIRST SCREEN LOG
# starts Xvfb (screen WIDTHxHEIGHTxDEPTH, its output to LOG) on the first
# free display from :FIRST (a hundred are tried), exports DISPLAY and sets
# xvfb_pid; answers 1 when none could be started.
start_private_display() {
  local n
  for n in $(seq "$1" $(($1 + 100))); do
    [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] && continue
    Xvfb ":$n" -screen 0 "$2" -nolisten tcp >"$3" 2>&1 &
    xvfb_pid=$!
    for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X$n" ] && break; sleep 0.1; done
    if kill -0 "$xvfb_pid" 2>/dev/null && [ -e "/tmp/.X11-unix/X$n" ]; then
      export DISPLAY=":$n"
      return 0
    fi
    xvfb_pid=""
  done
  return 1
}
