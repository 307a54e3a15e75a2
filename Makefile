# Two commands do everything: `make run` and `make test`.
# `make test SANITIZE=1` builds and tests with AddressSanitizer and UBSan.
# `make package` builds the Debian package in build-deb/ and runs lintian on it.

SANITIZE ?= 0
JOBS ?= $(shell nproc 2>/dev/null || echo 2)

ifeq ($(SANITIZE),1)
BUILD_DIR ?= build-asan
CMAKE_FLAGS += -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZEMRIK_SANITIZE=ON
else
BUILD_DIR ?= build
CMAKE_FLAGS += -DCMAKE_BUILD_TYPE=Release
endif

.PHONY: all deps configure build run test bench bench-startup package clean

all: build

deps:
	@scripts/install-deps

configure: deps
	@cmake -S . -B $(BUILD_DIR) $(CMAKE_FLAGS) >/dev/null

build: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS) -- --no-print-directory

run: build
	@scripts/run-game $(BUILD_DIR)

test: build
	@scripts/test-in-check-home $(BUILD_DIR) --output-on-failure -j $(JOBS)

bench: build
	@$(BUILD_DIR)/bench/zemrik-bench

# Start-up times and memory of the game on a virtual screen; not part of
# `make test`. BENCH_ARGS passes options, e.g. BENCH_ARGS="--wm --compare sol".
bench-startup: build
	@scripts/bench-startup $(BENCH_ARGS)

# Built apart from the test build: with Debian's hardening flags, without the
# tests and benchmarks, the program in /usr/games as Debian has games.
package:
	@scripts/install-deps --package
	@export DEB_BUILD_MAINT_OPTIONS=hardening=+all; \
	  cmake -S . -B build-deb -DCMAKE_BUILD_TYPE=Release -DZEMRIK_BUILD_TESTS=OFF -DZEMRIK_BUILD_BENCH=OFF \
	    -DZEMRIK_INSTALL_BINDIR=games \
	    -DCMAKE_CXX_FLAGS="$$(dpkg-buildflags --get CXXFLAGS) $$(dpkg-buildflags --get CPPFLAGS)" \
	    -DCMAKE_EXE_LINKER_FLAGS="$$(dpkg-buildflags --get LDFLAGS)" >/dev/null
	@cmake --build build-deb -j $(JOBS) -- --no-print-directory
	@rm -f build-deb/zemrik_*.deb
	@cd build-deb && cpack -G DEB >/dev/null
	@lintian --fail-on error build-deb/zemrik_*.deb
	@ls build-deb/zemrik_*.deb

clean:
	@rm -rf build build-asan build-deb
