# Shared by the scripts (sourced, not run): the one parallelism setting, the compiler cache and the
# step reporting of scripts/test.
#
#   RUVO_JOBS   parallel jobs for builds, CTest and anything else that runs in parallel. Default:
#               the number of cores, but no more than one job per 1.5 GB of available memory (a
#               sanitized compile of a test file takes up to about 1.2 GB).

ruvo_root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

ruvo_default_jobs() {
  local cores memory_kb by_memory
  cores="$(nproc 2>/dev/null || echo 2)"
  memory_kb="$(awk '/^MemAvailable:/ {print $2}' /proc/meminfo 2>/dev/null || echo 0)"
  by_memory=$((memory_kb / 1572864))
  if ((memory_kb > 0 && by_memory < cores)); then cores="$by_memory"; fi
  if ((cores < 1)); then cores=1; fi
  echo "$cores"
}

ruvo_jobs="${RUVO_JOBS:-$(ruvo_default_jobs)}"
if ! [[ "$ruvo_jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "RUVO_JOBS must be a whole number of jobs, got \"$ruvo_jobs\"" >&2
  exit 2
fi
export CMAKE_BUILD_PARALLEL_LEVEL="$ruvo_jobs"
export CTEST_PARALLEL_LEVEL="$ruvo_jobs"

# The compiler cache (used when installed; the build turns it on, with the sloppiness precompiled
# headers need). Paths below the base folder are hashed relative to it, so that two clones or
# worktrees share cached objects; a CI machine keeps CCACHE_DIR between runs. A base folder or
# hash_dir already configured for ccache is left as it is.
if command -v ccache >/dev/null 2>&1; then
  if [ -z "${CCACHE_BASEDIR:-}" ] && [ -z "$(ccache -k base_dir 2>/dev/null)" ]; then
    export CCACHE_BASEDIR="$ruvo_root"
  fi
  if [ -z "${CCACHE_HASHDIR:-}${CCACHE_NOHASHDIR:-}" ] && [ "$(ccache -k hash_dir 2>/dev/null)" = true ]; then
    export CCACHE_NOHASHDIR=1
  fi
fi

# Steps of a long script: each prints its name, then its time and outcome when it ends.
ruvo_step_failed=()
ruvo_started_at="$(date +%s)"

ruvo_seconds() {
  local s="$1"
  if ((s >= 60)); then printf '%dm%02ds' $((s / 60)) $((s % 60)); else printf '%ds' "$s"; fi
}

# ruvo_step NAME COMMAND...: runs COMMAND, reports it, and returns its status.
ruvo_step() {
  local name="$1" start status
  shift
  start="$(date +%s)"
  echo "==> $name"
  set +e
  "$@"
  status=$?
  set -e
  local took
  took="$(ruvo_seconds $(($(date +%s) - start)))"
  if ((status == 0)); then
    echo "<== $name: ok ($took)"
  else
    echo "<== $name: FAILED with status $status ($took)"
    ruvo_step_failed+=("$name")
  fi
  return "$status"
}
