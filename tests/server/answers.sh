#!/usr/bin/env bash
# answers.sh ADDRESS: succeeds when the test web server at ADDRESS
# (127.0.0.1:PORT) answers a request with PHP's own answer (the router's 404
# for "/"), not only when something takes the connection: a front whose PHP
# server went takes it too, and answers 502.
{ exec 3<>"/dev/tcp/${1%:*}/${1##*:}"; } 2>/dev/null || exit 1
printf 'GET / HTTP/1.0\r\n\r\n' >&3
read -r -t 10 _ status _ <&3 && [ "$status" = 404 ]
