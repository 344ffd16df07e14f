# Quorvex: `make run` opens the window, `make test` runs every test layer.
# Both first install what is missing (scripts/bootstrap.sh).

BUILD_DIR := build
SANITIZE_DIR := build-sanitize
FUZZ_DIR := build-fuzz
WINDOWS_DIR := build-windows
QUORVEX := $(BUILD_DIR)/quorvex
# What goes into the page: all of ui/ but its build and its tests.
PAGE_SOURCES := $(shell find ui -path ui/dist -prune -o -type f ! -name '*.test.ts' ! -name '*.test.tsx' ! -name test-setup.ts -print)
NPM_STAMP := node_modules/.bootstrap-stamp
XVFB := xvfb-run -a -s "-screen 0 1280x800x24"
# The Windows build: cross-compiled with mingw-w64 from the sources scripts/bootstrap.sh
# keeps outside the tree, and its tests run under Wine in a prefix of their own.
QUORVEX_CACHE := $(or $(XDG_CACHE_HOME),$(HOME)/.cache)/quorvex
BROTLI_SOURCE := $(QUORVEX_CACHE)/src/brotli-1.0.9
WEBVIEW2_SDK := $(QUORVEX_CACHE)/nuget/microsoft.web.webview2/1.0.2903.40
WINE := /usr/lib/wine/wine64
WINE_ENV := WINEPREFIX=$(CURDIR)/$(WINDOWS_DIR)/wine WINEDEBUG=-all
# The Debian package (debian/), built by dpkg-buildpackage into build-deb/; its
# name is read from debian/changelog only when a package target runs.
DEB_DIR := build-deb
DEB_NAME = quorvex_$(shell dpkg-parsechangelog -S Version)_$(shell dpkg-architecture -q DEB_HOST_ARCH)
DEB = $(DEB_DIR)/$(DEB_NAME).deb

# Where `make install` puts the program; DESTDIR stages it for packaging.
PREFIX ?= /usr/local
BINDIR := $(PREFIX)/bin
DATADIR := $(PREFIX)/share
APP_ID := org.quorvex.Quorvex
ICON_SIZES := 16 32 48 64 128 256
INSTALLED := $(BINDIR)/quorvex \
	$(DATADIR)/applications/$(APP_ID).desktop \
	$(DATADIR)/metainfo/$(APP_ID).metainfo.xml \
	$(DATADIR)/icons/hicolor/scalable/apps/quorvex.svg \
	$(foreach size,$(ICON_SIZES),$(DATADIR)/icons/hicolor/$(size)x$(size)/apps/quorvex.png)

.PHONY: all bootstrap ui build run test check lint test-host test-sanitize test-ui test-e2e test-window test-install windows test-windows bench fuzz format clean install uninstall deb test-deb

all: build

bootstrap:
	@scripts/bootstrap.sh

$(NPM_STAMP): package-lock.json
	@scripts/bootstrap.sh

ui/dist/index.html: $(NPM_STAMP) $(PAGE_SOURCES) vite.config.ts tsconfig.json
	npm run --silent build

ui: ui/dist/index.html

$(BUILD_DIR)/CMakeCache.txt: CMakeLists.txt
	cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo

build: bootstrap ui $(BUILD_DIR)/CMakeCache.txt
	cmake --build $(BUILD_DIR) -j2

# Without a display the page is served on loopback instead of a window. The
# program replaces the recipe's shell, so make sees its own exit status, and
# Ctrl+C, which ends the served mode with status 0, is no error.
run: build
	@if [ -n "$$DISPLAY$$WAYLAND_DISPLAY" ]; then \
		exec $(QUORVEX); \
	else \
		echo "No display found: serving Quorvex on loopback instead (open the address below in a browser)."; \
		exec $(QUORVEX) --serve 127.0.0.1:0; \
	fi

test: build lint test-host test-sanitize test-ui test-e2e test-window test-install test-windows test-deb

# The quick gate for daily work: the lint, the host's unit tests and the page's.
check: lint test-host test-ui

lint:
	npm run --silent typecheck
	npx prettier --check --log-level warn .
	clang-format --dry-run --Werror $$(git ls-files 'src/*.cpp' 'src/*.hpp' 'tools/*.cpp' 'tests/*.cpp' 'bench/*.cpp' 'fuzz/*.cpp' 'fuzz/*.hpp')

test-host: build
	cd $(BUILD_DIR) && ctest --output-on-failure

# The core and its host tests under AddressSanitizer and UndefinedBehaviorSanitizer.
$(SANITIZE_DIR)/CMakeCache.txt: CMakeLists.txt
	cmake -S . -B $(SANITIZE_DIR) -DCMAKE_BUILD_TYPE=Debug -DQUORVEX_SANITIZE=ON \
		-DQUORVEX_WINDOW=OFF -DQUORVEX_BENCH=OFF

test-sanitize: bootstrap ui $(SANITIZE_DIR)/CMakeCache.txt
	cmake --build $(SANITIZE_DIR) -j2 --target host_tests serve_tests
	cd $(SANITIZE_DIR) && ctest -j2 --output-on-failure

# libFuzzer targets (fuzz/) over the core, built with clang under the same
# sanitizers; not part of `make test`. Each runs FUZZ_SECONDS from its seeds in
# fuzz/corpus/, keeping what it finds in build-fuzz/corpus/. An input that takes
# over 10 s counts as a hang. Each runs in libFuzzer's fork mode, so a finding
# does not end its run: every one (a crash, a hang, running out of memory) is
# kept in build-fuzz/crashes/ and listed, and any fails `make fuzz` once every
# target has run.
FUZZ_SECONDS ?= 60
FUZZ_TARGETS := commands links documents options serve

$(FUZZ_DIR)/CMakeCache.txt: CMakeLists.txt
	cmake -S . -B $(FUZZ_DIR) -DCMAKE_BUILD_TYPE=Debug -DCMAKE_C_COMPILER=clang \
		-DCMAKE_CXX_COMPILER=clang++ -DQUORVEX_FUZZ=ON -DQUORVEX_WINDOW=OFF -DQUORVEX_BENCH=OFF

fuzz: bootstrap ui $(FUZZ_DIR)/CMakeCache.txt
	cmake --build $(FUZZ_DIR) -j2 --target $(FUZZ_TARGETS:%=%_fuzz)
	@mkdir -p $(FUZZ_DIR)/crashes; failed=; \
	for target in $(FUZZ_TARGETS); do \
		mkdir -p $(FUZZ_DIR)/corpus/$$target; \
		dictionary=; [ -f fuzz/$$target.dict ] && dictionary=-dict=fuzz/$$target.dict; \
		echo "fuzz: $$target for $(FUZZ_SECONDS) s"; \
		started=$(FUZZ_DIR)/crashes/.$$target-started; touch $$started; passed=yes; \
		$(FUZZ_DIR)/$${target}_fuzz -fork=1 -ignore_crashes=1 -max_total_time=$(FUZZ_SECONDS) \
			-timeout=10 -artifact_prefix=$(FUZZ_DIR)/crashes/$$target- $$dictionary \
			$(FUZZ_DIR)/corpus/$$target fuzz/corpus/$$target || passed=; \
		found=$$(find $(FUZZ_DIR)/crashes -name "$$target-*" -newer $$started); \
		if [ -n "$$found" ]; then \
			echo "fuzz: $$target found $$(echo "$$found" | wc -l):" $$found >&2; passed=; \
		fi; \
		rm -f $$started; [ -n "$$passed" ] || failed="$$failed $$target"; \
	done; \
	if [ -n "$$failed" ]; then \
		echo "fuzz: failed:$$failed; reproduce with $(FUZZ_DIR)/TARGET_fuzz $(FUZZ_DIR)/crashes/FILE" >&2; \
		exit 1; \
	fi

test-ui: bootstrap
	npm run --silent test:unit

test-e2e: build
	npm run --silent test:e2e

test-window: build
	$(XVFB) npm run --silent test:window

test-install: build
	tests/install/check-install.sh

# Binary only and unsigned; the .buildinfo and .changes go beside the .deb
# instead of into the directory above the tree.
deb: bootstrap
	dpkg-buildpackage -b --no-sign -Jauto \
		--buildinfo-file=$(DEB_DIR)/$(DEB_NAME).buildinfo --buildinfo-option=-u$(DEB_DIR) \
		--changes-file=$(DEB_DIR)/$(DEB_NAME).changes --changes-option=-u$(DEB_DIR)

# The package installed with apt into a bare Debian 12 chroot, run and purged.
test-deb: deb
	tests/deb/check-deb.sh $(DEB) $(QUORVEX_CACHE)/deb

$(WINDOWS_DIR)/CMakeCache.txt: CMakeLists.txt $(wildcard cmake/*.cmake)
	cmake -S . -B $(WINDOWS_DIR) -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake \
		-DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUORVEX_BENCH=OFF \
		-DQUORVEX_EMBED=$(CURDIR)/$(BUILD_DIR)/embed -DQUORVEX_BROTLI_SOURCE=$(BROTLI_SOURCE) \
		-DQUORVEX_WEBVIEW2_SDK=$(WEBVIEW2_SDK) \
		-DCMAKE_CROSSCOMPILING_EMULATOR=$(WINE)

# quorvex.exe with WebView2Loader.dll beside it, and the installer.
windows: build $(WINDOWS_DIR)/CMakeCache.txt
	cmake --build $(WINDOWS_DIR) -j2

# The core's host tests cross-built from the same sources, and the Windows
# program's own tests, run under Wine.
test-windows: windows
	cd $(WINDOWS_DIR) && $(WINE_ENV) ctest --output-on-failure

install: build
	install -D -m 755 $(QUORVEX) $(DESTDIR)$(BINDIR)/quorvex
	install -d $(DESTDIR)$(DATADIR)/applications
	sed 's|@bindir@|$(BINDIR)|' data/$(APP_ID).desktop.in >$(DESTDIR)$(DATADIR)/applications/$(APP_ID).desktop
	chmod 644 $(DESTDIR)$(DATADIR)/applications/$(APP_ID).desktop
	install -D -m 644 data/$(APP_ID).metainfo.xml $(DESTDIR)$(DATADIR)/metainfo/$(APP_ID).metainfo.xml
	install -D -m 644 icons/quorvex.svg $(DESTDIR)$(DATADIR)/icons/hicolor/scalable/apps/quorvex.svg
	$(foreach size,$(ICON_SIZES),install -D -m 644 icons/quorvex-$(size).png \
		$(DESTDIR)$(DATADIR)/icons/hicolor/$(size)x$(size)/apps/quorvex.png;)
	$(refresh_desktop_caches)

uninstall:
	rm -f $(addprefix $(DESTDIR),$(INSTALLED))
	$(refresh_desktop_caches)

# A real install (no DESTDIR) tells the desktop about the new icons and entry.
define refresh_desktop_caches
	@if [ -z "$(DESTDIR)" ]; then \
		gtk-update-icon-cache -q -t $(DATADIR)/icons/hicolor 2>/dev/null || true; \
		update-desktop-database -q $(DATADIR)/applications 2>/dev/null || true; \
	fi
endef

bench: build
	$(BUILD_DIR)/host_bench
	$(BUILD_DIR)/serve_bench $(QUORVEX)
	$(XVFB) npx vitest run -c bench/vitest.config.ts

format:
	npx prettier --write --log-level warn .
	clang-format -i $$(git ls-files 'src/*.cpp' 'src/*.hpp' 'tools/*.cpp' 'tests/*.cpp' 'bench/*.cpp' 'fuzz/*.cpp' 'fuzz/*.hpp')

clean:
	rm -rf $(BUILD_DIR) $(SANITIZE_DIR) $(FUZZ_DIR) $(WINDOWS_DIR) $(DEB_DIR) ui/dist
