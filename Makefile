# Thin wrappers around CMake. `make run` and `make test` install what they need first.
BUILD ?= build
SAN_BUILD ?= build-san
JOBS ?= $(shell nproc)

.PHONY: deps build release run test san-test soak bench format clean

deps:
	bash scripts/install-deps.sh

build: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD) -j $(JOBS)

release: deps
	cmake -S . -B build-release -DCMAKE_BUILD_TYPE=Release -DKORVALLO_BENCH=OFF
	cmake --build build-release -j $(JOBS) --target korvallo

# Options reach the game through ARGS: make run ARGS="--headless --script FILE".
run: release
	./build-release/korvallo $(ARGS)

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

san-test: deps
	cmake -S . -B $(SAN_BUILD) -DCMAKE_BUILD_TYPE=Debug -DKORVALLO_SANITIZE=ON -DKORVALLO_BENCH=OFF
	cmake --build $(SAN_BUILD) -j $(JOBS)
	cd $(SAN_BUILD) && ctest --output-on-failure -j $(JOBS)

# The long reliability runs under the sanitizers; counts: KILLS, FUZZ_RUNS, MONKEY_SEEDS,
# MONKEY_ACTIONS (make soak KILLS=50 FUZZ_RUNS=1000).
soak: deps
	cmake -S . -B $(SAN_BUILD) -DCMAKE_BUILD_TYPE=Debug -DKORVALLO_SANITIZE=ON -DKORVALLO_BENCH=OFF
	cmake --build $(SAN_BUILD) -j $(JOBS)
	JOBS=$(JOBS) bash tests/reliability/soak.sh $(SAN_BUILD)

bench: deps
	cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DKORVALLO_BENCH=ON
	cmake --build build-bench -j $(JOBS)
	bash scripts/run-benchmarks.sh build-bench

format:
	find src tests bench tools -name '*.cpp' -o -name '*.h' | xargs clang-format -i

clean:
	rm -rf $(BUILD) $(SAN_BUILD) build-release build-bench
