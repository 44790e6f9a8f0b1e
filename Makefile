# Lexivane 96 — wraps CMake. Every target first installs missing Debian packages.
BUILD   ?= build
JOBS    ?= $(shell nproc)
PREFIX  ?= $(HOME)/.local

.PHONY: all deps configure run test test-asan bench fuzz clean

all: configure
	cmake --build $(BUILD) -j $(JOBS)

deps:
	@./scripts/dependances.sh

configure: deps
	@test -f $(BUILD)/CMakeCache.txt || cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo

run: all
	./$(BUILD)/lexivane96

test: all test-asan
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

# The engine, file and settings tests again under the address and
# undefined-behaviour sanitizers.
ASAN_TESTS = tests_engine tests_platform_core tests_library
test-asan: deps
	@test -f $(BUILD)-asan/CMakeCache.txt || cmake -S . -B $(BUILD)-asan -DLEXIVANE_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug
	cmake --build $(BUILD)-asan -j $(JOBS) --target $(ASAN_TESTS)
	set -e; for t in $(ASAN_TESTS); do \
	  QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
	    ./$(BUILD)-asan/tests/$$t --gtest_brief=1; done

bench: all
	./$(BUILD)/benchmarks

fuzz: deps
	@test -f $(BUILD)-fuzz/CMakeCache.txt || CXX=clang++ cmake -S . -B $(BUILD)-fuzz -DLEXIVANE_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD)-fuzz -j $(JOBS) --target fuzz_ini fuzz_grille
	./$(BUILD)-fuzz/fuzz/fuzz_ini -max_total_time=60 -detect_leaks=1
	./$(BUILD)-fuzz/fuzz/fuzz_grille -max_total_time=60 -detect_leaks=1

clean:
	rm -rf $(BUILD) $(BUILD)-fuzz $(BUILD)-asan
