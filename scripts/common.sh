# Shared by ./play, ./check and .ci/run. Sourcing it sets $root to the top of the checkout.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# Debian 12's names for what it takes to build, play and package.
packages=(
  g++ cmake ninja-build pkg-config
  libsdl2-dev libsdl2-mixer-dev libsdl2-ttf-dev libsdl2-image-dev libgles-dev libegl1 libgl1-mesa-dri
  libglm-dev libbullet-dev libpugixml-dev nlohmann-json3-dev libfmt-dev libspdlog-dev libcli11-dev
  libasio-dev libenet-dev libcurl4-openssl-dev ca-certificates
  flite1-dev fonts-inter iso-flags-png-320x240
  libgtest-dev libgmock-dev libbenchmark-dev libcpp-httplib-dev libssl-dev
  file dpkg-dev
)

is_debian() { grep -qsx 'ID=debian' /etc/os-release; }

is_installed() { dpkg-query -W -f='${db:Status-Status}\n' "$1" 2>/dev/null | grep -qx installed; }

# Installs those of the given packages that are missing. Other systems are left alone; see `build`.
install_missing() {
  is_debian || return 0
  local package missing=() as_root=()
  for package in "$@"; do is_installed "$package" || missing+=("$package"); done
  [ ${#missing[@]} -gt 0 ] || return 0
  echo "Installing missing packages: ${missing[*]}" >&2
  [ "$(id -u)" = 0 ] || as_root=(sudo)
  "${as_root[@]}" apt-get update -qq >&2
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}

# build PRESET [TARGET...]. Everything it prints goes to standard error, which leaves the game's own output clean.
build() {
  local preset=$1
  shift
  if [ ! -f "$root/build/$preset/build.ninja" ] && ! (cd "$root" && cmake --preset "$preset" >&2); then
    echo "Wickora needs this system's equivalents of these Debian packages: ${packages[*]}" >&2
    return 1
  fi
  ninja -C "$root/build/$preset" "$@" >&2
}

# run_tests PRESET [TEST OPTION...]. Runs the tests in one process per core and sums up.
run_tests() {
  local folder=$root/build/$1 shards shard runs=() status=0
  shift
  shards=$(nproc)
  export TSAN_OPTIONS=${TSAN_OPTIONS:-suppressions=$root/tests/support/thread_sanitizer.supp}
  rm -f "$folder"/tests-*.log
  for ((shard = 0; shard < shards; shard++)); do
    run_shard "$folder" "$shards" "$shard" "$@" &
    runs+=($!)
  done
  for shard in "${!runs[@]}"; do
    wait "${runs[shard]}" && continue
    # On a busy machine the leak checker's own thread may die as a process ends: that says nothing of the tests.
    if ! grep -q '^\[  FAILED  \]' "$folder/tests-$shard.log" &&
      grep -q 'LeakSanitizer has encountered a fatal error' "$folder/tests-$shard.log"; then
      echo "The leak checker failed after shard $shard had passed; it runs again." >&2
      run_shard "$folder" "$shards" "$shard" "$@" && continue
    fi
    status=1
    grep -v '^\[ *\(RUN\|OK\) *\]' "$folder/tests-$shard.log" | tail -n 80
  done
  # A test that began and did not pass has failed, also when it took its process down.
  awk '/^\[ RUN +\]/ { began++ } /^\[ +OK \]/ { passed++ } END { printf "%d passed, %d failed\n", passed, began - passed }' \
    "$folder"/tests-*.log
  return $status
}

# run_shard FOLDER SHARDS SHARD [TEST OPTION...]: one process's share of the tests, logged in the folder.
run_shard() {
  GTEST_TOTAL_SHARDS=$2 GTEST_SHARD_INDEX=$3 "$1/wickora-tests" "${@:4}" >"$1/tests-$3.log" 2>&1
}
