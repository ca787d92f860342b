# Entry points: `make` builds the optimised program into build/, `make run`
# starts the saver, `make test` builds with sanitizers and runs every test,
# then the tests of the threaded code once more under ThreadSanitizer
# (build-tsan), `make bench` runs the benchmarks: the micro-benchmarks, then the whole
# program under Xvfb beside XScreenSaver's hopalong (bench/process.sh).
# `make fuzz` builds the fuzz targets with clang and libFuzzer and runs each
# for FUZZ_SECONDS (tests/fuzz/run).
# `make install` installs into PREFIX (under DESTDIR when set), `make
# uninstall` with the same PREFIX and DESTDIR removes what that install put
# there, `make deb` builds the Debian package of debian/ into build-deb/.
JOBS   ?= $(shell nproc)
ARGS   ?= /s
PREFIX ?= /usr/local
FUZZ_SECONDS ?= 60

MAKEFLAGS += --no-print-directory

.PHONY: all build run test bench fuzz install uninstall deb clean

all: build

build:
	@scripts/install-deps build
	cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DQUIB_BENCH=OFF >/dev/null
	cmake --build build -j $(JOBS)

run: build
	./build/quib $(ARGS)

# The tests run on gcc's sanitizer build; the tree is built once more with
# clang, optimised, under the same warnings, and its unit tests run too.
test:
	@scripts/install-deps test
	cmake -S . -B build-test -DCMAKE_BUILD_TYPE=Debug -DQUIB_SANITIZE=ON -DQUIB_WERROR=ON -DQUIB_BENCH=OFF >/dev/null
	cmake --build build-test -j $(JOBS)
	cmake -S . -B build-clang -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Release \
	  -DQUIB_WERROR=ON -DQUIB_BENCH=OFF >/dev/null
	cmake --build build-clang -j $(JOBS)
	cd build-test && ctest --output-on-failure -j $(JOBS)
	cmake -S . -B build-tsan -DCMAKE_BUILD_TYPE=Debug -DQUIB_TSAN=ON -DQUIB_WERROR=ON -DBUILD_TESTING=OFF -DQUIB_BENCH=OFF >/dev/null
	cmake --build build-tsan -j $(JOBS) --target quib_tsan_tests
	cd build-tsan && ctest --output-on-failure
	cd build-clang && ctest --output-on-failure -j $(JOBS) -L unit

bench:
	@scripts/install-deps bench
	cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DQUIB_BENCH=ON >/dev/null
	cmake --build build-bench -j $(JOBS) --target quib_bench quib
	SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ./build-bench/quib_bench
	bench/process.sh build-bench

fuzz:
	@scripts/install-deps fuzz
	cmake -S . -B build-fuzz -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DQUIB_SANITIZE=ON -DQUIB_FUZZ=ON -DBUILD_TESTING=OFF -DQUIB_BENCH=OFF >/dev/null
	cmake --build build-fuzz -j $(JOBS) --target fuzz_targets
	tests/fuzz/run build-fuzz $(FUZZ_SECONDS)

# Each install keeps its own list of the files it put there, which
# uninstall reads (scripts/install-tree).
install: build
	DESTDIR="$(DESTDIR)" scripts/install-tree install build "$(PREFIX)"

uninstall:
	@DESTDIR="$(DESTDIR)" scripts/install-tree uninstall build "$(PREFIX)"

deb:
	@scripts/install-deps package
	JOBS=$(JOBS) scripts/build-deb build-deb

clean:
	rm -rf build build-test build-tsan build-clang build-bench build-fuzz build-deb
