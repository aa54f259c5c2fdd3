#!/usr/bin/env bash
# The settings switch: a scope's modes and operators, for the tests only.
source "$(dirname "$0")/client.sh"
start_server
base=$SERVER
export SERVER=$base/settings

settings() {  # NAME=VALUE...
  local args=() pair
  for pair in "$@"; do args+=(--form-string "$pair"); done
  post_raw /_settings.php "${args[@]}"
}

check "settings are set" "$(settings voucher=1 memberpin=0 useacr120=0 acr120code=X1Y2Z3 vouchervalue=25000 \
  valuepict=999,999)" "Ok:1"
login=$(post /jsphp/userlogin2.php user=demo pass=demo123)
check "voucher mode" "$(json voucher <<<"$login")" "true"
check "no PINs" "$(json memberpin <<<"$login")" "false"
check "no reader" "$(json useacr120 <<<"$login")" "false"
check "card key" "$(json acr120code <<<"$login")" "X1Y2Z3"
check "voucher value" "$(json vouchervalue <<<"$login")" "25000"
check "value picture" "$(json valuepict <<<"$login")" "999,999"
check "settings not posted stay" "$(json membernocode <<<"$login")" "false"
check "another scope keeps the demo settings" "$(SERVER=$base post /jsphp/userlogin2.php user=demo pass=demo123 \
  | json voucher)" "false"

check "an operator is added" "$(settings user=clerk pass=s3cret nama='Counter Clerk' level=3 topup=0 resetpin=0)" "Ok:2"
clerk=$(post /jsphp/userlogin2.php user=clerk pass=s3cret)
check "the operator logs in" "$(json userid <<<"$clerk")" "2"
check "with the level" "$(json level <<<"$clerk")" "3"
check "with the name" "$(json user <<<"$clerk")" "Counter Clerk"
check "a right refused" "$(json Menu_TopUp <<<"$clerk")" "false"
check "another right refused" "$(json Menu_ResetPIN <<<"$clerk")" "false"
check "a right not posted is given" "$(json Menu_Deduct <<<"$clerk")" "true"
check "the password is stored hashed" "$(grep -c s3cret "$state/data/settings.sqlite")" "0"
check "an operator twice" "$(settings user=clerk pass=other level=1)" "The operator exists already !"
check "an operator without level" "$(settings user=nolevel pass=x)" "An operator needs user, pass and level !"
check "a flag must be 1 or 0" "$(settings voucher=yes)" "Invalid value of voucher !"
check "a voucher value must be a number" "$(settings vouchervalue=much)" "Invalid value of vouchervalue !"
check "a refused request changes nothing" "$(post /jsphp/userlogin2.php user=demo pass=demo123 | json voucher)" "true"

check "payment types are seeded" "$(settings paymenttypes=25 datetime='2024-04-04 13:45:10')" "Ok:1"
list=$(USERID=1 post /jsphp/luntiplist.php page=3 limit=10 sidx=id sord=ASC)
check "the seeded list with the fixed time" \
  "$(json records <<<"$list"),$(json total <<<"$list"),$(json rows.0.lunastipe <<<"$list"),$(json datetime <<<"$list")" \
  "25,3,Type 21,2024-04-04 13:45:10"
USERID=1 post /jsphp/luntiplist.php page=1 limit=10 sidx=id sord=ASC >/dev/null
check "requests are counted per page and scope" \
  "$(settings requests=/jsphp/luntiplist.php),$(SERVER=$base/settings2 settings requests=/jsphp/luntiplist.php)" "Ok:2,Ok:0"
check "a seed count is a number" "$(settings paymenttypes=x)" "Invalid value of paymenttypes !"

# A member's history by date and time: three bookings whose times are not in
# their order, two of them in one minute.
history=$base/history
SERVER=$history USERID=1 post /jsphp/pelangedit.php new=1 id=0 kode=H1 nama=Hal >/dev/null
for _ in 1 2 3; do SERVER=$history USERID=1 post /jsphp/mutasidebet.php id=1 luntip=1 nilai=1 catatan=x >/dev/null; done
php -r '$db = new PDO("sqlite:" . $argv[1]);
        $at = $db->prepare("UPDATE mutations SET tanggal = ?, pukul = ? WHERE id = ?");
        foreach ([[1, "20240105", "10:00"], [2, "20240104", "09:30"], [3, "20240105", "10:00"]] as [$id, $day, $time]) {
            $at->execute([$day, $time, $id]);
        }' "$state/data/history.sqlite"
history_ids() {
  SERVER=$history post /jsphp/mutasilist.php id=1 |
    php -r 'echo implode(",", array_column(json_decode(stream_get_contents(STDIN), true)["rows"], "id"));'
}
check "a history in booking order" "$(history_ids)" "1,2,3"
check "a history by time" "$(SERVER=$history settings historyorder=time),$(history_ids)" "Ok:1,2,3,1"
check "a history order is id or time" "$(SERVER=$history settings historyorder=date),$(history_ids)" \
  "Invalid value of historyorder !,2,3,1"
check "a history by booking order again" "$(SERVER=$history settings historyorder=id),$(history_ids)" "Ok:1,1,2,3"

quiet=$(mktemp -d /tmp/bri-server-test.XXXXXX)
quiet_server=$(BRI_SERVER_FAULTS= "$here/../start.sh" "$quiet")
check_match "without the test switches the page is not served" \
  "$(SERVER=$quiet_server settings voucher=1)" '404 Not Found'
"$here/../stop.sh" "$quiet"
rm -rf "$quiet"
finish
