# The two commands of the README: `make run` translates, compiles and runs the
# bundled example; `make test` builds everything and runs every test, then the
# whole suite again under AddressSanitizer and UndefinedBehaviorSanitizer, then
# the fuzz target for FUZZ_SMOKE_SECONDS.
BUILD ?= build
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
ASAN_BUILD ?= build-asan
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 600
FUZZ_SMOKE_SECONDS ?= 60
FUZZ_JOBS ?= 1
SANITIZER_ENV = ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:halt_on_error=1 \
                UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

.PHONY: all configure build run test clean sanitize fuzz-build fuzz fuzz-cog fuzz-smoke memcheck bench

all: build

configure:
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo

build: configure
	cmake --build $(BUILD) -j $(JOBS)

run: build
	bash examples/run.sh $(BUILD)/spinxlat

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)
	$(MAKE) sanitize
	$(MAKE) fuzz-smoke

# The whole test suite, built with g++ under ASan+UBSan; any report fails.
sanitize:
	cmake -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSPINXLAT_SANITIZE=ON
	cmake --build $(ASAN_BUILD) -j $(JOBS)
	cd $(ASAN_BUILD) && $(SANITIZER_ENV) ctest --output-on-failure -j $(JOBS)

# The libFuzzer target (clang, ASan+UBSan); `make fuzz FUZZ_SECONDS=N` runs it.
fuzz-build:
	cmake -S . -B $(FUZZ_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
	  -DSPINXLAT_FUZZ=ON -DSPINXLAT_TESTS=OFF
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target spinxlat_fuzz cog_fuzz

# The translator's target; `make fuzz-cog` the emulated cog's (cog images).
fuzz: fuzz-build
	$(SANITIZER_ENV) bash tests/fuzz/run.sh $(FUZZ_BUILD) $(FUZZ_SECONDS) $(FUZZ_JOBS)

fuzz-cog: fuzz-build
	$(SANITIZER_ENV) bash tests/fuzz/run.sh $(FUZZ_BUILD) $(FUZZ_SECONDS) $(FUZZ_JOBS) cog_fuzz

# Both targets, the smoke time split between them: three quarters to the
# translator, a quarter to the cog. FUZZ_SMOKE_SECONDS=0 skips the run (and says so).
fuzz-smoke:
	@if [ "$(FUZZ_SMOKE_SECONDS)" -gt 0 ]; then \
	  $(MAKE) fuzz FUZZ_SECONDS=$$(( $(FUZZ_SMOKE_SECONDS) * 3 / 4 )) FUZZ_JOBS=1 && \
	  $(MAKE) fuzz-cog FUZZ_SECONDS=$$(( $(FUZZ_SMOKE_SECONDS) - $(FUZZ_SMOKE_SECONDS) * 3 / 4 )) FUZZ_JOBS=1; \
	else echo "fuzz-smoke: skipped (FUZZ_SMOKE_SECONDS=0)"; fi

# The golden tests with spinxlat under valgrind memcheck (not part of `test`).
memcheck: build
	bash tests/golden/memcheck.sh $(BUILD)/spinxlat

# Translation time and peak memory of synthetic objects, against the floor, the
# time of -r over a tree of 50 objects against a run per object, the time of the
# corpus's objects against the reference compiler's (skipped without ../shared),
# the speed of generated code that does much hub memory access, and the emulated
# cog's instructions per second with 1 to 8 cogs at once.
bench: build
	bash bench/run.sh $(BUILD)
	bash bench/tree.sh $(BUILD)
	bash bench/corpus.sh $(BUILD)
	bash bench/hubcost/run.sh $(BUILD)/spinxlat runtime
	bash bench/cog/run.sh runtime

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(FUZZ_BUILD)
