#!/usr/bin/env bash
# start-tls.sh STATE_DIR SERVER: puts two TLS endpoints (socat) in front of
# the test web server SERVER (127.0.0.1:PORT) and prints their addresses,
# "localhost:PORT1 localhost:PORT2", on one line:
#   PORT1 shows a certificate for localhost and 127.0.0.1 signed by a test
#         certificate authority (STATE_DIR/ca.der), which a test may trust;
#   PORT2 shows a self-signed certificate for the same names, which nobody
#         trusts.
# The keys and certificates are made anew in STATE_DIR; stop.sh STATE_DIR
# ends both endpoints.
set -euo pipefail
state=$1
server=$2
mkdir -p "$state"
cd "$state"

names="subjectAltName=DNS:localhost,IP:127.0.0.1"
quiet() { "$@" >/dev/null 2>&1; }
quiet openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes -days 2 \
  -subj "/CN=Brinsolate Test CA" -addext "basicConstraints=critical,CA:TRUE" \
  -addext "keyUsage=critical,keyCertSign,cRLSign" -keyout ca.key -out ca.pem
quiet openssl x509 -in ca.pem -outform DER -out ca.der
quiet openssl req -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes -subj "/CN=localhost" \
  -keyout trusted.key -out trusted.csr
printf '%s\nextendedKeyUsage=serverAuth\n' "$names" >trusted.ext
quiet openssl x509 -req -in trusted.csr -CA ca.pem -CAkey ca.key -CAcreateserial -days 2 \
  -extfile trusted.ext -out trusted.pem
quiet openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes -days 2 -subj "/CN=localhost" \
  -addext "$names" -keyout untrusted.key -out untrusted.pem

taken() { (exec 3<>"/dev/tcp/127.0.0.1/$1") 2>/dev/null; }
# The SHA-256 fingerprint of the certificate the endpoint on port $1 shows.
shown() {
  openssl s_client -connect "127.0.0.1:$1" -servername localhost </dev/null 2>/dev/null |
    openssl x509 -noout -fingerprint -sha256 2>/dev/null
}
# Each endpoint is a process group of its own (setsid), its leader's id a
# line of STATE_DIR/pid, so that stop.sh ends them all.
: >"$state/pid"
# serve NAME: an endpoint showing NAME.pem on a free port below the
# ephemeral ports (which outgoing connections take), and its port once the
# endpoint there shows that certificate: another run's endpoint that took
# the port first would show another, and a test would meet a stranger.
serve() {
  local name=$1 port pid mine
  mine=$(openssl x509 -in "$name.pem" -noout -fingerprint -sha256)
  for _ in $(seq 20); do
    port=$(( 10000 + RANDOM % 10000 ))
    taken "$port" && continue
    # An answer ends with its connection (HTTP/1.0): shut-close closes the TLS
    # side as soon as the server has closed its side, instead of waiting for
    # the client.
    setsid socat "OPENSSL-LISTEN:$port,bind=127.0.0.1,reuseaddr,fork,verify=0,shut-close,cert=$state/$name.pem,key=$state/$name.key" \
      "TCP:$server" >>"$state/socat.log" 2>&1 </dev/null &
    pid=$!
    echo "$pid" >>"$state/pid"
    for _ in $(seq 50); do
      [ "$(shown "$port")" = "$mine" ] && { echo "$port"; return 0; }
      kill -0 "$pid" 2>/dev/null || break
      sleep 0.1
    done
    kill -- "-$pid" 2>/dev/null || true
  done
  echo "start-tls.sh: no endpoint for $name.pem came up; socat's log ($state/socat.log):" >&2
  tail -n 20 "$state/socat.log" >&2
  return 1
}
trusted=$(serve trusted)
untrusted=$(serve untrusted)
echo "localhost:$trusted localhost:$untrusted"
