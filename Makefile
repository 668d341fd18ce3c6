# A short front for CMake. See README.md.

PRESETS := release sanitize thread
SOURCES = $(shell find . -path ./build -prune -o \( -name '*.cpp' -o -name '*.h' \) -print)

FUZZ_SECONDS ?= 60
FUZZ_TARGETS ?= $(notdir $(wildcard fuzz/seeds/*))

.PHONY: all packages bench-packages $(PRESETS) gallery gallery-accept docs test bench fuzz tidy format check-format clean
.NOTPARALLEL:

all: release

packages:
	@tools/installpackages

$(PRESETS): packages
	cmake --preset $@ $(CMAKE_FLAGS)
	cmake --build --preset $@
	@ln -sf build/release/compile_commands.json .

gallery: packages
	cmake --preset release $(CMAKE_FLAGS)
	cmake --build --preset release --target zovella_gallery
	build/release/zovella_gallery build/gallery

# Makes the pictures that the gallery draws now the reviewed ones, which the tests hold it to. See docs/architecture.md.
gallery-accept: packages
	cmake --preset release $(CMAKE_FLAGS)
	cmake --build --preset release --target zovella_gallery zovella_galleryguard
	rm -rf build/release/gallery/drawn
	build/release/zovella_gallery build/release/gallery/drawn
	build/release/zovella_galleryguard accept tests/gallery/reviewed.sha256 build/release/gallery/drawn build/release/gallery

docs: packages
	cmake --preset release $(CMAKE_FLAGS)
	cmake --build --preset release --target zovella_reference
	build/release/zovella_reference > build/reference.md
	mv build/reference.md docs/reference.md

test: release sanitize thread
	ctest --preset release --parallel $$(nproc)
	ctest --preset sanitize --parallel $$(nproc)
	ctest --preset thread --parallel $$(nproc)

# The libraries measured beside Zovella are optional, so the benchmarks run without those that can't be installed.
bench-packages:
	@tools/installpackages bench/packages.txt || echo "The benchmarks will skip the libraries that are missing."

bench: bench-packages release
	build/release/zovella_bench $(BENCH_FLAGS)

# What a target learns is kept in build/fuzz/corpus; an input that breaks it is left in build/fuzz.
fuzz: packages
	cmake --preset fuzz $(CMAKE_FLAGS)
	cmake --build --preset fuzz
	set -e; for target in $(FUZZ_TARGETS); do \
	    mkdir -p build/fuzz/corpus/$$target; \
	    build/fuzz/$${target}_fuzzer -max_total_time=$(FUZZ_SECONDS) -timeout=10 -verbosity=0 -print_final_stats=1 \
	        -artifact_prefix=build/fuzz/$$target- $(FUZZ_FLAGS) build/fuzz/corpus/$$target fuzz/seeds/$$target; \
	done

# Every source that the release build compiles, with the headers of the project that it includes. Prints only findings.
tidy: release
	@run-clang-tidy-16 -p build/release -quiet '$(CURDIR)/(engine|api|host|script|standin|bench|tools|examples|tests|fuzz)/' \
	    >build/tidy.log 2>&1 || { grep -A3 -E '(warning|error):' build/tidy.log; exit 1; }
	@echo "clang-tidy: no findings in $$(grep -c '^clang-tidy' build/tidy.log) sources"

format: packages
	@clang-format-16 -i $(SOURCES)

check-format: packages
	@clang-format-16 --dry-run --Werror $(SOURCES)

clean:
	rm -rf build compile_commands.json
