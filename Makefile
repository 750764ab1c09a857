# Entry points: `make test`, `make run`, `make bench`, `make install`. Every target installs what
# is missing first.
JOBS ?= $(shell nproc)
PREFIX ?= /usr/local
GEN := -G Ninja

.PHONY: deps configure build test test-release test-sanitize run bench install format clean

deps:
	@scripts/install-deps

configure: deps
	cmake -S . -B build $(GEN) -DCMAKE_BUILD_TYPE=Release

build: configure
	cmake --build build -j $(JOBS)

test: test-release test-sanitize

test-release: build
	ctest --test-dir build --output-on-failure -j $(JOBS)

# The whole suite again, built with AddressSanitizer and UndefinedBehaviorSanitizer.
test-sanitize: deps
	cmake -S . -B build-sanitize $(GEN) -DCMAKE_BUILD_TYPE=Debug -DPIVRA_SANITIZE=ON
	cmake --build build-sanitize -j $(JOBS)
	ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	  LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp \
	  ctest --test-dir build-sanitize --output-on-failure -j $(JOBS)

# Only what the game needs is built, so the first start is quick.
run: configure
	cmake --build build -j $(JOBS) --target pivra
	./build/app/pivra

bench: deps
	cmake -S . -B build-bench $(GEN) -DCMAKE_BUILD_TYPE=Release -DPIVRA_BENCH=ON
	cmake --build build-bench -j $(JOBS)
	@for b in build-bench/bench/bench_*; do [ -x "$$b" ] && "$$b" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true; done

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
	rm -rf build build-sanitize build-bench
