# Two entry points: `make run` starts the game, `make test` builds and runs every test.
# Both install the Debian packages they need first (scripts/install-deps.sh).
BUILD     ?= build
ASAN      ?= build-asan
JOBS      ?= $(shell nproc 2>/dev/null || echo 2)
CMAKE_GEN := -G Ninja

WEB       ?= build-web

.PHONY: run test deps build build-asan test-asan bench install package check-reproducible clean web web-deps test-web test-web-or-skip

deps:
	@scripts/install-deps.sh

$(BUILD)/build.ninja: | deps
	cmake -S . -B $(BUILD) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=RelWithDebInfo

build: deps $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS)

run: build
	$(BUILD)/twelve-heroes $(ARGS)

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS) --timeout 600
	$(MAKE) test-asan
	$(MAKE) test-web-or-skip

$(ASAN)/build.ninja: | deps
	cmake -S . -B $(ASAN) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g" -DTH_SANITIZE=ON -DTH_BENCH=OFF -DTH_TOOLS=OFF

build-asan: deps $(ASAN)/build.ninja
	cmake --build $(ASAN) -j $(JOBS)

# Leak checking is on, but not for the frontend tests: SDL's drivers are loaded and unloaded
# at run time and their caches cannot be named in suppressions.
SAN_ENV = UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp
SAN_SKIP = '^(jni_bridge|artgen_.*|soundgen_.*)$$'
test-asan: build-asan
	cd $(ASAN) && $(SAN_ENV) ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
	  ctest --output-on-failure -j $(JOBS) --timeout 900 -E $(SAN_SKIP) -LE '^platform$$'
	cd $(ASAN) && $(SAN_ENV) ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 \
	  ctest --output-on-failure -j $(JOBS) --timeout 900 -E $(SAN_SKIP) -L '^platform$$'

# Writes its summary table into bench/README.md (and everything into $(BUILD)/bench-results/).
bench: build
	bench/run-all.sh $(BUILD) --readme bench/README.md

# `make install PREFIX=/usr DESTDIR=/tmp/stage` installs the game from $(BUILD), stripped.
PREFIX ?= /usr/local
install: build
	cmake --install $(BUILD) --prefix $(PREFIX) --strip

# The Debian packages, $(BUILD)/twelve-heroes_<version>_<arch>.deb and
# $(BUILD)/twelve-heroes-data_<version>_all.deb, and the validators.
package: build
	cd $(BUILD) && cpack
	lintian --fail-on error,warning $(BUILD)/twelve-heroes_*.deb $(BUILD)/twelve-heroes-data_*.deb
	desktop-file-validate packaging/org.twelveheroes.twelveheroes.desktop
	appstreamcli validate --no-net $(BUILD)/packaging/org.twelveheroes.twelveheroes.metainfo.xml

# Two builds of the packages in two other folders must give the same bytes. Long (two builds
# of the game), so not part of `make test`.
check-reproducible: deps
	packaging/check-reproducible.sh . $(JOBS)

# The game in a page, in $(WEB)/ (web/README.md). The libraries are built once from
# Debian's sources into a cache outside the clone (scripts/web/build-deps.sh).
web-deps:
	@scripts/web/install-deps.sh

web: web-deps
	JOBS=$(JOBS) scripts/web/build.sh $(WEB)

# The page played in a headless Chromium (web/test).
test-web: web
	cd web/test && npm ci --no-audit --no-fund
	cd web/test && TH_WEB_BUILD=$(abspath $(WEB)) node --test play.test.js

# test-web for `make test`: skipped, saying why, only on a machine where one of its Debian
# packages (Emscripten, Chromium) has none to install.
test-web-or-skip:
	@rc=0; scripts/web/install-deps.sh --or-skip || rc=$$?; \
	  if [ $$rc -eq 0 ]; then $(MAKE) test-web; elif [ $$rc -ne 3 ]; then exit $$rc; fi

clean:
	rm -rf $(BUILD) $(ASAN) $(WEB)
