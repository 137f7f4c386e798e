#!/usr/bin/env bash
# Installs what is missing, builds the app, its content and the local account service (not the
# tests or benchmarks), and starts Pipkin in a window. Extra arguments go to the app (for example:
# --portrait, or --headless --frames 120 --screenshot shot.png where there is no display).
# Unless PIPKIN_ACCOUNT_SERVER names an account service, the local one (tools/account_server/)
# serves the family accounts on 127.0.0.1 while the app runs, its database and log (with the
# one-time passcodes it would mail) in the data folder's account-service/; it stops with the app.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
if [ ! -x "$root/build/app/pipkin" ]; then
  echo "run: the first build compiles the engine and the app; it takes a few minutes (about five" \
    "with six cores free), later builds only what changed."
fi
"$root/tools/build.sh" "$root/build" pipkin account_server
if [ -n "${PIPKIN_ACCOUNT_SERVER:-}" ]; then
  exec "$root/build/app/pipkin" "$@"
fi

# The app's data folder (engine/io/Paths.cpp): PIPKIN_HOME's data/, else the XDG one.
if [ -n "${PIPKIN_HOME:-}" ]; then
  data="$PIPKIN_HOME/data"
elif [[ "${XDG_DATA_HOME:-}" == /* ]]; then
  data="$XDG_DATA_HOME/pipkin"
else
  data="$HOME/.local/share/pipkin"
fi
service="$data/account-service"
mkdir -p "$service"
chmod 700 "$service"
"$root/build/tools/account_server/account_server" --port 0 --db "$service/accounts.sqlite" \
  >"$service/address.txt" 2>>"$service/service.log" &
pid=$!
trap 'kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null || true' EXIT
# It prints "listening on http://127.0.0.1:<port>" once it serves.
address=""
for _ in $(seq 100); do
  address="$(sed -n 's/^listening on //p' "$service/address.txt")"
  if [ -n "$address" ] || ! kill -0 "$pid" 2>/dev/null; then break; fi
  sleep 0.1
done
if [ -n "$address" ]; then
  echo "run: family accounts use the local account service at $address (passcodes in $service/service.log)"
  export PIPKIN_ACCOUNT_SERVER="$address"
else
  echo "run: the local account service did not start (see $service/service.log); accounts are off"
fi
status=0
"$root/build/app/pipkin" "$@" || status=$?
exit "$status"
