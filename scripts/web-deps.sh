#!/usr/bin/env bash
# Builds the libraries the browser build links (SDL2, SDL2_mixer with WAV only, Bullet in float)
# from Debian's source packages with emscripten, once per set of versions, into a cache outside
# the clone. Prints the cache folder (holding include/ and lib/) on its last line.
#   scripts/web-deps.sh            build what is missing, print the folder
#   KICKABOUT_WEB_JOBS=N           parallel jobs (default: 4)
# Emscripten's own ports of these libraries would be downloaded, and there is no internet here.
set -euo pipefail

sdl_version=2.26.5+dfsg-1
mixer_version=2.6.2+dfsg-2
bullet_version=3.24+dfsg-2
jobs=${KICKABOUT_WEB_JOBS:-4}

export NODE_PATH=/usr/share/nodejs
emcc_version=$(emcc -dumpversion 2>/dev/null || true)
[ -n "$emcc_version" ] || { echo "web-deps: emcc is missing (scripts/install-deps.sh --web installs it)" >&2; exit 1; }

key="sdl2-${sdl_version}_mixer-${mixer_version}_bullet-${bullet_version}_emcc-${emcc_version}"
cache=${XDG_CACHE_HOME:-$HOME/.cache}/kickabout/web-deps
out=$cache/$key
if [ -f "$out/.complete" ]; then
  echo "$out"
  exit 0
fi

work=$cache/work-$key
rm -rf "$work" "$out"
mkdir -p "$work" "$out/include" "$out/lib"
log=$work/build.log
echo "web-deps: building SDL2, SDL2_mixer and Bullet for the browser (a few minutes, once); log in $log" >&2

# The machine's own Debian sources, as source lists kept apart from the binary ones: sharing
# apt's lists folder would hide the binary lists until the next plain update.
mkdir -p "$work/apt/parts" "$work/apt/lists/partial" "$work/apt/cache/archives/partial"
for f in /etc/apt/sources.list.d/*.sources; do
  [ -f "$f" ] && sed -E 's/^Types:.*/Types: deb-src/' "$f" > "$work/apt/parts/$(basename "$f")"
done
if [ -f /etc/apt/sources.list ]; then
  grep -E '^deb ' /etc/apt/sources.list | sed 's/^deb /deb-src /' > "$work/apt/sources.list" || true
else
  : > "$work/apt/sources.list"
fi
apt_opts=(-o "Dir::Etc::SourceList=$work/apt/sources.list" -o "Dir::Etc::SourceParts=$work/apt/parts"
          -o "Dir::State::Lists=$work/apt/lists" -o "Dir::Cache=$work/apt/cache")
apt-get "${apt_opts[@]}" update -qq >>"$log" 2>&1
(cd "$work" && apt-get "${apt_opts[@]}" source -qq "libsdl2=$sdl_version" "libsdl2-mixer=$mixer_version" \
   "bullet=$bullet_version" >>"$log" 2>&1)

src() { find "$work" -maxdepth 1 -type d -name "$1-[0-9]*" | head -1; }
sdl_src=$(src libsdl2) mixer_src=$(src libsdl2-mixer) bullet_src=$(src bullet)

configure() {  # build-folder source-folder cmake-options...
  local build=$1 source=$2
  shift 2
  # emcmake's test runner passes node a flag that node 20 rejects; the machine's own pkg-config
  # files describe libraries for the machine, not for the browser.
  PKG_CONFIG_LIBDIR=/nonexistent PKG_CONFIG_PATH= cmake -S "$source" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE=/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake \
    "-DCMAKE_CROSSCOMPILING_EMULATOR=$(command -v node);--no-experimental-fetch" \
    -DCMAKE_INSTALL_PREFIX="$out" -DBUILD_SHARED_LIBS=OFF "$@" >>"$log" 2>&1
}

configure "$work/b-sdl" "$sdl_src" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF
cmake --build "$work/b-sdl" -j"$jobs" >>"$log" 2>&1
cmake --install "$work/b-sdl" >>"$log" 2>&1

# Every sound the game plays is a WAV made at start-up or shipped; nothing else is decoded.
configure "$work/b-mixer" "$mixer_src" -DSDL2_DIR="$out/lib/cmake/SDL2" -DSDL2MIXER_SAMPLES=OFF \
  -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF \
  -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF \
  -DSDL2MIXER_VORBIS=OFF -DSDL2MIXER_WAVE=ON
cmake --build "$work/b-mixer" -j"$jobs" >>"$log" 2>&1
cmake --install "$work/b-mixer" >>"$log" 2>&1

configure "$work/b-bullet" "$bullet_src" -DUSE_DOUBLE_PRECISION=OFF -DBUILD_BULLET2_DEMOS=OFF \
  -DBUILD_EXTRAS=OFF -DBUILD_UNIT_TESTS=OFF -DBUILD_CPU_DEMOS=OFF -DBUILD_OPENGL3_DEMOS=OFF \
  -DBUILD_BULLET3=OFF -DBUILD_PYBULLET=OFF -DBUILD_ENET=OFF -DBUILD_CLSOCKET=OFF \
  -DUSE_GRAPHICAL_BENCHMARK=OFF
cmake --build "$work/b-bullet" -j"$jobs" --target BulletDynamics BulletCollision LinearMath >>"$log" 2>&1
# Bullet's own install wants every part built; the three libraries and the headers are enough.
for lib in BulletDynamics BulletCollision LinearMath; do
  cp "$work/b-bullet/src/$lib/lib$lib.a" "$out/lib/"
done
mkdir -p "$out/include/bullet"
(cd "$bullet_src/src" && find . -name '*.h' -exec cp --parents {} "$out/include/bullet/" \;)

rm -rf "$work"
touch "$out/.complete"
echo "$out"
