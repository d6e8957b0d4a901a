# shellcheck shell=bash
# What ./play, ./check and CI share: installing the packages, building and testing.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

fail() {
    echo "$*" >&2
    exit 1
}

# install_missing_packages [PACKAGE...]: those of packages.txt, and any named here.
install_missing_packages() {
    local package missing=() as_root=()
    command -v dpkg-query >/dev/null || {
        echo "This is not Debian: see packages.txt for what must be installed." >&2
        return
    }
    while read -r package; do
        dpkg-query --show --showformat='${db:Status-Status}\n' "$package" 2>/dev/null | grep -qx installed ||
            missing+=("$package")
    done < <(grep -Ev '^(#|$)' "$root/packages.txt" <(printf '%s\n' "$@") --no-filename)
    ((${#missing[@]})) || return 0

    echo "Installing: ${missing[*]}"
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]: everything, unless targets are named.
build() {
    local preset=$1
    shift
    [[ -f $root/build/$preset/build.ninja ]] || cmake -S "$root" --preset "$preset" --log-level=WARNING
    cmake --build "$root/build/$preset" --target "${@:-all}"
}

# run_tests PRESET
run_tests() {
    (cd "$root" && ctest --preset "$1" --parallel "$(nproc)")
}
