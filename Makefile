# One-command set-up for a fresh Debian machine.
#   make play    build the game and play it (a window when a display exists, else an offscreen demo)
#   make test    build the sanitizer and release presets and run every test
#   make bench   build the release preset and run the benchmarks
#   make web     build the browser version into build/web and serve it on 127.0.0.1
#   make fuzz    build the fuzz targets (clang, libFuzzer) and run each for FUZZ_SECONDS (180)
#   make test-fast  the release build and its tests only (no sanitizer build, no browser suite)
#   make scene NAME=Foo  write a new scene Foo with its behaviour and a test (scripts/new_scene.sh)
#   make shots   the examples index's pictures into docs/examples/
# Builds use JOBS parallel jobs (default: the machine's processors); given, JOBS also sets the
# test runs' (else the presets' own), e.g. make test JOBS=4.

PACKAGES := cmake ninja-build g++ pkg-config libsdl2-dev libepoxy-dev libstb-dev \
            nlohmann-json3-dev libimgui-dev libgtest-dev libgmock-dev libbenchmark-dev \
            libbullet-dev fonts-dejavu-core libgl1-mesa-dri libegl-mesa0 libgl-dev \
            emscripten nodejs chromium clang-14 libclang-rt-14-dev libopenal-dev fonttools
# Only the benchmarks need these (when node or npm is missing): they run the Poisson sampler's
# npm peer.
BENCH_PACKAGES := nodejs npm
SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)
# The test runs keep their presets' job counts unless JOBS is given.
TEST_JOBS := $(if $(filter command line environment,$(origin JOBS)),-j $(JOBS))
JOBS ?= $(shell nproc 2>/dev/null || echo 4)

.PHONY: deps bench-deps play test test-fast scene shots bench web web-build web-test web-bench fuzz \
        format clean

deps:
	@missing=$$(for p in $(PACKAGES); do dpkg -s $$p >/dev/null 2>&1 || echo $$p; done); \
	if [ -n "$$missing" ]; then \
	  echo "Installing: $$missing"; \
	  $(SUDO) apt-get update -qq && DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y -qq --no-install-recommends $$missing; \
	fi

bench-deps:
	@if ! command -v node >/dev/null || ! command -v npm >/dev/null; then \
	  echo "Installing: $(BENCH_PACKAGES)"; \
	  $(SUDO) apt-get update -qq && DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y -qq --no-install-recommends $(BENCH_PACKAGES); \
	fi

build/release/build.ninja: | deps
	cmake --preset release

build/dev/build.ninja: | deps
	cmake --preset dev

# The browser build's toolchain runs on node, which must see Debian's node modules.
export NODE_PATH := /usr/share/nodejs

build/emscripten/build.ninja: | deps
	cmake --preset web

play: deps build/release/build.ninja
	cmake --build --preset release -j $(JOBS) --target crowdpull
	./scripts/play.sh

test: deps build/dev/build.ninja build/release/build.ninja
	cmake --build --preset dev -j $(JOBS)
	ctest --preset dev $(TEST_JOBS)
	cmake --build --preset release -j $(JOBS)
	ctest --preset release $(TEST_JOBS)
	$(MAKE) web-test

# The inner loop: the release build and its tests; `ctest --preset release -R NAME` runs one.
test-fast: deps build/release/build.ninja
	cmake --build --preset release -j $(JOBS)
	ctest --preset release $(TEST_JOBS)

scene:
	@./scripts/new_scene.sh "$$NAME"  # from the environment: the name is never shell text

shots: deps build/release/build.ninja
	cmake --build --preset release -j $(JOBS) --target crowdpull
	./scripts/example_shots.sh

# The page's icons are cut from a picture the desktop game renders, so that is built first.
web-build: deps build/release/build.ninja
	cmake --build --preset release -j $(JOBS) --target crowdpull
	$(MAKE) build/emscripten/build.ninja
	cmake --build --preset web -j $(JOBS)

web: web-build
	node web/serve.mjs build/web

# The browser suite: headless Chromium with WebGL2 in software, on the page in build/web.
web-test: web-build
	node --test tests/web/*.test.mjs

web-bench: web-build
	node scripts/web_bench.mjs

bench: deps bench-deps build/release/build.ninja
	cmake --build --preset release -j $(JOBS)
	./scripts/bench.sh

build/fuzz/build.ninja: | deps
	cmake --preset fuzz

fuzz: deps build/fuzz/build.ninja
	cmake --build --preset fuzz -j $(JOBS)
	./scripts/fuzz.sh

format:
	git ls-files '*.h' '*.cpp' | xargs clang-format -i

clean:
	rm -rf build
