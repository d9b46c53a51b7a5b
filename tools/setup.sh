# Shared by run.sh, test.sh and .ci/run, which source it with $root set to the project's folder.

install_packages() {
  local wanted missing=() package as_root=()
  mapfile -t wanted < <(grep -Ev '^\s*(#|$)' "$root/packages.txt")

  if ! command -v apt-get >/dev/null || ! command -v dpkg-query >/dev/null; then
    echo "This is not Debian. The build needs your system's equivalents of:" >&2
    echo "  ${wanted[*]}" >&2
    return
  fi

  for package in "${wanted[@]}"; do
    [[ $(dpkg-query -W -f='${Status}' "$package" 2>/dev/null) == *"ok installed"* ]] ||
      missing+=("$package")
  done
  ((${#missing[@]})) || return 0

  if ((EUID != 0)); then
    if ! command -v sudo >/dev/null; then
      echo "Please run this as root first: apt-get install ${missing[*]}" >&2
      exit 1
    fi
    as_root=(sudo)
  fi
  echo "Installing: ${missing[*]}" >&2
  "${as_root[@]}" apt-get update
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install --yes --no-install-recommends "${missing[@]}"
}

# One compiler for each processor, as long as each can have a gigabyte.
job_count() {
  local processors gigabytes
  processors=$(nproc)
  gigabytes=$(awk '/^MemAvailable/ { print int($2 / 1048576) }' /proc/meminfo)
  echo $((gigabytes < 1 ? 1 : gigabytes < processors ? gigabytes : processors))
}

# build PRESET [TARGET...]
build() (
  local preset=$1
  shift
  cd "$root"
  [[ -f build/$preset/build.ninja ]] || cmake --preset "$preset" >&2
  cmake --build "build/$preset" --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(job_count)}" \
    ${1:+--target "$@"} >&2
)

# run_tests PRESET [CTEST OPTION...]
run_tests() {
  local preset=$1
  shift
  build "$preset"
  # The software GL driver is loaded at run time with thread-local blocks of its own, which the
  # leak checker can misread as it stops the threads at exit, and it then crashes a passing test.
  ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}intercept_tls_get_addr=0 \
    env -u DISPLAY -u WAYLAND_DISPLAY ctest --test-dir "$root/build/$preset" \
    --output-on-failure --no-tests=error --parallel "$(job_count)" "$@"
}
