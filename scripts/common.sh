# Shared by scripts/test, scripts/run and scripts/fuzz: the Debian packages the build needs.
# Never add qt6-speech-speechd-plugin: without a running daemon it becomes the default
# engine and fails.
QUORVIL_PACKAGES=(cmake ninja-build g++ qt6-base-dev qt6-declarative-dev qt6-speech-dev
  qt6-speech-flite-plugin qt6-translations-l10n libbenchmark-dev fonts-dejavu-core
  fonts-liberation poppler-utils)

# Installs the packages named, or without arguments the build's, where they are missing.
quorvil_install_packages() {
  [ $# -eq 0 ] && set -- "${QUORVIL_PACKAGES[@]}"
  local missing=() p
  for p in "$@"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
      missing+=("$p")
    fi
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=()
  [ "$(id -u)" -ne 0 ] && sudo=(sudo)
  "${sudo[@]}" apt-get update
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
}
