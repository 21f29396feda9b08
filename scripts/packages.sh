# Debian packages the project needs, and a helper that installs the missing
# ones. Sourced by the other scripts.

# To build and run the game, and nothing more.
GAME_PACKAGES=(cmake ninja-build g++ qt6-base-dev)
# To make the Debian package: dpkg-shlibdeps (in dpkg-dev) and file find its
# dependencies, groff checks the manual page, lintian checks the result.
PACKAGING_PACKAGES=(dpkg-dev file groff-base lintian)
# Extra for the test suite and the benchmarks: the test libraries, a virtual
# X server, a window manager and tools that drive real windows, the
# validators and compilers that check the packaging, and the accessibility
# bus with its Python client, and the screen reader Orca with the speech
# it talks through.
TEST_PACKAGES=(libgtest-dev libgmock-dev libbenchmark-dev "${PACKAGING_PACKAGES[@]}"
  xvfb xauth xdotool x11-utils x11-xkb-utils openbox desktop-file-utils appstream binutils-mingw-w64-x86-64
  at-spi2-core python3-pyatspi dbus orca python3-speechd speech-dispatcher speech-dispatcher-espeak-ng espeak-ng)

# To cross-build the Windows program with MinGW-w64 and run its tests under
# Wine, and to make its installer with NSIS.
WINDOWS_PACKAGES=(g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 wine wine64 nsis)

# To build the browser page with Emscripten and play it in Chromium.
WEB_PACKAGES=(emscripten nodejs chromium chromium-driver python3-selenium python3-pil)

# ensure_packages PKG...: installs whichever of PKG are not installed yet,
# through sudo when not root.
ensure_packages() {
  local missing=() pkg
  for pkg in "$@"; do
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q '^install ok installed$' || missing+=("$pkg")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing missing Debian packages: ${missing[*]}" >&2
  local sudo=()
  if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null || { echo "error: need root or sudo to install ${missing[*]}" >&2; return 1; }
    sudo=(sudo)
  fi
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq || return 1
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null ||
    { echo "error: apt-get could not install ${missing[*]}" >&2; return 1; }
}
