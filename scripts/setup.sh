# Sourced by scripts/run and scripts/test: installs the Debian packages that are missing,
# makes the Russian locale available, and configures and builds the tree in build/.
set -euo pipefail

ROOTSCAN_TOP=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
ROOTSCAN_BUILD="$ROOTSCAN_TOP/build"

# Everything the build and the tests need. Kept in one list so a clean machine and a
# developer's machine end up the same.
ROOTSCAN_PACKAGES=(
  cmake g++ make pkgconf
  libgtest-dev libgmock-dev libbenchmark-dev
  qt6-base-dev qt6-charts-dev qt6-svg-dev qt6-qpa-plugins libgl-dev
  # The texts' catalogues: Qt Linguist's tools for the window's, GNU gettext's for the rest.
  qt6-tools-dev qt6-l10n-tools gettext
  # Qt's own texts (file dialog, context menus) in Russian, like the rest of the window.
  qt6-translations-l10n
  # Certified roots: Arb's ball arithmetic (and GMP, which its inline helpers call);
  # rootscan-cli --json.
  libflint-arb-dev libgmp-dev nlohmann-json3-dev
  # The tests check rootscan-cli --json against its JSON Schema (docs/).
  python3-minimal python3-jsonschema
  # The reference among the refinement methods: Boost.Math's TOMS 748 (header-only).
  libboost-dev libboost-math-dev
  # The tests' reference values in 50 digits (Boost.Multiprecision over MPFR).
  libmpfr-dev libgmp-dev
  locales fonts-liberation2
  # The window's end-to-end tests: an X server, simulated typing, screenshots, and
  # xwininfo to find the tooltip windows.
  xvfb xdotool imagemagick x11-utils
  # The lab report's tests read the PDF and the ODT as a person would open them, the ODT
  # in LibreOffice Writer too.
  poppler-utils unzip libreoffice-writer-nogui
  # scripts/screenshots.sh: a small window manager draws the frames the README shows.
  openbox
  # The Debian package (scripts/package): CPack's DEB generator asks dpkg-shlibdeps and
  # file; lintian judges the result. The tests validate the menu entry, the AppStream
  # data and the manual pages with the tools Debian uses.
  dpkg-dev file lintian desktop-file-utils appstream groff man-db
  # The menu entry read in each language by GLib's own reader (Gio, from Python).
  python3-gi
)

# scripts/sanitizer-tests.sh: GCC brings its own sanitizer run-times with g++.
ROOTSCAN_SANITIZER_PACKAGES=(cmake g++ make gettext)

# scripts/fuzz-tests.sh: libclang-rt-14-dev holds libFuzzer and clang's sanitizer run-times.
ROOTSCAN_FUZZ_PACKAGES=(cmake make gettext clang-14 libclang-rt-14-dev libutfcpp-dev libflint-arb-dev)

as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

ensure_packages() {
  local missing=() package
  for package in "$@"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' ||
      missing+=("$package")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  as_root apt-get update -qq
  as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}" >/dev/null
}

# The program's texts are written in Russian and translated into English; the tests run it
# under both locales.
ensure_locales() {
  local wanted=(ru_RU en_US) name missing=0
  for name in "${wanted[@]}"; do
    locale -a 2>/dev/null | grep -qix "$name.utf8" && continue
    missing=1
    as_root sed -i "s/^# *\($name.UTF-8 UTF-8\)/\1/" /etc/locale.gen
    grep -q "^$name.UTF-8 UTF-8" /etc/locale.gen ||
      echo "$name.UTF-8 UTF-8" | as_root tee -a /etc/locale.gen >/dev/null
  done
  [ "$missing" -eq 0 ] || as_root locale-gen >/dev/null
}

# Further arguments go to cmake's configuration.
build_tree() {
  cmake -S "$ROOTSCAN_TOP" -B "$ROOTSCAN_BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
  cmake --build "$ROOTSCAN_BUILD" -j "$(nproc)"
}
