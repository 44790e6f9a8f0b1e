# Lexivane 96 — wraps CMake. Every target first installs missing Debian packages.
BUILD   ?= build
JOBS    ?= $(shell nproc)
PREFIX  ?= $(HOME)/.local

.PHONY: all deps configure run test bench fuzz clean

all: configure
	cmake --build $(BUILD) -j $(JOBS)

deps:
	@./scripts/dependances.sh

configure: deps
	@test -f $(BUILD)/CMakeCache.txt || cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo

run: all
	./$(BUILD)/lexivane96

test: all
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

bench: all
	./$(BUILD)/benchmarks

fuzz: deps
	@test -f $(BUILD)-fuzz/CMakeCache.txt || CXX=clang++ cmake -S . -B $(BUILD)-fuzz -DLEXIVANE_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD)-fuzz -j $(JOBS) --target fuzz_ini fuzz_grille
	./$(BUILD)-fuzz/fuzz/fuzz_ini -max_total_time=60 -detect_leaks=1
	./$(BUILD)-fuzz/fuzz/fuzz_grille -max_total_time=60 -detect_leaks=1

clean:
	rm -rf $(BUILD) $(BUILD)-fuzz
