#!/usr/bin/env bash
# On the simulated phone, a backend address in the --config file is where
# the login is verified; without one the simulated backend answers.
set -euo pipefail
velmora=$1
# Cross-built, the program runs under the emulator the test names.
read -ra emulator <<<"${VELMORA_EMULATOR:-}"
scratch=$(mktemp -d)
server_pid=""
cleanup() {
    [ -n "$server_pid" ] && kill "$server_pid" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$scratch"
}
trap cleanup EXIT

# A backend that verifies every login and notes each request.
python3 - "$scratch/port" "$scratch/requests" <<'PY' &
import http.server, sys

class Backend(http.server.BaseHTTPRequestHandler):
    def answer(self, body):
        with open(sys.argv[2], "a") as notes:
            notes.write(self.command + " " + self.path + "\n")
        self.send_response(200)
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def do_POST(self):
        self.rfile.read(int(self.headers.get("Content-Length", 0)))
        self.answer(b'{"status":1}')

    def do_GET(self):
        self.answer(b'{"data":true}')

    def log_message(self, *args):
        pass

server = http.server.HTTPServer(("127.0.0.1", 0), Backend)
with open(sys.argv[1] + ".tmp", "w") as port:
    port.write(str(server.server_address[1]))
import os
os.rename(sys.argv[1] + ".tmp", sys.argv[1])
server.serve_forever()
PY
server_pid=$!
for _ in $(seq 100); do [ -s "$scratch/port" ] && break; sleep 0.1; done
[ -s "$scratch/port" ] || { echo "the test backend did not start"; exit 1; }

printf '{"backend": {"baseUrl": "http://127.0.0.1:%s"}}\n' "$(cat "$scratch/port")" >"$scratch/given.json"
"${emulator[@]}" "$velmora" --headless --run-for 4 --config "$scratch/given.json" --data-dir "$scratch/data" \
    >"$scratch/out" 2>"$scratch/err"
grep -qx 'POST /api/open/verify_login' "$scratch/requests" 2>/dev/null ||
    { echo "the given backend was not asked to verify the login"; cat "$scratch/err"; exit 1; }
! grep -q 'simulated backend at' "$scratch/err" || { echo "the simulated backend started too"; exit 1; }

rm -f "$scratch/requests"
echo '{"session": {"game_hour": 24}}' >"$scratch/none.json"
"${emulator[@]}" "$velmora" --headless --run-for 2 --config "$scratch/none.json" --data-dir "$scratch/data" \
    >"$scratch/out" 2>"$scratch/err"
grep -q 'simulated backend at' "$scratch/err" || { echo "no simulated backend without an address"; cat "$scratch/err"; exit 1; }
[ ! -e "$scratch/requests" ] || { echo "the test backend was asked though none was given"; exit 1; }
echo ok
