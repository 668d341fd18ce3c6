# A short front for CMake. See README.md.

PRESETS := release sanitize thread
SOURCES = $(shell find . -path ./build -prune -o \( -name '*.cpp' -o -name '*.h' \) -print)

.PHONY: all packages $(PRESETS) test bench format check-format clean
.NOTPARALLEL:

all: release

packages:
	@tools/installpackages

$(PRESETS): packages
	cmake --preset $@ $(CMAKE_FLAGS)
	cmake --build --preset $@
	@ln -sf build/release/compile_commands.json .

test: release sanitize thread
	ctest --preset release --parallel $$(nproc)
	ctest --preset sanitize --parallel $$(nproc)
	ctest --preset thread --parallel $$(nproc)

bench: release
	build/release/zovella_bench $(BENCH_FLAGS)

format: packages
	@clang-format-16 -i $(SOURCES)

check-format: packages
	@clang-format-16 --dry-run --Werror $(SOURCES)

clean:
	rm -rf build compile_commands.json
