#!/usr/bin/env bash
# Runs CTest on a build folder (scripts/run-ctest.sh BUILD [CTEST OPTIONS...]) with every failing
# test's output, as --output-on-failure gives it. The failed checks (Qt Test's FAIL! lines, with
# the actual and expected values and the place) are said once more at the end, so that a log cut
# down to its head and tail still shows why; also those of a test that failed once and passed
# when run again (--repeat until-pass:N), which is never passed over in silence.
set -uo pipefail
build=$1
shift
ctest --test-dir "$build" --output-on-failure "$@"
status=$?
log=$build/Testing/Temporary/LastTest.log
if [ -f "$log" ] && grep -q '^Test Failed\.' "$log"; then
  echo
  if [ "$status" -eq 0 ]; then
    echo "== failed once and passed when run again; the failed checks, from $log:"
  else
    echo "== the failed checks, from $log:"
  fi
  # Each test's output lies between "Output:" and "<end of output>"; the test's name is kept
  # with each of its checks.
  awk '/^[0-9]+\/[0-9]+ Testing: / { test = $3 }
       /^Output:$/ { inside = 1; next }
       /^<end of output>$/ { inside = 0 }
       inside && /^FAIL!|^   Actual|^   Expected|^   Loc:|^QFATAL|^Received a fatal error|^==[0-9]+==ERROR/ {
         print test ": " $0; shown++ }
       END { if (!shown) print "(no failed check written: see the test output above)" }' "$log" | head -n 80
fi
exit "$status"
