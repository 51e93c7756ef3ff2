#!/usr/bin/env bash
# Builds the libraries the browser build links, for WebAssembly, into one prefix:
#   build_libraries.sh SOURCES PREFIX
# SOURCES holds the unpacked Debian source packages libsdl2, libsdl2-mixer and bullet
# (`apt-get source`); PREFIX receives static libraries, headers, CMake and pkg-config files. The
# header-only libraries (glm, nlohmann-json, CLI11, stb) come from their Debian packages: their
# headers are linked in and their CMake files copied, so that they find the prefix as their home
# and nothing from the host's /usr/include reaches the WebAssembly compiler. stb's code is
# compiled here into a small library, as Debian's libstb does for the desktop.
# scripts/web keys the prefix by this file's text, so a change of any flag here rebuilds.
set -euo pipefail
sources="$1"
prefix="$2"
jobs="${LOFTWING_WEB_JOBS:-$(nproc)}"
work="$prefix.work"
rm -rf "$work" "$prefix"
mkdir -p "$work" "$prefix/include" "$prefix/lib/pkgconfig" "$prefix/share/cmake"

# Runs a step with its output in a log, shown only when the step fails.
logged() {
  local log="$1"
  shift
  if ! "$@" >"$log" 2>&1; then
    tail -n 40 "$log"
    echo "Failed: $*"
    return 1
  fi
}

configure() {
  local name="$1" source="$2"
  shift 2
  logged "$work/$name.configure.log" emcmake cmake -S "$source" -B "$work/$name" -G Ninja \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" \
    -DCMAKE_FIND_ROOT_PATH="$prefix" "$@"
}

build() {
  configure "$@"
  logged "$work/$1.build.log" cmake --build "$work/$1" -j "$jobs"
  logged "$work/$1.install.log" cmake --install "$work/$1"
}

only_dir() {
  local found=("$sources"/$1-[0-9]*/)
  echo "${found[0]%/}"
}

# Bullet builds beside SDL2's configure, which spends its time one probe at a time on one core; only
# the three libraries the game links, so the pkg-config file is written here to name those.
bullet_libraries() {
  local source="$1"
  configure bullet "$source" -DBUILD_SHARED_LIBS=OFF -DUSE_DOUBLE_PRECISION=OFF \
    -DBUILD_BULLET3=OFF -DBUILD_EXTRAS=OFF -DBUILD_CPU_DEMOS=OFF -DBUILD_BULLET2_DEMOS=OFF \
    -DBUILD_OPENGL3_DEMOS=OFF -DBUILD_UNIT_TESTS=OFF -DBUILD_PYBULLET=OFF -DBUILD_ENET=OFF \
    -DBUILD_CLSOCKET=OFF -DUSE_GRAPHICAL_BENCHMARK=OFF -DENABLE_VHACD=OFF -DINSTALL_LIBS=ON
  local libraries=(LinearMath BulletCollision BulletDynamics)
  logged "$work/bullet.build.log" cmake --build "$work/bullet" -j "$jobs" --target "${libraries[@]}"
  for library in "${libraries[@]}"; do
    logged "$work/bullet.install.log" cmake --install "$work/bullet/src/$library"
  done
  cp "$source"/src/btBullet{Collision,Dynamics}Common.h "$prefix/include/bullet/"
  cat >"$prefix/lib/pkgconfig/bullet.pc" <<EOF
prefix=$prefix
includedir=\${prefix}/include/bullet
libdir=\${prefix}/lib

Name: bullet
Description: Bullet's rigid-body dynamics, collision and maths, compiled for WebAssembly
Version: $(basename "$source" | sed -E 's/^bullet-([0-9.]*).*/\1/')
Libs: -L\${libdir} -lBulletDynamics -lBulletCollision -lLinearMath
Cflags: -I\${includedir} -I\${prefix}/include
EOF
}
echo "Building Bullet for WebAssembly (beside SDL2)"
bullet_libraries "$(only_dir bullet)" &
bullet=$!
trap 'kill "$bullet" 2>/dev/null || true' EXIT

# SDL's configure probes the C library one emcc compile-and-link at a time (about 150 probes, four
# minutes on one core). SDL ships its answers for emscripten in SDL_config_emscripten.h: they seed
# the probes' cache, so only the probes it leaves open run (the SDL_config.h made is the same). Only
# the subsystems the game uses: no renderer, haptics, sensors, power, locale, file system or misc.
echo "Building SDL2 for WebAssembly"
sdl2="$(only_dir libsdl2)"
mapfile -t known < <(grep -oE '^#define HAVE_[A-Z0-9_]+ 1' "$sdl2/include/SDL_config_emscripten.h" |
  sed -E 's/^#define (HAVE_[A-Z0-9_]+) 1/-D\1=1/')
build sdl2 "$sdl2" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF \
  -DSDL_THREADS=OFF -DSDL_PTHREADS=OFF -DSDL_RENDER=OFF -DSDL_HAPTIC=OFF -DSDL_SENSOR=OFF \
  -DSDL_POWER=OFF -DSDL_LOCALE=OFF -DSDL_FILESYSTEM=OFF -DSDL_MISC=OFF -DSDL_HIDAPI=OFF \
  -DSDL_DISKAUDIO=OFF -DSDL_OFFSCREEN=OFF "${known[@]}"

# The game decodes its sounds itself (stb_vorbis) and hands the mixer raw samples: no codecs, and
# none of the mixer's own copy of stb_vorbis, whose names would clash with stb's.
echo "Building SDL2_mixer for WebAssembly"
build sdl2_mixer "$(only_dir libsdl2-mixer)" -DBUILD_SHARED_LIBS=OFF -DSDL2MIXER_SAMPLES=OFF \
  -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_CMD=OFF \
  -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_MIDI=OFF \
  -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS= -DSDL2MIXER_WAVE=ON

wait "$bullet" || { echo "Failed: Bullet"; exit 1; }

echo "Linking the header-only libraries"
for dir in glm nlohmann CLI stb; do
  ln -s "/usr/include/$dir" "$prefix/include/$dir"
done
for config in glm nlohmann_json CLI11; do
  cp -r "/usr/share/cmake/$config" "$prefix/share/cmake/$config"
done
# The GL function types the renderer's entry-point table is declared with.
mkdir -p "$prefix/include/GL"
cp /usr/include/GL/glcorearb.h "$prefix/include/GL/"

cat >"$work/stb.c" <<'EOF'
#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_image.h>
#include <stb_image_write.h>
#include <stb_truetype.h>
#include <stb_vorbis.h>
EOF
emcc -O2 -c -I"$prefix/include/stb" "$work/stb.c" -o "$work/stb.o"
emar rcs "$prefix/lib/libstb.a" "$work/stb.o"
cat >"$prefix/lib/pkgconfig/stb.pc" <<EOF
prefix=$prefix
includedir=\${prefix}/include/stb
libdir=\${prefix}/lib

Name: stb
Description: single-file image, font and audio libraries, compiled for WebAssembly
Version: 0.0
Libs: -L\${libdir} -lstb
Cflags: -I\${includedir}
EOF

rm -rf "$work"
echo "Libraries ready in $prefix"
