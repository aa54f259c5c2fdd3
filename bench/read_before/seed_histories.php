<?php
// seed_histories.php SCOPE ROWS...: one member per ROWS with that many
// bookings in the test server's database of SCOPE (BRI_SERVER_DATA names its
// folder), made and seeded by the server's own code when new. The rows are
// written as the booking page writes them (tests/server/lib/booking.php):
// top-ups and deducts in turn, amounts in ten-thousandths, the running
// balance, the day and minute, branch 1, operator 1, the computer's name.
// Posting 10,000 bookings through the page would take minutes; one
// transaction takes well under a second. Prints "ROWS:MEMBER_ID" for each.

$GLOBALS['bri_scope'] = $argv[1];
require_once __DIR__ . '/../../tests/server/lib/frame.php';

const TOP_UP = 500000000;  // 50.000,00
const DEDUCT = 125000000;  // 12.500,00

$pdo = db();
$made = [];
$pdo->exec('BEGIN IMMEDIATE');
$addMember = $pdo->prepare('INSERT INTO members (kode, nama, alamat, jeniskel) VALUES (?, ?, ?, 1)');
$book = $pdo->prepare('INSERT INTO mutations (member_id, tanggal, pukul, catatan, debet, kredit, saldo,
                         cabang_id, luntip_id, userid, inputip, inputcomputer)
                       VALUES (?, ?, ?, ?, ?, ?, ?, 1, 1, 1, \'127.0.0.1\', \'WINETEST\')');
foreach (array_slice($argv, 2) as $rows) {
    $addMember->execute(["RB$rows", "Member with $rows bookings", 'Jl. Test']);
    $id = (int)$pdo->lastInsertId();
    $balance = 0;
    $start = time() - 600 * (int)$rows;  // one booking every ten minutes, up to now
    for ($i = 1; $i <= (int)$rows; ++$i) {
        $topUp = $i % 2 === 1;
        $balance += $topUp ? TOP_UP : -DEDUCT;
        $when = $start + 600 * $i;
        $book->execute([$id, date('Ymd', $when), date('H:i', $when),
                        $topUp ? "Top-up at the counter $i" : "Purchase, receipt $i",
                        $topUp ? TOP_UP : 0, $topUp ? 0 : DEDUCT, $balance]);
    }
    $pdo->prepare('UPDATE members SET balance = ? WHERE id = ?')->execute([$balance, $id]);
    $made[] = "$rows:$id";
}
$pdo->exec('COMMIT');
echo implode(' ', $made), "\n";
