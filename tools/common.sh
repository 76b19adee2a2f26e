# Shared by the project's scripts, which source it from the project's root.

programs=(lurvin dromel welbrin fennick tormak brandel palvin hestor quorlin quorlex)
build_packages=(g++ make cmake libsdl2-dev libpng-dev)

# Installs those of the named Debian packages that are missing. Elsewhere it only names them.
need_packages() {
    if ! command -v dpkg-query >/dev/null || ! command -v apt-get >/dev/null; then
        echo "This is not Debian. If the build fails, install your system's equivalents of: $*"
        return
    fi
    local package missing=() as_root=()
    for package in "$@"; do
        dpkg-query -W -f '${Status}' "$package" 2>/dev/null | grep -q 'ok installed' ||
            missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing missing packages: ${missing[*]}"
    ((EUID == 0)) || as_root=(sudo)
    if ! "${as_root[@]}" apt-get update -qq ||
        ! "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
            apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null; then
        echo "Could not install them. As root, run: apt-get install ${missing[*]}" >&2
        exit 1
    fi
}

# Runs a command, and shows its output only if it fails.
quietly() {
    local output
    output=$("$@" 2>&1) || {
        echo "$output" >&2
        exit 1
    }
}

# build FOLDER [TARGET...]
build() {
    local folder=$1
    shift
    echo "Building in $folder ..."
    quietly cmake -B "$folder"
    quietly cmake --build "$folder" --parallel "$(nproc)" ${1:+--target "$@"}
}

# replay_whole_show PROGRAM FOLDER: saves every screen of a run on the sample data.
replay_whole_show() {
    local keys=''
    case $1 in
    tormak | fennick) keys='     ' ;;
    lurvin) keys=$(printf '%98s\033' '') ;; # one key a pattern; only ESC ends it
    esac
    rm -rf "$2"
    (cd data && "../build/replay/$1" "../$2" "$keys")
}
