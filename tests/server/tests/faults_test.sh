#!/usr/bin/env bash
# The fault switch: each fault plays for its page and scope only.
source "$(dirname "$0")/client.sh"
start_server
base=$SERVER
export SERVER=$base/faults

fault() { post_raw /_fault.php --form-string "page=$1" --form-string "kind=$2" --form-string "arg=${3:-}"; }

fault /jsphp/getserverdatetime.php text "Maintenance" >/dev/null
check "a text fault answers the text" "$(post /jsphp/getserverdatetime.php)" "Maintenance"
check_match "another scope is untouched" "$(SERVER=$base post /jsphp/getserverdatetime.php)" '^[0-9]{14}$'
fault /jsphp/getserverdatetime.php "" >/dev/null
check_match "switched off" "$(post /jsphp/getserverdatetime.php)" '^[0-9]{14}$'

fault /jsphp/getserverdatetime.php phperror >/dev/null
check_match "a PHP error page" "$(post /jsphp/getserverdatetime.php)" 'Fatal error'
fault /jsphp/getserverdatetime.php slow 2 >/dev/null
start=$(date +%s%N)
check_match "a slow answer still answers" "$(post /jsphp/getserverdatetime.php)" '^[0-9]{14}$'
check "a slow answer takes its time" "$(( ($(date +%s%N) - start) / 1000000000 >= 2 ))" "1"
fault /jsphp/getserverdatetime.php trickle 1 >/dev/null
check_match "a trickle sends a byte at a time" "$(post /jsphp/getserverdatetime.php)" '^\.{4,6}$'
fault /jsphp/getserverdatetime.php big 100000 >/dev/null
check "a big answer has its size" "$(post /jsphp/getserverdatetime.php | wc -c)" "100000"
fault /jsphp/getserverdatetime.php drop >/dev/null
post /jsphp/getserverdatetime.php 2>/dev/null
check "a dropped connection answers nothing (curl 52)" "$?" "52"
fault /jsphp/getserverdatetime.php lost >/dev/null
code=$(process_code)
post_raw /jsphp/getserverdatetime.php --form-string "processcode=$code" 2>/dev/null
check "a lost answer answers nothing (curl 52)" "$?" "52"
fault /jsphp/getserverdatetime.php "" >/dev/null
check "the page did its work before its answer was lost" \
  "$(post_raw /jsphp/getserverdatetime.php --form-string "processcode=$code")" "Invalid process code !"
fault /jsphp/getserverdatetime.php replaced "504 <html><body>Gateway Time-out</body></html>" >/dev/null
check "a replaced answer comes with its status" \
  "$(post_raw /jsphp/getserverdatetime.php --form-string "processcode=$(process_code)" -o /dev/null -w '%{http_code}')" "504"
code=$(process_code)
check "a replaced answer is the text given" \
  "$(post_raw /jsphp/getserverdatetime.php --form-string "processcode=$code")" "<html><body>Gateway Time-out</body></html>"
fault /jsphp/getserverdatetime.php "" >/dev/null
check "the page did its work before its answer was replaced" \
  "$(post_raw /jsphp/getserverdatetime.php --form-string "processcode=$code")" "Invalid process code !"
fault /jsphp/getserverdatetime.php replaced "200 Notice: x on line 3
{answer}" >/dev/null
check_match "the page's own answer stands where {answer} was" "$(post /jsphp/getserverdatetime.php)" \
  $'^Notice: x on line 3\n[0-9]{14}$'
fault /jsphp/getserverdatetime.php redirect "307 http://127.0.0.1:1/elsewhere" >/dev/null
check "a redirect names its status and place" \
  "$(post_raw /jsphp/getserverdatetime.php -X POST --data-binary '' -o /dev/null -w '%{http_code} %{redirect_url}')" \
  "307 http://127.0.0.1:1/elsewhere"
fault /jsphp/getserverdatetime.php short 5 >/dev/null
post /jsphp/getserverdatetime.php >"$state/short" 2>/dev/null
check "a short answer stops before its length (curl 18)" "$?" "18"
check_match "a short answer sends its first bytes" "$(cat "$state/short")" '^[0-9]{5}$'
fault /jsphp/getserverdatetime.php unended "" >/dev/null
post /jsphp/getserverdatetime.php >"$state/unended" 2>/dev/null
check "a chunked answer without its last chunk (curl 18)" "$?" "18"
check_match "a chunked answer without its last chunk sends its first half" "$(cat "$state/unended")" '^[0-9]{7}$'
fault /_getcode.php text "Kode:" >/dev/null
check "a fault on the code exchange" "$(post_raw /_getcode.php -X POST --data-binary '')" "Kode:"
fault /_getcode.php "" >/dev/null
fault /jsphp/getserverdatetime.php "" >/dev/null
check_match "the server lives on after a drop" "$(post /jsphp/getserverdatetime.php)" '^[0-9]{14}$'

# A closed connection costs the server nothing: many of them leave every
# request that follows, a batch at once included, its answer.
for kind in drop lost; do
  fault /jsphp/getserverdatetime.php "$kind" >/dev/null
  # Eight at a time; curl's exit code 52 is a connection closed without an answer.
  closed=$(for _ in $(seq 300); do echo "url = http://$SERVER/jsphp/getserverdatetime.php"; done |
    curl -s -Z --parallel-max 8 --data-binary '' -w '%{exitcode}\n' -K - 2>/dev/null | grep -cx 52)
  check "300 connections closed by $kind" "$closed" 300
  fault /jsphp/getserverdatetime.php "" >/dev/null
  for i in $(seq 24); do post /jsphp/getserverdatetime.php >"$state/answer$i" 2>/dev/null & done
  wait
  answered=0
  for i in $(seq 24); do [[ $(cat "$state/answer$i") =~ ^[0-9]{14}$ ]] && answered=$((answered + 1)); done
  check "after 300 connections closed by $kind, 24 requests at once are answered" "$answered" 24
done

# A server whose PHP side went says so, to the client and in its log,
# instead of leaving it to "cannot connect".
kill $(pgrep -g "$(cat "$state/pid")" -x php)
for _ in $(seq 50); do "$here/../answers.sh" "$base" || break; sleep 0.1; done
check "the server no longer answers once PHP's server ended" "$("$here/../answers.sh" "$base" && echo answers)" ""
check_match "a PHP server gone is a 502 naming it" \
  "$(post_raw /_getcode.php -X POST --data-binary '' -w ' %{http_code}')" \
  "^Test web server: PHP's server on 127\.0\.0\.1:[0-9]+ takes no connection \(Connection refused\).* 502$"
check_match "and is logged" "$(cat "$state/server.log")" \
  "front.py: PHP's server on 127\.0\.0\.1:[0-9]+ takes no connection \(Connection refused\)"
finish
