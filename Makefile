# Front doors. Everything a fresh machine needs is installed by scripts/install-deps.sh.
BUILD ?= build
JOBS ?= $(shell nproc)

FUZZ_BUILD ?= build-fuzz
BENCH_BUILD ?= build-bench
ASAN_BUILD ?= build-asan
# Seconds per fuzz target: `make fuzz` runs long, the smoke run inside `make test` short.
FUZZ_SECONDS ?= 60
SMOKE_SECONDS ?= 20
FUZZ_TARGETS = fuzz_savedgame fuzz_exported fuzz_repair fuzz_chrname
CLANGXX = $(shell command -v clang++-14 || command -v clang++)

.PHONY: deps configure build run test test-main test-asan fuzz fuzz-build fuzz-smoke bench clean install uninstall package

deps:
	@bash scripts/install-deps.sh

configure: deps
	@cmake -S . -B $(BUILD) -G Ninja >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

# The editor runs on a sample game folder made by the program itself, with
# settings of its own under $(BUILD)/config, so the user's are never touched.
SAMPLE = $(abspath $(BUILD))/sample
RUN_CONFIG = $(abspath $(BUILD))/config

run: build
	@test -d "$(SAMPLE)" || $(BUILD)/saveforge-cli sample "$(SAMPLE)" >/dev/null
	@XDG_CONFIG_HOME="$(RUN_CONFIG)" $(BUILD)/saveforge-cli sample "$(SAMPLE)" --store-game-path >/dev/null
	@if [ -x $(BUILD)/saveforge ]; then \
	  XDG_CONFIG_HOME="$(RUN_CONFIG)" $(BUILD)/saveforge; \
	else \
	  for f in "$(SAMPLE)"/save/*/Wyrmhold.gam; do $(BUILD)/saveforge-cli info "$$f"; break; done; \
	fi

# Every suite, then the core and command-line suites again under ASan and
# UBSan, then a short run of each fuzz target.
test: test-main test-asan fuzz-smoke

test-main: build
	@cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

test-asan: deps
	@cmake -S . -B $(ASAN_BUILD) -G Ninja -DSAVEFORGE_SANITIZE=ON -DSAVEFORGE_GUI=OFF >/dev/null
	@cmake --build $(ASAN_BUILD) -j $(JOBS)
	@cd $(ASAN_BUILD) && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
	  ctest --output-on-failure -j $(JOBS)

fuzz-build: deps
	@CXX=$(CLANGXX) cmake -S . -B $(FUZZ_BUILD) -G Ninja -DSAVEFORGE_FUZZ=ON >/dev/null
	@cmake --build $(FUZZ_BUILD) -j $(JOBS)

# Runs each target from the committed seeds for FUZZ_SECONDS; any crash, leak,
# sanitizer report or timeout fails, and the input is left in $(FUZZ_BUILD)/findings.
fuzz: fuzz-build
	@FUZZ_BUILD=$(FUZZ_BUILD) bash fuzz/run.sh $(FUZZ_SECONDS) $(FUZZ_TARGETS)

fuzz-smoke: fuzz-build
	@FUZZ_BUILD=$(FUZZ_BUILD) bash fuzz/run.sh $(SMOKE_SECONDS) $(FUZZ_TARGETS)

# `make install PREFIX=/usr DESTDIR=/tmp/stage` stages a copy; without
# DESTDIR it goes straight under PREFIX. The list of what went where is kept
# apart from cmake's own manifest, which `make package` overwrites.
PREFIX ?= /usr/local
INSTALLED = $(BUILD)/installed-files.txt
install: build
	DESTDIR="$(DESTDIR)" cmake --install $(BUILD) --prefix "$(PREFIX)"
	@{ cat $(BUILD)/install_manifest.txt; echo; } | sed -e '/^$$/d' -e 's|^|$(DESTDIR)|' > $(INSTALLED)

# Removes what the last `make install` from $(BUILD) put in place.
uninstall:
	@test -f $(INSTALLED) || { echo "uninstall: nothing was installed from $(BUILD)"; exit 1; }
	@while IFS= read -r f; do rm -fv "$$f"; done < $(INSTALLED)
	@rm -f $(INSTALLED)

# $(BUILD)/saveforge_VERSION_ARCH.deb, installed to /usr.
package: build
	@cd $(BUILD) && cpack -G DEB

# Figures on the largest file the format allows and the start-up, each with
# its ratio to a floor measured in the same run.
bench:
	@bash scripts/install-deps.sh --bench
	@cmake -S . -B $(BENCH_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release -DSAVEFORGE_BENCH=ON -DSAVEFORGE_TESTS=OFF >/dev/null
	@cmake --build $(BENCH_BUILD) -j $(JOBS)
	@bash bench/run.sh $(BENCH_BUILD)

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(FUZZ_BUILD) $(BENCH_BUILD)
