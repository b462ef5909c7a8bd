# Sourced by the other scripts. Whatever is printed here goes to standard error.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
jobs=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}

fail() {
    echo "$*" >&2
    exit 1
}

# listed COLUMN [--test]: that column of packages.txt; only with --test are the test-only lines included.
listed() {
    awk -v column="$1" -v testing="${2:-}" '!/^#/ && NF >= column && (testing || $2 != "test-only") { print $column }' \
        "$root/scripts/packages.txt"
}

install_debian_packages() {
    local package missing=() as_root=()
    for package in $(listed 1 "$@"); do
        dpkg-query -W -f '${db:Status-Status}\n' "$package" 2>/dev/null | grep -x installed >/dev/null ||
            missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing: ${missing[*]}" >&2
    if ((EUID != 0)); then
        command -v sudo >/dev/null || fail "There is no sudo here: install these packages as root."
        as_root=(sudo)
    fi
    # One unreachable source need not stop the installation.
    "${as_root[@]}" apt-get update </dev/null >&2 || true
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y --no-install-recommends "${missing[@]}" </dev/null >&2
}

# The libraries that pkg-config does not know are named by CMake.
name_missing_libraries() {
    local name missing=()
    for name in c++ cmake ninja pkg-config; do
        command -v "$name" >/dev/null || missing+=("$name")
    done
    for name in $(listed 2); do
        pkg-config --exists "$name" 2>/dev/null || missing+=("$name")
    done
    ((${#missing[@]} == 0)) || fail "Missing: ${missing[*]} (scripts/packages.txt has Debian's names for them)"
}

# install_packages [--test]
install_packages() {
    if [[ -e /etc/debian_version ]]; then install_debian_packages "$@"; else name_missing_libraries; fi
}

# build PRESET [TARGET...]: builds what is stale; everything, without a target.
build() (
    preset=$1
    shift
    cd "$root"
    # A build folder that came along in a copy of the repository still points at the original.
    if [[ ! -f build/$preset/build.ninja ]] ||
        ! grep -qxF "CMAKE_HOME_DIRECTORY:INTERNAL=$root" "build/$preset/CMakeCache.txt"; then
        cmake --preset "$preset" --fresh --log-level=WARNING
    fi
    cmake --build --preset "$preset" --parallel "$jobs" ${1:+--target} "$@"
) </dev/null >&2
