#!/usr/bin/env bash
# The request frame: process codes, unknown pages, the login pages.
source "$(dirname "$0")/client.sh"
start_server

answer=$(post_raw /_getcode.php -X POST --data-binary '')
check_match "code answer is Kode: and three digits per character" "$answer" '^Kode:([0-9]{3}){8}$'

code=$(process_code)
ok=$(post_raw /jsphp/getserverdatetime.php --form-string "processcode=$code")
check_match "a fresh code is accepted" "$ok" '^[0-9]{14}$'
again=$(post_raw /jsphp/getserverdatetime.php --form-string "processcode=$code")
check "a used code is refused" "$again" "Invalid process code !"
check "a made-up code is refused" "$(post_raw /jsphp/getserverdatetime.php --form-string processcode=AAAAAAAA)" \
  "Invalid process code !"
check "no code is refused" "$(post_raw /jsphp/getserverdatetime.php -X POST --data-binary '')" "Invalid process code !"

check_match "a missing page answers the server's error page" "$(post /jsphp/nothere.php)" '404 Not Found'
check_match "a path outside the pages is not served" "$(post_raw /../demo.ini)" '404 Not Found'

check "create database" "$(post /database/createdb.php)" "Ok:1"
check "update database" "$(post /database/updatedb.php)" "Ok:1"

login=$(post /jsphp/userlogin2.php user=demo pass=demo123)
check "login answers the operator id" "$(json userid <<<"$login")" "1"
check "login answers the level" "$(json level <<<"$login")" "1"
check "login answers the branch" "$(json namacabang <<<"$login")" "Head Office"
check "login branch is valid" "$(json kodecabangvalid <<<"$login")" "true"
check "login carries the top-up right" "$(json Menu_TopUp <<<"$login")" "true"
check_match "login date and time" "$(json datetime <<<"$login")" '^[0-9]{14}$'
refused=$(post /jsphp/userlogin2.php user=demo pass=wrong)
check "a wrong password gets user id 0" "$(json userid <<<"$refused")" "0"
check "a wrong password gets a message" "$(json message <<<"$refused")" "Invalid user name or password !"
check "no password text in the log" "$(grep -c demo123 "$state/server.log")" "0"

branch=$(CABANG=7 post /jsphp/userlogin3.php kodecabang=7)
check "branch login of an unknown branch still answers Ok" "$(json message <<<"$branch")" "Ok"
check "an unknown branch is not valid" "$(json kodecabangvalid <<<"$branch")" "false"
check "branch login of branch 2" "$(CABANG=2 post /jsphp/userlogin3.php kodecabang=2 | json namacabang)" "Second Branch"

check "the branch list needs an operator" "$(post /jsphp/getlistcabang.php)" "Unknown user !"
branches=$(USERID=1 post /jsphp/getlistcabang.php)
check "branch list" "$(json records <<<"$branches"),$(json rows.1.nama <<<"$branches"),$(json rows.1.id <<<"$branches")" \
  "2,Second Branch,2"

scoped=$(SERVER=$SERVER/scopeA post /jsphp/userlogin2.php user=demo pass=demo123 | json userid)
check "a scoped path has its own seeded database" "$scoped" "1"
finish
