#!/usr/bin/env bash
# Members, cards, PINs, top-up, deduct and the history.
source "$(dirname "$0")/client.sh"
start_server
export USERID=1

member() {  # kode, nama: saves a new member; prints the answer
  post /jsphp/pelangedit.php new=1 id=0 "kode=$1" "nama=$2" alamat=Street telepon=555 noktp=K1 \
    tgllahir=19800131 jeniskel=1 email=a@b.c catatan=Note nonaktif=
}

saved=$(member M001 "Ann Smith")
check_match "a new member gets an id and a six-digit PIN" "$saved" '^Ok:1;[0-9]{6}$'
pin=${saved#*;}
check "a second member with the same code is refused" "$(member M001 Other)" "Code already exists : M001 !"
check "a member without a name is refused" "$(member M002 '')" "Empty field Name !"
check "a bad date is refused" "$(post /jsphp/pelangedit.php new=1 id=0 kode=M3 nama=X tgllahir=20241399)" \
  "Invalid date in field tgllahir !"
check "saving needs an operator" "$(USERID=0 member M009 Nobody)" "Unknown user !"
member M002 "Bob Smith" >/dev/null

found=$(post /jsphp/pelangcari.php id=0 kode= nama=smith alamat= noktp= email= validasi=)
check "a search by part of the name finds both" "$(json records <<<"$found")" "2"
one=$(post /jsphp/pelangcari.php id=0 kode=M001 nama= alamat= noktp= email= validasi=)
check "a search by code finds one" "$(json records <<<"$one"),$(json rows.0.nama <<<"$one")" "1,Ann Smith"
check "dates come back as year-month-day" "$(json rows.0.tgllahir <<<"$one")" "1980-01-31"
check "a member with a PIN" "$(json rows.0.EmptyPIN <<<"$one")" "false"
check "a search for nothing" "$(post /jsphp/pelangcari.php id=0 nama=zzz | json records)" "0"
check "wildcards are plain characters" "$(post /jsphp/pelangcari.php id=0 nama=% | json records)" "0"
check "an SQL quote is a plain character" "$(post /jsphp/pelangcari.php id=0 "nama=x' OR '1'='1" | json records)" "0"

edit=$(post /jsphp/pelangedit.php new=0 id=2 kode=M002 nama="Bob Jones" jeniskel=0 tgllahir= nonaktif=)
check "an edit answers the id" "$edit" "Ok:2"
check "an edit changes the member" "$(post /jsphp/pelangcari.php id=2 | json rows.0.nama)" "Bob Jones"

check "a card serial is stored" "$(post /jsphp/pelangedit2.php id=1 serial=0A1B2C3D)" "Ok:1"
validasi="41 42 0A1B2C43 44 45 3D"
check "a look-up with the member's card" "$(post /jsphp/pelangcari.php id=1 validasi="$validasi" | json records)" "1"
check "a look-up with another card is refused" "$(post /jsphp/pelangcari.php id=1 validasi="41 42 FFFFFF43 44 45 3D")" \
  "Invalid card !"

check "PIN check" "$(post /jsphp/pelangcekpin.php id=1 PIN="$pin")" "Ok:1"
check "wrong PIN" "$(post /jsphp/pelangcekpin.php id=1 PIN=000000x)" "Invalid PIN !"
check "PIN change needs the current PIN" "$(post /jsphp/pelanggantipin.php id=1 PIN=111111 PIN_BARU=222222)" \
  "Invalid current PIN !"
check "PIN change" "$(post /jsphp/pelanggantipin.php id=1 PIN="$pin" PIN_BARU=222222)" "Ok:1"
check "the new PIN holds" "$(post /jsphp/pelangcekpin.php id=1 PIN=222222)" "Ok:1"
check "PIN reset" "$(post /jsphp/pelangresetpin.php id=1)" "Ok:1"
check "after a reset the member has no PIN" "$(post /jsphp/pelangcari.php id=1 | json rows.0.EmptyPIN)" "true"
check "a new PIN without the old one" "$(post /jsphp/pelanggantipin.php id=1 PIN= PIN_BARU=333333)" "Ok:1"
check "a new PIN must be six digits" "$(post /jsphp/pelanggantipin.php id=1 PIN=333333 PIN_BARU=12ab)" \
  "The new PIN must be 6 digits !"
check "no PIN in the database file" "$(grep -c 333333 "$state/data/main.sqlite"* | awk -F: '{s+=$NF} END {print s}')" "0"

topup=$(post /jsphp/mutasidebet.php id=1 luntip=1 nilai=150000 catatan=" First " validasi="$validasi")
check_match "a top-up answers id, date and time, balance" "$topup" '^Ok:1;[0-9]{8} [0-9]{2}:[0-9]{2};150000$'
check_match "a deduct with decimals" "$(post /jsphp/mutasikredit.php id=1 luntip=2 nilai=0.25 catatan=x)" ';149999.75$'
check "a deduct beyond the balance is refused" "$(post /jsphp/mutasikredit.php id=1 luntip=1 nilai=150000 catatan=x)" \
  "Insufficient balance ! Balance : 149999.75"
for amount in 0 -5 abc 1.23456; do
  check "amount $amount is refused" "$(post /jsphp/mutasidebet.php id=1 luntip=1 nilai=$amount catatan=x)" \
    "Invalid amount : $amount !"
done
check "an unknown payment type is refused" "$(post /jsphp/mutasidebet.php id=1 luntip=99 nilai=1 catatan=x)" \
  "Unknown type of payment !"
check "a top-up with another card is refused" \
  "$(post /jsphp/mutasidebet.php id=1 luntip=1 nilai=1 catatan=x validasi="41 42 FFFFFF43 44 45 3D")" "Invalid card !"
check "a top-up of an unknown member" "$(post /jsphp/mutasidebet.php id=99 luntip=1 nilai=1 catatan=x)" "Member not found !"

# Twenty top-ups of 1 at once: each is booked, none is lost.
for i in $(seq 20); do post /jsphp/mutasidebet.php id=2 luntip=1 nilai=1 catatan=par >/dev/null & done
wait
history=$(post /jsphp/mutasilist.php id=2)
check "parallel top-ups are all booked" "$(json records <<<"$history"),$(json rows.19.saldo <<<"$history")" "20,20"

history=$(post /jsphp/mutasilist.php id=1)
check "history rows in order with the balance last" \
  "$(json rows.0.debet <<<"$history"),$(json rows.1.kredit <<<"$history"),$(json rows.1.saldo <<<"$history")" \
  "150000,0.25,149999.75"
check "history row fields" \
  "$(json rows.0.catatan <<<"$history")|$(json rows.0.cabang <<<"$history")|$(json rows.0.inputComputer <<<"$history")" \
  "First|Head Office|TESTPC"
check_match "history date" "$(json rows.0.tanggal <<<"$history")" '^[0-9]{8}$'

check "a card write-off" "$(post /jsphp/pelangedit3.php serial=0A1B2C3D)" "Ok:1"
check "an inactive member gets no top-up" \
  "$(post /jsphp/pelangedit.php new=0 id=2 kode=M002 nama=Bob nonaktif=20000101 >/dev/null;
     post /jsphp/mutasidebet.php id=2 luntip=1 nilai=1 catatan=x)" "Member is inactive !"
finish
