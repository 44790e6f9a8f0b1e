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
	$(BUILD)/lexivane96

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
	    $(BUILD)-asan/tests/$$t --gtest_brief=1; done

bench: all
	$(BUILD)/benchmarks

fuzz: deps
	@test -f $(BUILD)-fuzz/CMakeCache.txt || CXX=clang++ cmake -S . -B $(BUILD)-fuzz -DLEXIVANE_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD)-fuzz -j $(JOBS) --target fuzz_ini fuzz_grille
	$(BUILD)-fuzz/fuzz/fuzz_ini -max_total_time=60 -detect_leaks=1
	$(BUILD)-fuzz/fuzz/fuzz_grille -max_total_time=60 -detect_leaks=1

clean:
	rm -rf $(BUILD) $(BUILD)-fuzz $(BUILD)-asan $(BUILD)-installe

# A self-contained program folder the user can write to (the settings file
# and the library live beside the program), a launcher on the PATH and a
# desktop entry. The program is a release build of its own, stripped (-O2:
# at -O3 GCC 12 gives false -Wrestrict warnings on string concatenation). The
# grids we install are listed with their checksums, so that uninstall removes
# only those the user has not changed or added, three files together.
.PHONY: install uninstall programme-installe
DOSSIER_PROGRAMME = $(PREFIX)/share/lexivane96
LISTE_GRILLES     = $(DOSSIER_PROGRAMME)/.grilles-installees
LANCEUR           = $(PREFIX)/bin/lexivane96
ENTREE_BUREAU     = $(PREFIX)/share/applications/lexivane96.desktop
ICONE_BUREAU      = $(PREFIX)/share/icons/hicolor/32x32/apps/lexivane96.png
SOURCE_GRILLES   ?= resources/GRILLES
BUILD_INSTALLE   ?= $(BUILD)-installe

programme-installe: deps
	@test -f $(BUILD_INSTALLE)/CMakeCache.txt || cmake -S . -B $(BUILD_INSTALLE) -DCMAKE_BUILD_TYPE=Release \
	  -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" $$(command -v ccache >/dev/null && echo -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
	cmake --build $(BUILD_INSTALLE) -j $(JOBS) --target lexivane96

install: programme-installe
	install -d "$(DOSSIER_PROGRAMME)/GRILLES" "$(PREFIX)/bin" "$(PREFIX)/share/applications" \
	  "$(PREFIX)/share/icons/hicolor/32x32/apps"
	install -s -m 755 "$(BUILD_INSTALLE)/lexivane96" "$(DOSSIER_PROGRAMME)/lexivane96"
	install -m 644 "resources/aide/Lexivane 96.html" "$(DOSSIER_PROGRAMME)/Lexivane 96.html"
	./scripts/grilles.sh installer "$(SOURCE_GRILLES)" "$(DOSSIER_PROGRAMME)/GRILLES" "$(LISTE_GRILLES)"
	printf '#!/bin/sh\nexec "%s" "$$@"\n' "$(DOSSIER_PROGRAMME)/lexivane96" > "$(LANCEUR)"
	chmod 755 "$(LANCEUR)"
	install -m 644 resources/images/icone.png "$(ICONE_BUREAU)"
	printf '%s\n' '[Desktop Entry]' 'Type=Application' 'Name=Lexivane 96' \
	  'Comment=Résoudre les grilles de mots mêlés' 'Exec="$(LANCEUR)"' 'Icon=lexivane96' \
	  'Terminal=false' 'Categories=Game;LogicGame;' > "$(ENTREE_BUREAU)"
	-@command -v update-desktop-database >/dev/null 2>&1 && update-desktop-database -q "$(PREFIX)/share/applications" || true
	@echo "Lexivane 96 est installé dans $(DOSSIER_PROGRAMME) ; lancez-le par « lexivane96 » ou depuis le menu du bureau."

uninstall:
	rm -f "$(DOSSIER_PROGRAMME)/lexivane96" "$(DOSSIER_PROGRAMME)/Lexivane 96.html" \
	  "$(LANCEUR)" "$(ENTREE_BUREAU)" "$(ICONE_BUREAU)"
	./scripts/grilles.sh desinstaller "$(DOSSIER_PROGRAMME)/GRILLES" "$(LISTE_GRILLES)"
	-rmdir "$(DOSSIER_PROGRAMME)/GRILLES" "$(DOSSIER_PROGRAMME)" 2>/dev/null || true
	-@command -v update-desktop-database >/dev/null 2>&1 && update-desktop-database -q "$(PREFIX)/share/applications" || true
