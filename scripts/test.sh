#!/usr/bin/env bash
# Installs what the build needs, builds a preset (default: release) and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
preset="${1:-release}"
scripts/install-deps.sh
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset"
# Window tests need a display: give them a virtual one when there is none. Not under the
# sanitizers: the X11 and D-Bus client libraries leak on purpose at exit, and the window is
# covered by the plain run.
if [ "$preset" = "asan" ]; then
  env -u DISPLAY -u WAYLAND_DISPLAY ctest --preset "$preset"
elif [ -z "${DISPLAY:-}" ] && command -v xvfb-run >/dev/null 2>&1; then
  xvfb-run -a -s "-screen 0 1280x720x24" ctest --preset "$preset"
else
  ctest --preset "$preset"
fi
