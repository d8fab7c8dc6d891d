#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the desktop window need.
set -euo pipefail
PACKAGES=(
  build-essential cmake ninja-build pkg-config clang clang-format libclang-rt-14-dev
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  nlohmann-json3-dev libbox2d-dev libglm-dev libspdlog-dev libcli11-dev libimgui-dev
  libgtest-dev libgmock-dev libbenchmark-dev libespeak-ng-dev
  fonts-dejavu-core fonts-wqy-microhei xvfb xauth ccache
)
missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then
  echo "install-deps: all packages present"
  exit 0
fi
# As root the packages install directly; as another user through sudo when it exists (it asks
# for the password once); without either, the exact command is printed.
as_root=()
if [ "$(id -u)" -ne 0 ]; then
  if command -v sudo >/dev/null 2>&1; then
    echo "install-deps: installing ${missing[*]} through sudo"
    as_root=(sudo)
  else
    echo "install-deps: missing packages; run as root:"
    echo "  apt-get update && apt-get install -y ${missing[*]}"
    exit 1
  fi
fi
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}"
