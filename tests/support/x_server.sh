# SPDX-License-Identifier: GPL-3.0-or-later
# The private X server of every shell test that needs one, and the waits such
# a test makes. Sourced by bash scripts.
#
# start_x_server FOLDER [WxH]: starts Xvfb on a display it picks itself (so
#   suites and benchmarks side by side never meet), waits until it takes
#   clients, and exports DISPLAY, QT_QPA_PLATFORM=xcb and a private
#   XDG_RUNTIME_DIR in FOLDER. Sets x_server_pid. When no server can be
#   started it returns 1 and leaves the reason in x_server_trouble.
# stop_x_server: ends that server (the caller's cleanup runs it).
# wait_until SECONDS COMMAND...: runs COMMAND every tenth of a second until it
#   succeeds; returns 1 when SECONDS pass first. The time-outs are generous:
#   a step waits for what it needs, never for a fixed time.
# x_window TITLE: the id of a mapped window of exactly that title, if any.
# x_painted WINDOW: true once the window shows more than one colour, that is,
#   the program has drawn it (Xvfb shows an undrawn window in one colour).

x_server_pid=
x_server_trouble=

wait_until() {
  local seconds=$1
  shift
  local deadline=$((SECONDS + seconds))
  until "$@"; do
    [ "$SECONDS" -lt "$deadline" ] || return 1
    sleep 0.1
  done
}

start_x_server() {
  local folder=$1 size=${2:-1600x900}
  command -v Xvfb >/dev/null || {
    x_server_trouble="Xvfb is not installed (scripts/install-deps installs xvfb)"
    return 1
  }
  # Xvfb writes the number of the display it took to fd 3 once it takes
  # clients. -noreset: a server that resets when its last client leaves
  # turns away a program that connects meanwhile.
  : >"$folder/x-display"
  Xvfb -displayfd 3 -noreset -screen 0 "${size}x24" -nolisten tcp 3>"$folder/x-display" \
    >"$folder/xvfb.log" 2>&1 &
  x_server_pid=$!
  x_server_reported() { [ -s "$folder/x-display" ] || ! kill -0 "$x_server_pid" 2>/dev/null; }
  if ! wait_until 60 x_server_reported || [ ! -s "$folder/x-display" ]; then
    x_server_trouble="Xvfb did not start a display: $(tail -n 3 "$folder/xvfb.log")"
    stop_x_server
    return 1
  fi
  export DISPLAY=":$(head -n 1 "$folder/x-display")"
  export QT_QPA_PLATFORM=xcb
  export XDG_RUNTIME_DIR="$folder/runtime"
  mkdir -p -m 700 "$XDG_RUNTIME_DIR"
  unset WAYLAND_DISPLAY XDG_CURRENT_DESKTOP
}

stop_x_server() {
  [ -n "$x_server_pid" ] || return 0
  kill "$x_server_pid" 2>/dev/null
  wait "$x_server_pid" 2>/dev/null
  x_server_pid=
}

x_window() {
  xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1
}

x_painted() {
  local spread
  spread=$(import -window "$1" png:- 2>/dev/null | convert - -format '%[fx:standard_deviation]' info: 2>/dev/null)
  [ -n "$spread" ] && awk -v s="$spread" 'BEGIN { exit !(s > 0) }'
}

# x_window_count CLASS: how many windows of that class (the program's name)
# are mapped; an open menu or box is one more beside the main window.
x_window_count() {
  xdotool search --onlyvisible --classname "^$1\$" 2>/dev/null | wc -l
}
x_window_count_is() { [ "$(x_window_count "$1")" -eq "$2" ]; }
x_window_count_at_least() { [ "$(x_window_count "$1")" -ge "$2" ]; }
