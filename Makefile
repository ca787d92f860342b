# Entry points: `make` builds the optimised program into build/, `make run`
# starts the saver, `make test` builds with sanitizers and runs every test,
# `make bench` runs the benchmarks: the micro-benchmarks, then the whole
# program under Xvfb beside XScreenSaver's hopalong (bench/process.sh).
JOBS  ?= $(shell nproc)
ARGS  ?= /s

.PHONY: all deps build run test bench clean

all: build

deps:
	@scripts/install-deps

build: deps
	cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DQUIB_TESTS=OFF -DQUIB_BENCH=OFF >/dev/null
	cmake --build build -j $(JOBS)

run: build
	./build/quib $(ARGS)

test: deps
	cmake -S . -B build-test -DCMAKE_BUILD_TYPE=Debug -DQUIB_SANITIZE=ON -DQUIB_WERROR=ON -DQUIB_BENCH=OFF >/dev/null
	cmake --build build-test -j $(JOBS)
	cd build-test && ctest --output-on-failure -j $(JOBS)

bench: deps
	cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DQUIB_TESTS=OFF -DQUIB_BENCH=ON >/dev/null
	cmake --build build-bench -j $(JOBS) --target quib_bench quib
	SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ./build-bench/quib_bench
	bench/process.sh build-bench

clean:
	rm -rf build build-test build-bench
