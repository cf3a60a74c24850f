# Front doors. Everything a fresh machine needs is installed by scripts/install-deps.sh.
BUILD ?= build
JOBS ?= $(shell nproc)

.PHONY: deps configure build run test clean install

deps:
	@bash scripts/install-deps.sh

configure: deps
	@cmake -S . -B $(BUILD) -G Ninja >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	@echo "Saveforge built in $(BUILD)/."

test: build
	@cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

install: build
	cmake --install $(BUILD)

clean:
	rm -rf $(BUILD)
