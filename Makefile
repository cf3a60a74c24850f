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
# Warnings stop the build in CI and in the sanitizer build; at a desk they only warn.
WERROR ?= $(if $(CI),ON,OFF)

.PHONY: format format-check deps configure build programs run translations test test-main test-asan fuzz fuzz-build fuzz-smoke bench clean install uninstall package \
	windows-deps qt-windows windows-configure windows test-windows

deps:
	@bash scripts/install-deps.sh

# The house style, includes in their order: own header, project, Qt, std;
# new files count before they are added.
FORMATTED = git ls-files -z --cached --others --exclude-standard -- '*.cpp' '*.h' '*.c'
CLANG_FORMAT = $(shell command -v clang-format-14 || command -v clang-format)
format: deps
	@$(FORMATTED) | xargs -0 $(CLANG_FORMAT) -i

format-check: deps
	@$(FORMATTED) | xargs -0 $(CLANG_FORMAT) --dry-run --Werror

configure: deps
	@cmake -S . -B $(BUILD) -G Ninja -DSAVEFORGE_TESTS=ON -DSAVEFORGE_WERROR=$(WERROR) >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

# The two programs alone: none of the test programs, nor what only they need.
# A first configure leaves the tests out; one that has them keeps them.
programs:
	@bash scripts/install-deps.sh --run
	@cmake -S . -B $(BUILD) -G Ninja $(if $(wildcard $(BUILD)/CMakeCache.txt),,-DSAVEFORGE_TESTS=OFF) >/dev/null
	@cmake --build $(BUILD) -j $(JOBS) --target saveforge saveforge-cli

# The editor runs on a sample game folder made by the program itself, with
# settings of its own under $(BUILD)/config, so the user's are never touched,
# and opens one of its saves, so a first start shows a character.
SAMPLE = $(abspath $(BUILD))/sample
RUN_CONFIG = $(abspath $(BUILD))/config
RUN_EDITOR = $(BUILD)/saveforge

run: programs
	@test -d "$(SAMPLE)" || $(BUILD)/saveforge-cli sample "$(SAMPLE)" >/dev/null
	@XDG_CONFIG_HOME="$(RUN_CONFIG)" $(BUILD)/saveforge-cli sample "$(SAMPLE)" --store-game-path >/dev/null
	@for f in "$(SAMPLE)"/save/*/Wyrmhold.gam; do \
	  XDG_CONFIG_HOME="$(RUN_CONFIG)" $(RUN_EDITOR) "$$f"; exit; \
	done

# The window's catalogues in i18n/ brought up to date with the texts in the
# source: lupdate through CMake, with the libraries' include paths.
translations: configure
	@cmake --build $(BUILD) --target update_translations

# Every suite, then the core and command-line suites again under ASan and
# UBSan, then a short run of each fuzz target.
test: test-main test-asan fuzz-smoke

test-main: build
	@cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

test-asan: deps
	@cmake -S . -B $(ASAN_BUILD) -G Ninja -DSAVEFORGE_SANITIZE=ON -DSAVEFORGE_GUI=OFF -DSAVEFORGE_WERROR=ON >/dev/null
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
# DESTDIR it goes straight under PREFIX and refreshes the file type, menu and
# icon caches there. It builds nothing, so `sudo make install` leaves the
# build folder the user's; what it put in place is kept in $(RECORD).
PREFIX ?= /usr/local
RECORD = $(BUILD)/installed
install:
	@bash scripts/install-tree.sh install "$(BUILD)" "$(PREFIX)" "$(DESTDIR)" "$(RECORD)"

# Removes what the last `make install` from $(BUILD) put in place, and the
# folders it made once they are empty.
uninstall:
	@bash scripts/install-tree.sh uninstall "$(RECORD)"

# $(BUILD)/saveforge-cli_VERSION-1_ARCH.deb (the command line alone, no Qt)
# and $(BUILD)/saveforge_VERSION-1_ARCH.deb (the editor, which depends on
# it), installed to /usr. Their Maintainer is DEBFULLNAME and DEBEMAIL, as
# for the Debian tools.
package: build
	@cd $(BUILD) && cpack -G DEB
	@[ -n "$$DEBEMAIL$$EMAIL" ] || echo "package: no DEBEMAIL given, so the Maintainer field has no address (lintian: malformed-contact)"

# Figures on the largest file the format allows and the start-up, each with
# its ratio to a floor measured in the same run.
bench:
	@bash scripts/install-deps.sh --bench
	@cmake -S . -B $(BENCH_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release -DSAVEFORGE_BENCH=ON -DSAVEFORGE_TESTS=OFF >/dev/null
	@cmake --build $(BENCH_BUILD) -j $(JOBS)
	@bash bench/run.sh $(BENCH_BUILD)

# Windows, cross-built here with MinGW-w64 into $(WINDOWS_BUILD), its Qt
# built once from Debian's source into $(WINDOWS_QT), its tests run under
# Wine. WINDOWS_FILES=OFF leaves out files/ and all that stands on it
# (settings, both programs, their suites): the std libraries alone.
WINDOWS_BUILD ?= build-windows
WINDOWS_QT ?= $(abspath $(WINDOWS_BUILD))/qt
WINDOWS_FILES ?= ON

windows-deps:
	@bash scripts/install-deps.sh --windows

qt-windows: windows-deps
	@bash scripts/build-qt-windows.sh "$(WINDOWS_QT)" $(JOBS)

# Like `programs`, a first configure leaves the tests out.
windows-configure: qt-windows
	@cmake -S . -B $(WINDOWS_BUILD) -G Ninja \
	  $(if $(wildcard $(WINDOWS_BUILD)/CMakeCache.txt),,-DCMAKE_TOOLCHAIN_FILE=$(CURDIR)/cmake/MinGW64Toolchain.cmake -DSAVEFORGE_TESTS=OFF) \
	  -DSAVEFORGE_WINDOWS_QT="$(abspath $(WINDOWS_QT))/install" -DSAVEFORGE_FILES=$(WINDOWS_FILES) \
	  -DSAVEFORGE_WERROR=$(WERROR) >/dev/null

# The two programs, then the package: $(WINDOWS_BUILD)/saveforge-VERSION-windows-x64.zip and .msi.
windows: windows-configure
	@cmake --build $(WINDOWS_BUILD) -j $(JOBS)
	@cmake --build $(WINDOWS_BUILD) --target windows-package

# The window's check holds the editor under Wine against the Linux one.
# Under load Wine now and then cannot start a process or a thread for a
# suite (its own limits, not the program's): a suite fails when it fails twice.
test-windows: windows-configure programs
	@cmake -S . -B $(WINDOWS_BUILD) -DSAVEFORGE_TESTS=ON -DSAVEFORGE_LINUX_BUILD=$(abspath $(BUILD)) >/dev/null
	@cmake --build $(WINDOWS_BUILD) -j $(JOBS)
	@cmake --build $(WINDOWS_BUILD) --target windows-package
	@cd $(WINDOWS_BUILD) && ctest --output-on-failure --no-tests=error --repeat until-pass:2 -j $(JOBS)

# Qt for Windows stays, as it takes minutes to build: remove $(WINDOWS_QT) for it too.
clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(FUZZ_BUILD) $(BENCH_BUILD)
	[ ! -d $(WINDOWS_BUILD) ] || find $(WINDOWS_BUILD) -mindepth 1 -maxdepth 1 ! -name qt -exec rm -rf {} +
