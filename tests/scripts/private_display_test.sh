#!/usr/bin/env bash
# private_display_test.sh ROOT: scripts/private-display.sh started three times
# in the same instant gives each its own display, served by its own Xvfb.
# The Xvfb of the PATH here is a stand-in for a loaded machine: every one but
# the first started for a display starts the real Xvfb only once the first
# one's socket is there, so it loses the display late, as a slow start does.
set -uo pipefail
root=$1
work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
  rm -rf "$work"
}
trap cleanup EXIT

mkdir "$work/bin" "$work/claims"
cat >"$work/bin/Xvfb" <<EOF
#!/usr/bin/env bash
n=\${1#:}
if ! mkdir "$work/claims/\$n" 2>/dev/null; then
  for _ in \$(seq 100); do [ -e "/tmp/.X11-unix/X\$n" ] && break; sleep 0.1; done
fi
exec $(command -v Xvfb) "\$@"
EOF
chmod +x "$work/bin/Xvfb"

for run in 1 2 3; do
  (
    PATH="$work/bin:$PATH"
    source "$root/scripts/private-display.sh"
    start_private_display 250 320x240x24 /dev/null && echo "$DISPLAY $xvfb_pid" >"$work/run$run"
    touch "$work/run$run.done"
  ) &
done
for run in 1 2 3; do
  for _ in $(seq 600); do [ -e "$work/run$run.done" ] && break; sleep 0.1; done
done

failures=0
displays=()
for run in 1 2 3; do
  if ! read -r display pid 2>/dev/null <"$work/run$run"; then
    echo "FAILED: run $run got no display"; failures=$((failures + 1)); continue
  fi
  pids+=("$pid")
  displays+=("$display")
  owner=""
  read -r owner 2>/dev/null <"/tmp/.X${display#:}-lock"
  if [ "${owner:-}" != "$pid" ] || ! kill -0 "$pid" 2>/dev/null; then
    echo "FAILED: run $run took $display, whose lock holds ${owner:-no pid}, not its Xvfb $pid (alive: $(kill -0 "$pid" 2>/dev/null && echo yes || echo no))"
    failures=$((failures + 1))
  fi
  DISPLAY=$display python3 "$root/scripts/window-manager-runs.py"
  [ $? -eq 1 ] || { echo "FAILED: run $run: $display does not open as a bare display"; failures=$((failures + 1)); }
done
if [ "$(printf '%s\n' "${displays[@]}" | sort -u | wc -l)" -ne "${#displays[@]}" ]; then
  echo "FAILED: runs share a display: ${displays[*]}"; failures=$((failures + 1))
fi

[ $failures -eq 0 ] && echo "private-display: three runs at once, three displays: ${displays[*]}"
exit $((failures > 0))
