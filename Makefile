# The two commands a developer needs: `make run` and `make test`.
# Everything else: bench, sanitize, fuzz, soak, screenshots, install, uninstall, package.

BUILD      ?= build
JOBS       ?= $(shell nproc)
CMAKE_ARGS ?=
PREFIX     ?= /usr/local
WEB_PORT   ?= 8080
DESTDIR    ?=

.PHONY: all deps configure build run test bench sanitize fuzz soak screenshots install uninstall package clean web web-serve web-test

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

# The game, its menu entry, icons, metadata and man page under PREFIX (staged under DESTDIR).
install: build
	@DESTDIR="$(DESTDIR)" cmake --install $(BUILD) --prefix "$(PREFIX)"

# Removes what the last `make install` put down, as CMake listed it.
uninstall:
	@[ -f $(BUILD)/install_manifest.txt ] || { echo "uninstall: nothing installed from $(BUILD)"; exit 1; }
	@tr '\n' '\0' < $(BUILD)/install_manifest.txt | xargs -0 rm -fv
	@rm -f $(BUILD)/install_manifest.txt

# A Debian package, build-package/homestead_<version>_<arch>.deb (apt install ./that.deb).
package: deps
	@cmake -S . -B build-package -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
	  -DHOMESTEAD_TESTS=OFF -DHOMESTEAD_BENCH=OFF $(CMAKE_ARGS) > /dev/null
	@cmake --build build-package -j $(JOBS)
	@cd build-package && cpack -G DEB > cpack.log || { cat cpack.log; exit 1; }
	@ls build-package/homestead_*.deb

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
	rm -rf build build-release build-asan build-fuzz build-package build-web
