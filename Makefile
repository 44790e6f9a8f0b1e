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
	OMP_THREAD_LIMIT=1 $(BUILD)/benchmarks

fuzz: deps
	@test -f $(BUILD)-fuzz/CMakeCache.txt || CXX=clang++ cmake -S . -B $(BUILD)-fuzz -DLEXIVANE_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD)-fuzz -j $(JOBS) --target fuzz_ini fuzz_grille
	$(BUILD)-fuzz/fuzz/fuzz_ini -max_total_time=60 -detect_leaks=1
	$(BUILD)-fuzz/fuzz/fuzz_grille -max_total_time=60 -detect_leaks=1

clean:
	rm -rf $(BUILD) $(BUILD)-fuzz $(BUILD)-asan $(BUILD)-installe

# The program in $(PREFIX)/bin, its help and library in
# $(PREFIX)/share/lexivane96, the desktop entry, icons, grid file type,
# AppStream data, manual page and completion where the desktop looks: the
# CMake install() rules of a release build of its own (-O2: at -O3 GCC 12
# gives false -Wrestrict warnings on string concatenation), stripped,
# under $(DESTDIR) when given. The settings file "Lexivane 96.INI" is written
# beside the library when that folder can be written (as under ~/.local),
# else in the user's own folders. The grids we install are listed with their
# checksums and the other files by name, so that uninstall removes only what
# install put there and the grids the user has not changed, three files
# together.
.PHONY: install uninstall programme-installe deb
DOSSIER_PROGRAMME = $(PREFIX)/share/lexivane96
LISTE_GRILLES     = $(DOSSIER_PROGRAMME)/.grilles-installees
LISTE_FICHIERS    = $(DOSSIER_PROGRAMME)/.fichiers-installes
SOURCE_GRILLES   ?= resources/GRILLES
BUILD_INSTALLE   ?= $(BUILD)-installe
# Refreshes the desktop's caches of a prefix, when the tools are there; a
# staged install (DESTDIR) leaves that to its package.
RAFRAICHIR_BUREAU = [ -n "$(DESTDIR)" ] || { \
	command -v update-desktop-database >/dev/null 2>&1 && update-desktop-database -q "$(PREFIX)/share/applications"; \
	command -v update-mime-database >/dev/null 2>&1 && [ -d "$(PREFIX)/share/mime/packages" ] && \
	  update-mime-database "$(PREFIX)/share/mime"; true; }

programme-installe: deps
	@test -f $(BUILD_INSTALLE)/CMakeCache.txt || cmake -S . -B $(BUILD_INSTALLE) -DCMAKE_BUILD_TYPE=Release \
	  -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" $$(command -v ccache >/dev/null && echo -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
	cmake --build $(BUILD_INSTALLE) -j $(JOBS) --target lexivane96

install: programme-installe
	DESTDIR="$(DESTDIR)" cmake --install $(BUILD_INSTALLE) --prefix "$(PREFIX)" --component programme --strip
	install -d "$(DESTDIR)$(DOSSIER_PROGRAMME)/GRILLES"
	./scripts/grilles.sh installer "$(SOURCE_GRILLES)" "$(DESTDIR)$(DOSSIER_PROGRAMME)/GRILLES" "$(DESTDIR)$(LISTE_GRILLES)"
	sed 's|^$(DESTDIR)||' "$(BUILD_INSTALLE)/install_manifest_programme.txt" > "$(DESTDIR)$(LISTE_FICHIERS)"
	rm -f "$(DESTDIR)$(DOSSIER_PROGRAMME)/lexivane96"
	-@$(RAFRAICHIR_BUREAU)
	@echo "Lexivane 96 est installé dans $(PREFIX) ; lancez-le par « lexivane96 » ou depuis le menu du bureau."

# Files of the older layout (the program in share/, a launcher in bin/) go
# too.
uninstall:
	if [ -f "$(DESTDIR)$(LISTE_FICHIERS)" ]; then \
	  while IFS= read -r f; do rm -f -- "$(DESTDIR)$$f"; done < "$(DESTDIR)$(LISTE_FICHIERS)"; \
	  rm -f -- "$(DESTDIR)$(LISTE_FICHIERS)"; fi
	rm -f "$(DESTDIR)$(DOSSIER_PROGRAMME)/lexivane96" "$(DESTDIR)$(DOSSIER_PROGRAMME)/Lexivane 96.html" \
	  "$(DESTDIR)$(PREFIX)/bin/lexivane96" "$(DESTDIR)$(PREFIX)/share/applications/lexivane96.desktop" \
	  "$(DESTDIR)$(PREFIX)/share/icons/hicolor/32x32/apps/lexivane96.png"
	./scripts/grilles.sh desinstaller "$(DESTDIR)$(DOSSIER_PROGRAMME)/GRILLES" "$(DESTDIR)$(LISTE_GRILLES)"
	-rmdir "$(DESTDIR)$(DOSSIER_PROGRAMME)/GRILLES" "$(DESTDIR)$(DOSSIER_PROGRAMME)" 2>/dev/null || true
	-rmdir "$(DESTDIR)$(PREFIX)/lib/lexivane96" "$(DESTDIR)$(PREFIX)/lib" 2>/dev/null || true
	-@$(RAFRAICHIR_BUREAU)

# The Debian package, from the same release build:
# build-installe/lexivane96_<version>_<architecture>.deb.
deb: programme-installe
	cd $(BUILD_INSTALLE) && cpack -G DEB
	@ls $(BUILD_INSTALLE)/lexivane96_*.deb
