# The two ways in are `make run` and `make test`; the others are for developers.
BUILD_DIR ?= build
FUZZ_DIR  ?= build-fuzz
BENCH_DIR ?= build-bench
JOBS      ?= $(shell nproc)
CMAKE_GEN := $(shell command -v ninja >/dev/null 2>&1 && echo "-G Ninja")

.PHONY: all setup configure build run test fuzz fuzz-build bench clean

all: build

setup:
	@./scripts/setup.sh

configure: setup
	@cmake -S . -B $(BUILD_DIR) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DBRISEL_FUZZ_DIR=$(abspath $(FUZZ_DIR))

build: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS)

# The build tree's resources folder holds the site library files.
run: build
	@BRISEL_RESOURCES_DIR=$(abspath $(BUILD_DIR))/resources ./$(BUILD_DIR)/brisel

fuzz-build: setup
	@cmake -S fuzz -B $(FUZZ_DIR) $(CMAKE_GEN) -DCMAKE_C_COMPILER=clang-14 -DCMAKE_CXX_COMPILER=clang++-14
	@cmake --build $(FUZZ_DIR) -j $(JOBS)

# Long fuzzing session of every target (Ctrl-C to stop); the publish target
# lays out texts with the toolkit's fonts and needs a display.
fuzz: fuzz-build
	@for seeds in tests/fixtures/fuzz/*; do \
	  name=$$(basename $$seeds); \
	  xvfb-run -a ./scripts/run-fuzz.sh $(FUZZ_DIR)/fuzz_$$name $$seeds $${FUZZ_SECONDS:-600} || exit 1; \
	done

test: fuzz-build build
	@cd $(BUILD_DIR) && xvfb-run -a ctest --output-on-failure -j $(JOBS)

bench: setup
	@cmake -S . -B $(BENCH_DIR) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=Release -DBRISEL_BUILD_TESTS=OFF -DBRISEL_BUILD_BENCH=ON
	@cmake --build $(BENCH_DIR) -j $(JOBS)
	@for b in $(BENCH_DIR)/bench/bench_*; do echo "== $$b"; xvfb-run -a $$b || exit 1; done

clean:
	@rm -rf $(BUILD_DIR) $(FUZZ_DIR) $(BENCH_DIR)
