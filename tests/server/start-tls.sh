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

free_port() {
  local port
  for _ in $(seq 20); do
    port=$(( 40000 + RANDOM % 20000 ))
    (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null || { echo "$port"; return; }
  done
  return 1
}
trusted=$(free_port)
untrusted=$(free_port)
endpoint() {  # port, certificate name
  echo "socat OPENSSL-LISTEN:$1,bind=127.0.0.1,reuseaddr,fork,verify=0,shut-close,cert=$state/$2.pem,key=$state/$2.key" \
    "TCP:$server"
}
# An answer ends with its connection (HTTP/1.0): shut-close closes the TLS
# side as soon as the server has closed its side, instead of waiting for
# the client. One process group for both, so stop.sh ends them together.
setsid bash -c "$(endpoint "$trusted" trusted) & $(endpoint "$untrusted" untrusted) & wait" \
  >"$state/socat.log" 2>&1 </dev/null &
echo $! >"$state/pid"
for port in "$trusted" "$untrusted"; do
  for _ in $(seq 50); do
    (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null && break
    sleep 0.1
  done
done
echo "localhost:$trusted localhost:$untrusted"
