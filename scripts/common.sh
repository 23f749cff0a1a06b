# shellcheck shell=bash
# What ./run and ./test share. The script that sources this sets `root` to the repository first.
: "${root:?}"

fail() {
  echo "$*" >&2
  exit 1
}

# Installs what scripts/packages.txt names and this machine lacks.
install_packages() {
  local wanted missing=() package as_root=()
  mapfile -t wanted < <(grep -Ev '^(#|$)' "$root/scripts/packages.txt")

  if ! grep -qsx 'ID=debian' /etc/os-release; then
    [[ -d $root/build ]] ||
      echo "This is not Debian, so install your system's forms of: ${wanted[*]}" >&2
    return 0
  fi

  for package in "${wanted[@]}"; do
    dpkg-query -W -f '${db:Status-Status}\n' "$package" 2>/dev/null | grep -qx installed ||
      missing+=("$package")
  done
  ((${#missing[@]})) || return 0

  if ((EUID != 0)); then
    command -v sudo >/dev/null || fail "As root, run: apt-get install ${missing[*]}"
    as_root=(sudo)
  fi
  echo "Installing ${missing[*]}" >&2
  "${as_root[@]}" apt-get update -qq >&2 || true # The lists at hand may still do.
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2 ||
    fail "Could not install: ${missing[*]}"
}

# build PRESET [TARGET...]: everything, when no target is named.
build() {
  local preset=$1
  shift
  install_packages
  (
    cd "$root" &&
      cmake --preset "$preset" --log-level=WARNING >/dev/null &&
      cmake --build --preset "$preset" --target "${@:-all}" >&2
  ) || fail "The build failed."
}
