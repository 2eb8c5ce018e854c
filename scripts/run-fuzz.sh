#!/usr/bin/env bash
# Runs one fuzz target for a bounded time on a scratch copy of its seed corpus.
# An input that crashes or hangs the target is kept (and named) for replay.
# A fourth argument fixes the random seed, so that a short run in the test
# suite takes the same path on every machine as far as its time allows.
set -uo pipefail
target=$1 seeds=$2 seconds=${3:-30} seed=${4:-0}
work=$(mktemp -d)
artifacts=$(mktemp -d "${TMPDIR:-/tmp}/fuzz-artifacts-XXXXXX")
cp -r "$seeds"/. "$work"/
"$target" -seed="$seed" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
  -artifact_prefix="$artifacts/" "$work"
status=$?
rm -rf "$work"
if [ $status -ne 0 ]; then
  echo "fuzzing found a problem; the input is kept in $artifacts" >&2
else
  rm -rf "$artifacts"
fi
exit $status
