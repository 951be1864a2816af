#!/bin/sh
# expect-failure.sh REGEX DATA COMMAND...: runs COMMAND --data DATA on a fresh data folder, shows what it
# wrote, and passes only when it exits with status 1 and its output matches the extended regular expression
# REGEX.
regex=$1
data=$2
shift 2
rm -rf "$data"
out=$("$@" --data "$data" 2>&1)
status=$?
printf '%s\n' "$out"
if [ "$status" -ne 1 ]; then
  echo "expected exit status 1, got $status"
  exit 1
fi
if ! printf '%s\n' "$out" | grep -Eq "$regex"; then
  echo "no line matches: $regex"
  exit 1
fi
