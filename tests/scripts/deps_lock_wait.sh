#!/usr/bin/env bash
# scripts/deps.sh waits while another install holds the package manager's
# lock, then installs; it still fails on other errors and after its wait.
set -uo pipefail
deps="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/bin"
# Every package reads as missing; apt-get fails with the lock message while
# the counter file says another install still runs.
cat >"$work/bin/dpkg-query" <<'F'
#!/bin/sh
exit 1
F
cat >"$work/bin/id" <<'F'
#!/bin/sh
echo 0
F
cat >"$work/bin/apt-get" <<'F'
#!/bin/sh
n=$(cat "$FAKE_APT/held")
if [ "$n" -gt 0 ]; then
  echo $((n - 1)) >"$FAKE_APT/held"
  echo "E: Could not get lock /var/lib/dpkg/lock-frontend. It is held by process 4242 (apt-get)" >&2
  exit 100
fi
if [ -f "$FAKE_APT/broken" ]; then echo "E: Unable to locate package nothing" >&2; exit 100; fi
echo "$*" >>"$FAKE_APT/calls"
F
chmod +x "$work/bin/"*
export PATH="$work/bin:$PATH" FAKE_APT="$work" KESH_LOCK_POLL=0.1
failures=0
check() {
  if eval "$2"; then echo "ok   $1"; else echo "FAIL $1"; failures=$((failures + 1)); fi
}

echo 3 >"$work/held"
KESH_LOCK_WAIT=30 bash "$deps" >"$work/out" 2>&1
status=$?
check "waits and then installs" '[ $status -eq 0 ] && [ "$(wc -l <"$work/calls")" -eq 2 ]'
check "says it waits, once" '[ "$(grep -c "waiting up to 30 s" "$work/out")" -eq 1 ]'

rm -f "$work/calls"
echo 1000000 >"$work/held"
KESH_LOCK_WAIT=1 bash "$deps" >"$work/out" 2>&1
status=$?
check "gives up after its wait" '[ $status -ne 0 ] && [ ! -f "$work/calls" ] && grep -q "Could not get lock" "$work/out"'

echo 0 >"$work/held"
touch "$work/broken"
KESH_LOCK_WAIT=30 bash "$deps" >"$work/out" 2>&1
status=$?
check "other errors fail at once" '[ $status -ne 0 ] && [ "$(grep -c waiting "$work/out")" -eq 0 ]'
exit $((failures > 0))
