#!/usr/bin/env bash
# Runs one fuzz target for a bounded time on a scratch copy of its seed corpus.
set -euo pipefail
target=$1 seeds=$2 seconds=${3:-30}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r "$seeds"/. "$work"/
exec "$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 "$work"
