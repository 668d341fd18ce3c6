# A short front for CMake. See README.md.

PRESETS := release sanitize thread
SOURCES = $(shell find . -path ./build -prune -o \( -name '*.cpp' -o -name '*.h' \) -print)

# How many compilations, and tests, run at a time: JOBS=4, or CMAKE_BUILD_PARALLEL_LEVEL in the environment. Without
# either, as many as there are cores.
JOBS ?= $(or $(CMAKE_BUILD_PARALLEL_LEVEL),$(shell nproc))
export CMAKE_BUILD_PARALLEL_LEVEL := $(JOBS)

FUZZ_SECONDS ?= 60
FUZZ_TARGETS ?= $(notdir $(wildcard fuzz/seeds/*))

# The Debian packages that each target installs when they are missing: the library's, and what the others add to it.
LIBRARY_PACKAGES := packages.txt
GALLERY_PACKAGES := $(LIBRARY_PACKAGES) examples/packages.txt
TEST_PACKAGES := $(GALLERY_PACKAGES) tests/packages.txt
CHECK_PACKAGES := tools/packages.txt
FUZZ_PACKAGES := $(TEST_PACKAGES) fuzz/packages.txt

.PHONY: all library library-packages gallery-packages test-packages check-packages bench-packages $(PRESETS) \
    gallery gallery-accept docs test bench fuzz tidy format check-format clean
.NOTPARALLEL:

all: library

library-packages:
	@tools/installpackages $(LIBRARY_PACKAGES)

gallery-packages:
	@tools/installpackages $(GALLERY_PACKAGES)

test-packages:
	@tools/installpackages $(TEST_PACKAGES)

check-packages:
	@tools/installpackages $(CHECK_PACKAGES)

# The library and the plug-in alone, in build/library, to install from there.
library: library-packages
	cmake --preset library -DZOVELLA_BUILD_EXAMPLES=OFF $(CMAKE_FLAGS)
	cmake --build --preset library

$(PRESETS): test-packages
	cmake --preset $@ $(CMAKE_FLAGS)
	cmake --build --preset $@
	@ln -sf build/release/compile_commands.json .

gallery: gallery-packages
	cmake --preset library -DZOVELLA_BUILD_EXAMPLES=ON $(CMAKE_FLAGS)
	cmake --build --preset library
	build/library/zovella_gallery build/gallery

# Makes the pictures that the gallery draws now the reviewed ones, which the tests hold it to. See docs/architecture.md.
gallery-accept: test-packages
	cmake --preset release $(CMAKE_FLAGS)
	cmake --build --preset release --target zovella_gallery zovella_galleryguard
	rm -rf build/release/gallery/drawn
	build/release/zovella_gallery build/release/gallery/drawn
	build/release/zovella_galleryguard accept tests/gallery/reviewed.sha256 build/release/gallery/drawn build/release/gallery

docs: test-packages
	cmake --preset release $(CMAKE_FLAGS)
	cmake --build --preset release --target zovella_reference
	build/release/zovella_reference > build/reference.md
	mv build/reference.md docs/reference.md

test: release sanitize thread
	ctest --preset release --parallel $(JOBS)
	ctest --preset sanitize --parallel $(JOBS)
	ctest --preset thread --parallel $(JOBS)

# The libraries measured beside Zovella are optional, so the benchmarks run without those that can't be installed.
bench-packages:
	@tools/installpackages bench/packages.txt || echo "The benchmarks will skip the libraries that are missing."

bench: bench-packages release
	build/release/zovella_bench $(BENCH_FLAGS)

# What a target learns is kept in build/fuzz/corpus; an input that breaks it is left in build/fuzz.
fuzz:
	@tools/installpackages $(FUZZ_PACKAGES)
	cmake --preset fuzz $(CMAKE_FLAGS)
	cmake --build --preset fuzz
	set -e; for target in $(FUZZ_TARGETS); do \
	    mkdir -p build/fuzz/corpus/$$target; \
	    build/fuzz/$${target}_fuzzer -max_total_time=$(FUZZ_SECONDS) -timeout=10 -verbosity=0 -print_final_stats=1 \
	        -artifact_prefix=build/fuzz/$$target- $(FUZZ_FLAGS) build/fuzz/corpus/$$target fuzz/seeds/$$target; \
	done

# Every source that the release build compiles, with the headers of the project that it includes. Prints only findings.
tidy: check-packages release
	@run-clang-tidy-16 -j $(JOBS) -p build/release -quiet '$(CURDIR)/(engine|api|host|script|standin|bench|tools|examples|tests|fuzz)/' \
	    >build/tidy.log 2>&1 || { grep -A3 -E '(warning|error):' build/tidy.log; exit 1; }
	@echo "clang-tidy: no findings in $$(grep -c '^clang-tidy' build/tidy.log) sources"

format: check-packages
	@clang-format-16 -i $(SOURCES)

check-format: check-packages
	@clang-format-16 --dry-run --Werror $(SOURCES)

clean:
	rm -rf build compile_commands.json
