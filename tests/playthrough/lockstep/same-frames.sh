#!/bin/sh
# same-frames.sh DELAY_MS DATA HOSPITAL ARGS...: runs HOSPITAL ARGS twice on fresh data folders, once as it is
# and once with every answer of the in-process backend DELAY_MS late; passes when both pass and ran the same
# number of frames.
delay=$1
data=$2
shift 2
count() { sed -n 's/.*Ran \([0-9][0-9]*\) frames.*/\1/p' | tail -n 1; }
for d in 0 "$delay"; do
  rm -rf "$data-$d"
  out=$(HOSPITAL_BACKEND_DELAY_MS=$d "$@" --data "$data-$d" 2>&1)
  status=$?
  frames=$(count < "$data-$d/hospital.log")  # the whole log; the console keeps warnings and errors
  if [ "$status" -ne 0 ] || [ -z "$frames" ]; then
    printf '%s\n' "$out"
    echo "the run with the backend $d ms late failed (status $status)"
    exit 1
  fi
  echo "backend $d ms late: $frames frames"
  eval "frames_$d=$frames"
done
eval "late=\$frames_$delay"
if [ "$frames_0" != "$late" ]; then
  echo "the runs differ: $frames_0 and $late frames"
  exit 1
fi
