# make run   installs what is missing (Debian 12), builds and starts Kelvora
# make test  installs what is missing, builds and runs every test headless
# make bench builds and runs the benchmarks (IDLE_SECONDS=10 shortens the idle measurement,
#            SCREEN_ROUNDS=1 the rounds beside KolourPaint on the screen)
# make fuzz  builds the libFuzzer targets with clang and runs each for FUZZ_SECONDS (not in CI)
BUILD ?= build
PACKAGES = build-essential cmake ninja-build pkg-config qt6-base-dev qt6-image-formats-plugins \
           libturbojpeg0-dev libgif-dev libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth x11-utils \
           fonts-liberation desktop-file-utils xdotool imagemagick
# Only `make bench` needs these: Pillow, timed beside the per-pixel passes (through /usr/bin/python3),
# KolourPaint, the anchor of the figures timed on the screen, and what the timing tool
# (bench/XLatency.cpp) is built with.
BENCH_PACKAGES = python3-pil kolourpaint libx11-dev libxtst-dev libxdamage-dev
# Only `make fuzz` needs these; CI does not install them.
FUZZ_PACKAGES = clang libclang-rt-14-dev
FUZZ_TARGETS = picture_loader bmp_header gif_path numbers
FUZZ_SECONDS ?= 180
SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)

.PHONY: run test deps build bench screenshot fuzz

run: build
	./$(BUILD)/kelvora

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen HOME=$$(mktemp -d) ctest --output-on-failure -j$$(nproc)

# Installs those of the packages named that are missing.
define install_missing
missing=$$(for p in $(1); do dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q 'ok installed' || echo $$p; done); \
	if [ -n "$$missing" ]; then \
	  $(SUDO) apt-get update && $(SUDO) env DEBIAN_FRONTEND=noninteractive apt-get install -y $$missing; \
	fi
endef

deps:
	@$(call install_missing,$(PACKAGES))

build: deps
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_ARGS)
	cmake --build $(BUILD) -j$$(nproc)

bench: deps
	@$(call install_missing,$(BENCH_PACKAGES))
	cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DKELVORA_BENCH=ON
	cmake --build build-bench -j$$(nproc)
	for b in build-bench/bench/bench_*; do QT_QPA_PLATFORM=offscreen $$b; done
	bench/screen_vs_kolourpaint.sh $(SCREEN_ROUNDS)
	bench/idle.sh $(IDLE_SECONDS)

screenshot: build
	scripts/screenshot.sh docs/main-window.png

# Each target starts from its kept inputs and grows a corpus of its own in build-fuzz; what it
# finds lands in build-fuzz/findings, to be kept small under tests/fuzz/inputs/.
fuzz: deps
	@$(call install_missing,$(FUZZ_PACKAGES))
	CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKELVORA_FUZZ=ON
	cmake --build build-fuzz --target fuzzers -j$$(nproc)
	mkdir -p build-fuzz/findings
	for t in $(FUZZ_TARGETS); do \
	  mkdir -p build-fuzz/corpus/$$t; \
	  build-fuzz/tests/fuzz_$$t -max_total_time=$(FUZZ_SECONDS) -max_len=65536 \
	    -artifact_prefix=build-fuzz/findings/$$t- build-fuzz/corpus/$$t tests/fuzz/inputs/$$t || exit 1; \
	done
