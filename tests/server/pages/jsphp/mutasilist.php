<?php
// A member's history: "id". Rows in booking order, the last carrying the
// balance; under the scope's setting historyorder=time by date and time, the
// bookings of one minute the newest first, as a server may list them.
require_once __DIR__ . '/../../lib/members.php';
require_once __DIR__ . '/../../lib/money.php';
require_process_code();

$order = setting('historyorder') === 'time' ? 'm.tanggal, m.pukul, m.id DESC' : 'm.id';
$q = db()->prepare("SELECT m.*, COALESCE(b.nama, '') AS cabang FROM mutations m
                    LEFT JOIN branches b ON b.id = m.cabang_id WHERE m.member_id = ? ORDER BY $order");
$q->execute([int_field('id')]);
$rows = array_map(fn($r) => [
    'id' => (int)$r['id'], 'tanggal' => $r['tanggal'], 'pukul' => $r['pukul'],
    'catatan' => $r['catatan'], 'debet' => amount_number((int)$r['debet']),
    'kredit' => amount_number((int)$r['kredit']), 'saldo' => amount_number((int)$r['saldo']),
    'cabang' => $r['cabang'], 'inputIP' => $r['inputip'], 'inputComputer' => $r['inputcomputer'],
], $q->fetchAll());
answer_json(['records' => count($rows), 'rows' => $rows]);
