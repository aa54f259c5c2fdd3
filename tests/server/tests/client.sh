# Sourced by the page tests: a small client of the test web server made of
# curl, playing the client's request frame (code exchange, four fixed fields).
# Needs SERVER (127.0.0.1:PORT[/scope]); USERID, CABANG, COMPUTER may be set.

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
webcode=$(php -r 'echo parse_ini_file($argv[1])["webcode"];' "$here/../demo.ini")
failures=0
passes=0

post_raw() {  # path, then curl arguments
  local path=$1; shift
  curl -sS --max-time 30 -H 'Expect:' "$@" "http://$SERVER$path"
}

process_code() {
  local answer coded code="" i key octal char
  answer=$(post_raw /_getcode.php -X POST --data-binary '')
  coded=${answer#Kode:}
  for ((i = 0; i + 3 <= ${#coded}; i += 3)); do
    printf -v key '%d' "'${webcode:i/3:1}"
    printf -v octal '%03o' $((10#${coded:i:3} ^ key))
    printf -v char "\\$octal"
    code+=$char
  done
  printf '%s' "$code"
}

# post PATH NAME=VALUE...: one framed request; prints the answer.
post() {
  local path=$1; shift
  local args=(--form-string "processcode=$(process_code)" --form-string "userid=${USERID:-0}"
              --form-string "cabang=${CABANG:-1}" --form-string "computer=${COMPUTER:-TESTPC}")
  local pair
  for pair in "$@"; do args+=(--form-string "$pair"); done
  post_raw "$path" "${args[@]}"
}

# json PATH: reads a JSON answer on stdin and prints the value at PATH
# (keys and indexes separated by "."; booleans as true/false).
json() {
  php -r '$v = json_decode(stream_get_contents(STDIN), true);
          foreach (array_filter(explode(".", $argv[1]), "strlen") as $k) { $v = $v[$k] ?? null; }
          echo is_bool($v) ? ($v ? "true" : "false") : (is_array($v) ? json_encode($v) : $v);' "$1"
}

check() {  # name, actual, expected
  if [ "$2" == "$3" ]; then passes=$((passes + 1)); else
    failures=$((failures + 1)); printf 'FAIL %s\n  got:      %s\n  expected: %s\n' "$1" "$2" "$3"; fi
}

check_match() {  # name, actual, extended regular expression
  if [[ $2 =~ $3 ]]; then passes=$((passes + 1)); else
    failures=$((failures + 1)); printf 'FAIL %s\n  got:      %s\n  expected: /%s/\n' "$1" "$2" "$3"; fi
}

# Starts a private server for this test file and stops it on exit.
start_server() {
  state=$(mktemp -d /tmp/bri-server-test.XXXXXX)
  SERVER=$(BRI_SERVER_FAULTS=1 "$here/../start.sh" "$state") || exit 1
  trap '"$here/../stop.sh" "$state"; rm -rf "$state"' EXIT
}

finish() {
  echo "$passes passed, $failures failed"
  [ "$failures" -eq 0 ]
}
