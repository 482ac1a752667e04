# The two commands a developer needs: `make run` and `make test`.
# Everything else: bench, sanitize, fuzz, soak, screenshots, install, uninstall, package,
# package-test.

BUILD      ?= build
JOBS       ?= $(shell nproc)
CMAKE_ARGS ?=
PREFIX     ?= /usr/local
WEB_PORT   ?= 8080
DESTDIR    ?=
# `make install` builds in a folder of its own, only the game; Release installs stripped.
INSTALL_BUILD ?= build-install
INSTALL_TYPE  ?= Release

.PHONY: all deps configure build run test bench sanitize fuzz soak screenshots install uninstall package package-test clean web web-serve web-test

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

# The browser build, build-web/site/ (docs/WEB.md): Debian's emscripten, the libraries compiled
# once into ~/.cache/homestead, the music rendered by the native build.
web: configure
	@./tools/install-deps.sh --web
	@BUILD=$(BUILD) JOBS=$(JOBS) ./tools/build-web.sh

# The site on this machine only (loopback), for a browser here or the page's tests.
web-serve: web
	@echo "Serving build-web/site/ at http://127.0.0.1:$(WEB_PORT)/ (Ctrl-C stops)"
	@cd build-web/site && exec python3 -m http.server $(WEB_PORT) --bind 127.0.0.1

# The site played in Debian's chromium as a phone would (tests/web/, docs/WEB.md), on a free
# loopback port; ends with "N passed, N failed". puppeteer-core comes from the npm registry, with
# no browser download. WEB_TEST_ARGS: e.g. --only consent, --jobs 1, --shots DIR.
web-test: web
	@cd tests/web && { [ -d node_modules/puppeteer-core ] || \
	  PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error; }
	@node tests/web/run.mjs --site build-web/site $(WEB_TEST_ARGS)

clean:
	rm -rf build build-release build-asan build-fuzz build-package build-install build-web build-nowindow
