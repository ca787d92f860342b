# Entry points: `make` builds the optimised program into build/, `make run`
# starts the saver, `make test` builds with sanitizers and runs every test,
# then the tests of the threaded code once more under ThreadSanitizer
# (build-tsan), `make bench` runs the benchmarks: the micro-benchmarks, then the whole
# program under Xvfb beside XScreenSaver's hopalong (bench/process.sh).
# `make fuzz` builds the fuzz targets with clang and libFuzzer and runs each
# for FUZZ_SECONDS (tests/fuzz/run).
# `make install` installs into PREFIX (under DESTDIR when set), `make
# uninstall` removes what it installed, `make deb` makes a Debian package.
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

# cmake lists every file it installs in build/install_manifest.txt (without
# DESTDIR, which uninstall puts in front again).
install: build
	cmake --install build --prefix "$(PREFIX)"

uninstall:
	@[ -f build/install_manifest.txt ] || { echo "uninstall: nothing was installed from build/" >&2; exit 1; }
	sed 's|^|$(DESTDIR)|' build/install_manifest.txt | xargs -r -d '\n' rm -f --
	@echo "uninstall: removed the $$(grep -c '' build/install_manifest.txt) files listed in build/install_manifest.txt"

deb: build
	cd build && cpack -G DEB

clean:
rm -rf build build-test build-tsan build-clang build-bench build-fuzz
