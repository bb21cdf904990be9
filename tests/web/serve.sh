# Sourced: serves the folder $1 on a free port of localhost, in the
# background until the shell exits; sets port.
serve_log=$(mktemp)
python3 -u scripts/serve.py "$1" >"$serve_log" 2>&1 &
serve_pid=$!
trap 'kill $serve_pid; rm -f "$serve_log"' EXIT
port=
for _ in $(seq 50); do
  port=$(sed -n 's|^Serving .* at http://127.0.0.1:\([0-9]*\)/$|\1|p' "$serve_log")
  [[ -n $port ]] && break
  sleep 0.1
done
[[ -n $port ]] || { cat "$serve_log" >&2; exit 1; }
