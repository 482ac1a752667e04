# The two commands a developer needs: `make run` and `make test`.
# Everything else: bench, sanitize, fuzz, soak, screenshots, install, uninstall, package,
# package-test.

BUILD      ?= build
JOBS       ?= $(shell nproc)
CMAKE_ARGS ?=
PREFIX     ?= /usr/local
DESTDIR    ?=
# `make install` builds in a folder of its own, only the game; Release installs stripped.
INSTALL_BUILD ?= build-install
INSTALL_TYPE  ?= Release

.PHONY: all deps configure build run test bench sanitize fuzz soak screenshots install uninstall package package-test clean

all: build

deps:
	@./tools/install-deps.sh

configure: deps
	@cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_ARGS) > /dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

# A window when there is a display; otherwise the headless autoplay demo, one line per level.
run: build
	@if [ -n "$$DISPLAY$$WAYLAND_DISPLAY" ]; then \
	  ./$(BUILD)/homestead; \
	else \
	  echo "No display: running the headless autoplay demo."; \
	  ./$(BUILD)/homestead --headless --autoplay --levels 4; \
	fi

test: build
	@ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS) --timeout 900

bench: deps
	@cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release $(CMAKE_ARGS) > /dev/null
	@cmake --build build-release -j $(JOBS)
	@for b in build-release/bench_*; do echo "== $$b"; $$b --benchmark_min_time=0.2 || exit 1; done

sanitize: deps
	@cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DHOMESTEAD_SANITIZE=ON -DHOMESTEAD_BENCH=OFF \
	  $(CMAKE_ARGS) > /dev/null
	@cmake --build build-asan -j $(JOBS)
	@ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	  ctest --test-dir build-asan --output-on-failure -j $(JOBS) --timeout 1800

fuzz:
	@./tools/install-deps.sh --fuzz
	@./tools/build-fuzz.sh

soak: build
	@HOMESTEAD_SOAK=1 ctest --test-dir $(BUILD) --output-on-failure -R Soak --timeout 7200

screenshots: build
	@./tools/screenshots.sh $(BUILD)

# The game, its menu entry, icons, metadata, man page and docs under PREFIX (staged under DESTDIR),
# built in INSTALL_BUILD, not in BUILD: `sudo make install` leaves the developer's build alone.
install: deps
	@DESTDIR="$(DESTDIR)" CMAKE_ARGS="$(CMAKE_ARGS)" ./tools/install-tree.sh install "$(INSTALL_BUILD)" "$(INSTALL_TYPE)" "$(PREFIX)" "$(JOBS)"

# Removes what the last `make install` put down, and the folders it made once they are empty.
uninstall:
	@DESTDIR="$(DESTDIR)" ./tools/install-tree.sh uninstall "$(INSTALL_BUILD)"

# The Debian package through debian/ and dpkg-buildpackage (the test suite runs in the build;
# DEB_BUILD_OPTIONS=nocheck skips it): build-package/homestead_<version>_<arch>.deb and its
# -dbgsym, checked by lintian.
package: deps
	@./tools/build-package.sh build-package "$(JOBS)"

# That package on a clean Debian 12 chroot (as root): install, play, window, purge.
package-test: package
	@./tools/package-test.sh build-package/homestead_*_$$(dpkg --print-architecture).deb

clean:
	rm -rf build build-release build-asan build-fuzz build-package build-install
