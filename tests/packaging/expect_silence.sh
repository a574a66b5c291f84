#!/usr/bin/env bash
# Runs a checker and passes only when it succeeds without printing anything: the
# validators print hints and warnings yet exit with status 0.
#   expect_silence.sh COMMAND [ARGUMENT...]
output=$("$@" 2>&1)
status=$?
if [ $status -ne 0 ] || [ -n "$output" ]; then
  printf '%s\n' "$output"
  echo "FAILED (status $status): $*" >&2
  exit 1
fi
