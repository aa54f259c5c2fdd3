#!/usr/bin/env bash
# Payment types: the full list, the paged list, save, delete, look-up.
source "$(dirname "$0")/client.sh"
start_server
export USERID=1

all=$(post /jsphp/luntiplistall.php)
check "the full list" "$(json records <<<"$all"),$(json rows.0.lunastipe <<<"$all"),$(json rows.0.id <<<"$all")" "3,Cash,1"

added=$(post /jsphp/luntipedit.php oper=add id=0 hide=1 lunastipe="Voucher")
check "an add answers the saved record" "$(json id <<<"$added"),$(json hide <<<"$added"),$(json inputolehtext <<<"$added")" \
  "4,true,Demo Operator"
check "a hidden type is not offered for top-ups" "$(post /jsphp/luntiplistall.php | json records)" "3"
edited=$(post /jsphp/luntipedit.php oper=edit id=4 hide=0 lunastipe="E-Voucher")
check "an edit answers the changed record" "$(json lunastipe <<<"$edited"),$(json ubaholeh <<<"$edited")" "E-Voucher,1"
check_match "an edit records when" "$(json ubahdatetime <<<"$edited")" '^[0-9]{4}-[0-9]{2}-[0-9]{2} [0-9:]{8}$'
check "an empty name is refused" "$(post /jsphp/luntipedit.php oper=add id=0 hide=0 lunastipe=' ')" \
  "Empty field Type of Payment !"
check "a look-up" "$(post /jsphp/luntipcari.php id=2 | json lunastipe)" "Debit Card"
check "a look-up of nothing" "$(post /jsphp/luntipcari.php id=99)" "Data not found !"

page() { post /jsphp/luntiplist.php page="$1" limit="$2" sidx="$3" sord="$4" "${@:5}"; }
list=$(page 2 3 id ASC)
check "page 2 of 3 rows" \
  "$(json total <<<"$list"),$(json records <<<"$list"),$(json rows.0.id <<<"$list")" "2,4,4"
check_match "the list carries the date and time" "$(json datetime <<<"$list")" '^[0-9]{4}-[0-9]{2}-[0-9]{2} [0-9:]{8}$'
check "sorted by name descending" "$(page 1 2 lunastipe DESC | json rows.0.lunastipe)" "Transfer"
check "a filter by part of the name" "$(page 1 10 id ASC lunastipe=card | json rows.0.lunastipe)" "Debit Card"
check "an unknown sort column falls back to the id" "$(page 1 10 'id; DROP TABLE payment_types' ASC | json records)" "4"
check "a page past the end gives the last page" "$(page 9 3 id ASC | json rows.0.id)" "4"

check "a delete" "$(post /jsphp/luntipedit.php oper=del id=4)" "Ok:4"
check "a deleted type is gone" "$(post /jsphp/luntipcari.php id=4)" "Data not found !"
post /jsphp/pelangedit.php new=1 id=0 kode=M1 nama=Ann >/dev/null
post /jsphp/mutasidebet.php id=1 luntip=3 nilai=5 catatan=x >/dev/null
check "a type in use is not deleted" "$(post /jsphp/luntipedit.php oper=del id=3)" \
  "Type of payment is in use and cannot be deleted !"
finish
