# Entry points: `make test`, `make run`, `make bench`, `make install`. Every target installs what
# is missing first.
JOBS ?= $(shell nproc)
PREFIX ?= /usr/local
GEN := -G Ninja

.PHONY: deps configure build format-check include-check test test-release test-sanitize run bench fuzz install format clean

deps:
	@scripts/install-deps

# The benchmarks are built (not run) with the plain build, so no change breaks them unseen.
configure: deps
	cmake -S . -B build $(GEN) -DCMAKE_BUILD_TYPE=Release -DPIVRA_BENCH=ON

build: configure
	cmake --build build -j $(JOBS)

test: format-check include-check test-release test-sanitize

# Every tracked C++ file is in the committed .clang-format's style.
format-check: deps
	git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run -Werror
	@echo "format-check: every tracked C++ file is formatted"

# Every file includes project headers only of targets its own target links (the graph is CMake's).
include-check: configure
	scripts/check-includes build

# A desktop under load now and then misses a deadline (a window manager's focus or full-screen
# change); a test that fails is run once more, and fails the suite when it fails again.
test-release: build
	ctest --test-dir build --output-on-failure -j $(JOBS) --repeat until-pass:2

# The whole suite again, built with AddressSanitizer and UndefinedBehaviorSanitizer.
test-sanitize: deps
	cmake -S . -B build-sanitize $(GEN) -DCMAKE_BUILD_TYPE=Debug -DPIVRA_SANITIZE=ON
	cmake --build build-sanitize -j $(JOBS)
	ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	  LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp \
	  ctest --test-dir build-sanitize --output-on-failure -j $(JOBS) --repeat until-pass:2

# Only what the game needs is built, so the first start is quick.
run: configure
	cmake --build build -j $(JOBS) --target pivra
	./build/app/pivra

# Each benchmark's medians also go to build-bench/bench_*.json, and the renderer's targets are
# shown beside them. Repetitions run interleaved, so that a busy machine weighs on every case.
bench: deps
	cmake -S . -B build-bench $(GEN) -DCMAKE_BUILD_TYPE=Release -DPIVRA_BENCH=ON
	cmake --build build-bench -j $(JOBS)
	@for b in build-bench/bench/bench_*; do [ -x "$$b" ] || continue; "$$b" --benchmark_repetitions=5 \
	  --benchmark_report_aggregates_only=true --benchmark_enable_random_interleaving=true \
	  --benchmark_out=build-bench/$$(basename "$$b").json --benchmark_out_format=json || exit 1; done
	@scripts/bench-targets build-bench

# Both libFuzzer targets (clang), each run for FUZZ_SECONDS on a work copy of its seed corpus:
# what they find is added under build-fuzz/, never to the tracked corpora. A crash fails.
FUZZ_SECONDS ?= 60
FUZZ_WORK := build-fuzz/work
fuzz: deps
	CC=clang CXX=clang++ cmake -S . -B build-fuzz $(GEN) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPIVRA_FUZZ=ON
	cmake --build build-fuzz -j $(JOBS) --target open_fuzzer settings_fuzzer
	@failed=; for f in open:tests/savegame/corpus settings:tests/settings/corpus; do \
	  name=$${f%%:*}; work=$(FUZZ_WORK)/$$name; \
	  rm -rf $$work && mkdir -p $$work/corpus $$work/crashes && cp $${f#*:}/* $$work/corpus/; \
	  echo "fuzz: $${name}_fuzzer for $(FUZZ_SECONDS) s"; \
	  if ! ./build-fuzz/fuzz/$${name}_fuzzer -max_total_time=$(FUZZ_SECONDS) \
	      -artifact_prefix=$$work/crashes/ $$work/corpus > $$work/log 2>&1; then \
	    grep -E '_fuzzer: |^SUMMARY' $$work/log; failed="$$failed $$name"; \
	  fi; \
	  grep -E '^#[0-9]+[[:space:]]+DONE|^Done|_fuzzer: [0-9]+ inputs' $$work/log || true; \
	  echo "  work corpus: $$(ls $$work/corpus | wc -l) files; crashes: $$(ls $$work/crashes | wc -l)"; \
	done; \
	if [ -n "$$failed" ]; then echo "fuzz: crash in:$$failed (inputs in $(FUZZ_WORK)/*/crashes/)"; exit 1; fi

# The program alone is built, then installed with its desktop files under PREFIX (DESTDIR, if
# set, stages it elsewhere). The MIME and desktop databases there are refreshed so that saved
# games open with Pivra; a staged install leaves that to whoever installs the stage.
install: configure
	cmake --build build -j $(JOBS) --target pivra
	cmake --install build --prefix $(PREFIX)
	@if [ -z "$(DESTDIR)" ]; then \
	  update-mime-database $(PREFIX)/share/mime && \
	  update-desktop-database $(PREFIX)/share/applications; \
	fi

format:
	find . -path ./build\* -prune -o \( -name '*.cpp' -o -name '*.h' \) -print | xargs clang-format -i

clean:
	rm -rf build build-sanitize build-bench build-fuzz
