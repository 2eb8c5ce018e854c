# The two ways in are `make run` and `make test`; the others are for developers.
BUILD_DIR ?= build
FUZZ_DIR  ?= build-fuzz
BENCH_DIR ?= build-bench
SANITIZE_DIR ?= build-sanitize
JOBS      ?= $(shell nproc)
# How many suite entries run at once (CTest's -j): three a core, as most
# entries spend most of their time waiting for browsers, servers, timers
# and the display (a hosting shard computes a fifth of its time), but no
# more than one per GiB of memory (six entries at once held 3.4 GB). A
# fuzzing run keeps a core busy for its fixed time: each takes one of the
# JOBS cores of the resource file below (tests/CMakeLists.txt), so that no
# more run at once than there are cores. The browser checks wait for an
# animation's end (drive-form.js's "idle" and "until:" steps), not a fixed
# time that a loaded machine overruns. The entries that run web servers
# under bursts of requests at once, and check that each honest request is
# answered within its bound, take one of JOBS / 2 "servers" (one below four
# cores), and on a single core run with no other entry beside them
# (tests/CMakeLists.txt): on two cores, six of them at once held the
# servers' own requests past their bounds; one of them at a time beside
# five other entries holds, as the bursts are sized to the cores and the
# bounds measured against the same requests without them. Below four
# cores two entries a core run at once: on two cores, whose tests keep both
# busy all through, four at once took 1,435 s where six took 1,477-1,509 s
# (clean clones of the same version, other suites beside them).
MEMORY_GIB := $(shell awk '/^MemTotal:/ { print int($$2 / 1048576) }' /proc/meminfo)
TEST_JOBS ?= $(shell j=$$(( ($(JOBS) < 4 ? 2 : 3) * $(JOBS) )); m=$(MEMORY_GIB); echo $$(( m > 0 && m < j ? m : j )))
# Below four cores the fuzzing runs come beside those entries, one a core
# (tests/CMakeLists.txt): each other entry takes one of TEST_JOBS "slots" of
# the resource file.
CTEST_JOBS := $(shell echo $$(( $(TEST_JOBS) + ($(JOBS) < 4 ? $(JOBS) : 0) )))
CMAKE_GEN := $(shell command -v ninja >/dev/null 2>&1 && echo "-G Ninja")
# The builds compile their sources in batches (cmake/Unity.cmake); UNITY=OFF
# compiles each source on its own, as a developer may prefer between edits.
UNITY     ?= ON

.PHONY: all setup configure build run test sanitize fuzz fuzz-build bench clean scan-forms scan-signup scan-passwords help-pictures

all: build

setup:
	@./scripts/setup.sh

# The first X display number of the entries that drive the real pointer
# (BRISEL_TEST_DISPLAY_BASE, 200 unless set; tests/CMakeLists.txt): two
# suites that run at once on one machine need bases at least 200 apart.
# Unset, a build folder keeps the base it was configured with.
TEST_DISPLAY_BASE ?=

# The two builds, as the targets below and the timed suite run them.
CONFIGURE_MAIN := cmake -S . -B $(BUILD_DIR) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DBRISEL_FUZZ_DIR=$(abspath $(FUZZ_DIR)) -DBRISEL_UNITY_BUILD=$(UNITY) \
  $(if $(TEST_DISPLAY_BASE),-DBRISEL_TEST_DISPLAY_BASE=$(TEST_DISPLAY_BASE)) -DBRISEL_TEST_CORES=$(JOBS)
CONFIGURE_FUZZ := cmake -S fuzz -B $(FUZZ_DIR) $(CMAKE_GEN) -DCMAKE_C_COMPILER=clang-14 -DCMAKE_CXX_COMPILER=clang++-14 \
  -DBRISEL_UNITY_BUILD=$(UNITY)

configure: setup
	@$(CONFIGURE_MAIN)

build: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS)

# make run builds what the program needs (the executable with its site
# library, help and message catalogues; the target brisel_app), not the
# tests, so that the window comes up as soon as that is built. The build
# tree's resources folder holds the site library files.
RUN_TARGET := brisel_app

run: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS) --target $(RUN_TARGET)
	@BRISEL_RESOURCES_DIR=$(abspath $(BUILD_DIR))/resources ./$(BUILD_DIR)/brisel

fuzz-build: setup
	@$(CONFIGURE_FUZZ)
	@cmake --build $(FUZZ_DIR) -j $(JOBS)

# Long fuzzing session of every target (Ctrl-C to stop); the publish target
# lays out texts with the toolkit's fonts and needs a display.
fuzz: fuzz-build
	@for seeds in tests/fixtures/fuzz/*; do \
	  name=$$(basename $$seeds); \
	  xvfb-run -a ./scripts/run-fuzz.sh $(FUZZ_DIR)/fuzz_$$name $$seeds $${FUZZ_SECONDS:-600} || exit 1; \
	done

# What a failed build in batches says: an error in a batch (a file named
# .../Unity/unity_<target>_batch<n>_cxx.cxx or .../unity/<target>/batch<n>.cxx) that
# a single source does not show is a clash of two sources' own names.
UNITY_HINT := echo "If the errors above are in a batch (unity_<target>_batch<n>_cxx.cxx, batch<n>.cxx: \"redefinition of\", \"is ambiguous\"),\
 two sources of one batch define the same name: see scripts/unity-groups.py; UNITY=OFF builds each source alone." >&2

# The resource file of a suite's CTest run (--resource-spec-file
# cores.json in the build folder DIR, the argument): JOBS "cores", of which
# each fuzzing run takes one, and JOBS / 2 "servers" (one below four
# cores), of which each hosting entry takes one (tests/CMakeLists.txt, whose
# BRISEL_TEST_CORES, JOBS, has them run alone on a single core), and
# TEST_JOBS "slots", of which below four cores each entry but the fuzzing
# runs takes one. make test and make sanitize run their suites by the same
# file.
WRITE_CORES_FILE = printf '{"version": {"major": 1, "minor": 0}, "local": [{"cores": [%s], "servers": [{"id": "0", "slots": %d}], "slots": [{"id": "0", "slots": %d}]}]}\n' \
  "$$(seq -s, -f '{"id": "%g", "slots": 1}' 0 $$(( $(JOBS) - 1 )))" $$(( $(JOBS) > 3 ? $(JOBS) / 2 : 1 )) $(TEST_JOBS) > $(1)/cores.json

# The suite prints, at its end, how long each phase took, so that a change
# that slows the set-up, a build or the tests shows at once. Every source
# the builds compiled in a batch is checked to compile on its own
# (scripts/check-sources-alone.py, syntax only; a source of the library with
# the fuzz build's clang command where it has one): a source that needs a
# header only its batch brings fails the suite, not the first build without
# batches. The check computes only, and runs beside the tests at the lowest
# priority, in the time the tests leave the cores idle while they wait; its
# messages follow the tests' (and are kept in $(BUILD_DIR)/sources-alone.log).
# The entries that fail are run a second time, to tell a fault from a
# stumble of a crowded machine, and the last lines give the first run's count
# of the whole suite, each entry that failed there with its second run, and
# whether the tests pass (scripts/suite-tests.py, from CTest's JUnit files of
# both runs; tests/build/suite-tests-check.py runs it on small suites).
test:
	@now() { date +%s; }; took() { printf '  %-24s %5d s\n' "$$1" "$$2"; }; \
	t0=$$(now); ./scripts/setup.sh || exit 1; t1=$$(now); \
	$(CONFIGURE_FUZZ) && cmake --build $(FUZZ_DIR) -j $(JOBS) || { $(UNITY_HINT); exit 1; }; t2=$$(now); \
	$(CONFIGURE_MAIN) && cmake --build $(BUILD_DIR) -j $(JOBS) || { $(UNITY_HINT); exit 1; }; t3=$$(now); \
	( nice -n 19 python3 scripts/check-sources-alone.py -j $(JOBS) $(FUZZ_DIR) $(BUILD_DIR) \
	    > $(BUILD_DIR)/sources-alone.log 2>&1; echo $$? > $(BUILD_DIR)/sources-alone.status; \
	  now > $(BUILD_DIR)/sources-alone.end ) & alone=$$!; \
	$(call WRITE_CORES_FILE,$(BUILD_DIR)); \
	python3 scripts/suite-tests.py run $(BUILD_DIR) -- xvfb-run -a ctest --output-on-failure -j $(CTEST_JOBS) \
	  --resource-spec-file cores.json 2>&1 | tee $(BUILD_DIR)/ctest.log; \
	status=$$(cat $(BUILD_DIR)/ctest.status 2>/dev/null || echo 1); t4=$$(now); \
	wait $$alone; cat $(BUILD_DIR)/sources-alone.log; alone=$$(cat $(BUILD_DIR)/sources-alone.status); \
	t5=$$(now); ta=$$(cat $(BUILD_DIR)/sources-alone.end); \
	echo "Time by phase:"; took "set-up" $$((t1-t0)); took "sanitizer build (fuzz)" $$((t2-t1)); \
	took "build" $$((t3-t2)); took "tests" $$((t4-t3)); took "each source alone" $$((ta-t3)); \
	took "after the tests" $$((t5-t4)); took "total" $$((t5-t0)); \
	python3 scripts/suite-tests.py summary $(BUILD_DIR); \
	[ $$alone -eq 0 ] || echo "Some sources do not compile on their own (above): each must include what it uses." >&2; \
	[ $$status -eq 0 ] && [ $$alone -eq 0 ]

# The whole suite built with the address and undefined-behaviour sanitizers
# (clang, BRISEL_SANITIZE=ON) in its own build folder; every program the
# build and the suite run stops at its first finding (the settings and the
# suppressions of the libraries' own reports are in tests/sanitizers/). The
# instrumented build takes about twice the memory of the usual one, so the
# build and the suite run at most six at a time (the suite then takes some
# twelve minutes on a machine of 15 cores). The hosting entries run by the
# rules of make test's, from the same resource file and BRISEL_TEST_CORES:
# with neither, on three cores, three of them side by side held their
# servers' requests past their bounds. The entries that drive the real
# pointer take displays of their own numbers, so that the suite can run
# beside `make test`. It ends as make test does: the entries that fail are
# run a second time, and the last lines give the first run's count, each
# entry that failed there with its second run, and whether the tests pass
# (scripts/suite-tests.py).
SANITIZE_JOBS ?= $(shell echo $$(( $(JOBS) < 6 ? $(JOBS) : 6 )))
SANITIZE_DISPLAY_BASE ?= 600
CONFIGURE_SANITIZE := cmake -S . -B $(SANITIZE_DIR) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang-14 -DCMAKE_CXX_COMPILER=clang++-14 -DBRISEL_SANITIZE=ON \
  -DBRISEL_UNITY_BUILD=$(UNITY) -DBRISEL_TEST_DISPLAY_BASE=$(SANITIZE_DISPLAY_BASE) -DBRISEL_TEST_CORES=$(JOBS)

sanitize:
	@now() { date +%s; }; took() { printf '  %-24s %5d s\n' "$$1" "$$2"; }; \
	t0=$$(now); ./scripts/setup.sh || exit 1; t1=$$(now); \
	$(CONFIGURE_SANITIZE) && cmake --build $(SANITIZE_DIR) -j $(SANITIZE_JOBS) || { $(UNITY_HINT); exit 1; }; t2=$$(now); \
	$(call WRITE_CORES_FILE,$(SANITIZE_DIR)); \
	python3 scripts/suite-tests.py run $(SANITIZE_DIR) -- xvfb-run -a ctest --output-on-failure -j $(SANITIZE_JOBS) \
	  --resource-spec-file cores.json 2>&1 | tee $(SANITIZE_DIR)/ctest.log; \
	status=$$(cat $(SANITIZE_DIR)/ctest.status 2>/dev/null || echo 1); t3=$$(now); \
	echo "Time by phase:"; took "set-up" $$((t1-t0)); took "sanitizer build" $$((t2-t1)); \
	took "tests" $$((t3-t2)); took "total" $$((t3-t0)); \
	python3 scripts/suite-tests.py summary $(SANITIZE_DIR); \
	[ $$status -eq 0 ]

# The long injection scan of the published form processor: sqlmap at level 3
# and risk 2 over the form's fields (PROCESSOR_SQLMAP_SECONDS bounds it, 3000
# by default); its log is build/artifacts/processor/sqlmap-full.log. The same
# over the login form's fields (MEMBERSHIP_SQLMAP_SECONDS), logged in
# build/artifacts/membership/membership-sqlmap-full.log.
scan-forms: build
	@cd $(BUILD_DIR) && PROCESSOR_SCANNERS=full BRISEL_RESOURCES_DIR=$(abspath $(BUILD_DIR))/resources \
	  xvfb-run -a ./tests/test_objects_form --gtest_filter='ProcessorSite.ScannersFindNothing'
	@cd $(BUILD_DIR) && MEMBERSHIP_SCANNERS=full BRISEL_RESOURCES_DIR=$(abspath $(BUILD_DIR))/resources \
	  xvfb-run -a ./tests/test_objects_membership --gtest_filter='MembershipLogin.SqlmapFindsNothing'

# The same long sqlmap run (level 3, risk 2) over the sign-up form's fields,
# logged in build/artifacts/membership-signup/signup-sqlmap-full.log.
scan-signup: build
	@cd $(BUILD_DIR) && MEMBERSHIP_SCANNERS=full BRISEL_RESOURCES_DIR=$(abspath $(BUILD_DIR))/resources \
	  xvfb-run -a ./tests/test_objects_membership --gtest_filter='ZizUvudizaSignupSite.SqlmapFindsNothing*'

# The same long scan over the fields of the change-password and
# password-recovery forms (MEMBERSHIP_SQLMAP_SECONDS bounds each form's run),
# logged in build/artifacts/membership-passwords/.
scan-passwords: build
	@mkdir -p $(BUILD_DIR)/artifacts/membership-passwords
	@cd $(BUILD_DIR) && PASSWORDS_SCANNERS=full MEMBERSHIP_SHOTS=$(abspath $(BUILD_DIR))/artifacts/membership-passwords \
	  BRISEL_RESOURCES_DIR=$(abspath $(BUILD_DIR))/resources \
	  xvfb-run -a ./tests/test_objects_membership --gtest_filter='PasswordSite.ScannersFindNothingInThePasswordForms'

# The user guide's pictures of the toolbox groups, taken again from the main
# window by the guide's window test (its pictures are made before its checks
# of the guide) and copied into resources/help/images.
help-pictures: build
	@cd $(BUILD_DIR) && BRISEL_RESOURCES_DIR=$(abspath $(BUILD_DIR))/resources \
	  xvfb-run -a ./tests/test_frame --gtest_filter='HelpGuide.EveryToolboxGroupHasItsSectionAndPicture' || true
	@cp $(BUILD_DIR)/artifacts/help/toolbox-*.png resources/help/images/
	@cmake --build $(BUILD_DIR) --target brisel_resources

bench: setup
	@cmake -S . -B $(BENCH_DIR) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=Release -DBRISEL_BUILD_TESTS=OFF -DBRISEL_BUILD_BENCH=ON
	@cmake --build $(BENCH_DIR) -j $(JOBS)
	@for b in $(BENCH_DIR)/bench/bench_*; do echo "== $$b"; xvfb-run -a $$b || exit 1; done

clean:
	@rm -rf $(BUILD_DIR) $(FUZZ_DIR) $(BENCH_DIR) $(SANITIZE_DIR)
