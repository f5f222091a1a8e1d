# The two commands a fresh machine needs: `make run` and `make test`.
.PHONY: run test bench asan-test arm64-test fuzz format build configure bootstrap clean

# One compiler per core, fewer when memory is short; JOBS=N overrides.
JOBS ?= $(shell scripts/build_jobs)

bootstrap:
	@scripts/bootstrap

configure: bootstrap
	@cmake --preset default >/dev/null

build: configure
	@cmake --build --preset default -j $(JOBS)

# Only the app: the test programs are built by `make test`.
run: configure
	@cmake --build --preset default -j $(JOBS) --target velmora
	./build/default/velmora $(ARGS)

test: build
	ctest --preset default -j $(JOBS)

asan-test: bootstrap
	@cmake --preset asan >/dev/null
	@cmake --build --preset asan -j $(JOBS)
	ctest --preset asan -j $(JOBS)
	ctest --preset asan-jvm -j $(JOBS)

# Every test, cross-built for AArch64 and run under qemu-aarch64, against an
# arm64 sysroot of Debian's packages kept in the user's cache folder.
# Another sysroot invalidates every path the last configure found in it.
arm64-test: bootstrap
	@export VELMORA_ARM64_SYSROOT=$$(scripts/arm64_sysroot) && \
	  fresh=$$(grep -qxF "$$VELMORA_ARM64_SYSROOT" build/arm64/sysroot 2>/dev/null || echo --fresh) && \
	  cmake --preset arm64 $$fresh >/dev/null && \
	  echo "$$VELMORA_ARM64_SYSROOT" >build/arm64/sysroot && \
	  cmake --build --preset arm64 -j $(JOBS) && \
	  ctest --preset arm64 -j $(JOBS)

bench: build
	@for b in build/default/bench/*; do echo "== $$b"; $$b; done
	@echo "== connection screen: first picture and idle CPU"
	@bash bench/connect_screen.sh build/default/velmora 11
	@echo "== country list: 5,000 rows against 52"
	@bash bench/country_list.sh build/default/bench/CountrySearchBench
	@echo "== scenario of many connect cycles: peak memory"
	@bash bench/connect_cycles.sh build/default/velmora 1000
	@echo "== Java host in the embedded VM: peak memory"
	@bash bench/java_memory.sh build/default/velmora

fuzz: bootstrap
	@cmake --preset fuzz >/dev/null
	@cmake --build --preset fuzz -j $(JOBS)

format:
	@git ls-files '*.h' '*.cpp' | xargs clang-format -i

clean:
	rm -rf build
