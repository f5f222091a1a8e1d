# The two commands a fresh machine needs: `make run` and `make test`.
.PHONY: run test bench asan-test fuzz format build bootstrap clean

JOBS ?= $(shell nproc)

bootstrap:
	@scripts/bootstrap

build: bootstrap
	@cmake --preset default >/dev/null
	@cmake --build --preset default -j $(JOBS)

run: build
	./build/default/velmora $(ARGS)

test: build
	ctest --preset default -j $(JOBS)

asan-test: bootstrap
	@cmake --preset asan >/dev/null
	@cmake --build --preset asan -j $(JOBS)
	ctest --preset asan -j $(JOBS)
	ctest --preset asan-jvm -j $(JOBS)

bench: build
	@for b in build/default/bench/*; do echo "== $$b"; $$b; done
	@echo "== connection screen: first picture and idle CPU"
	@bash bench/connect_screen.sh build/default/velmora 3

fuzz: bootstrap
	@cmake --preset fuzz >/dev/null
	@cmake --build --preset fuzz -j $(JOBS)

format:
	@git ls-files '*.h' '*.cpp' | xargs clang-format -i

clean:
	rm -rf build
