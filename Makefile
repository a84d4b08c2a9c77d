# make run   installs what is missing (Debian 12), builds and starts Kelvora
# make test  installs what is missing, builds and runs every test headless
BUILD ?= build
PACKAGES = build-essential cmake ninja-build pkg-config qt6-base-dev qt6-image-formats-plugins \
           libturbojpeg0-dev libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth x11-utils \
           fonts-liberation desktop-file-utils
SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)

.PHONY: run test deps build bench screenshot

run: build
	./$(BUILD)/kelvora

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen HOME=$$(mktemp -d) ctest --output-on-failure -j$$(nproc)

deps:
	@missing=$$(for p in $(PACKAGES); do dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q 'ok installed' || echo $$p; done); \
	if [ -n "$$missing" ]; then \
	  $(SUDO) apt-get update && $(SUDO) env DEBIAN_FRONTEND=noninteractive apt-get install -y $$missing; \
	fi

build: deps
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_ARGS)
	cmake --build $(BUILD) -j$$(nproc)

bench: deps
	cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DKELVORA_BENCH=ON
	cmake --build build-bench -j$$(nproc)
	for b in build-bench/bench/bench_*; do QT_QPA_PLATFORM=offscreen $$b; done

screenshot: build
	scripts/screenshot.sh docs/main-window.png
