<?php
// A member's history: "id". Rows in booking order; the last carries the balance.
require_once __DIR__ . '/../../lib/members.php';
require_once __DIR__ . '/../../lib/money.php';
require_process_code();

$q = db()->prepare('SELECT m.*, COALESCE(b.nama, \'\') AS cabang FROM mutations m
                    LEFT JOIN branches b ON b.id = m.cabang_id WHERE m.member_id = ? ORDER BY m.id');
$q->execute([int_field('id')]);
$rows = array_map(fn($r) => [
    'id' => (int)$r['id'], 'tanggal' => $r['tanggal'], 'pukul' => $r['pukul'],
    'catatan' => $r['catatan'], 'debet' => amount_number((int)$r['debet']),
    'kredit' => amount_number((int)$r['kredit']), 'saldo' => amount_number((int)$r['saldo']),
    'cabang' => $r['cabang'], 'inputIP' => $r['inputip'], 'inputComputer' => $r['inputcomputer'],
], $q->fetchAll());
answer_json(['records' => count($rows), 'rows' => $rows]);
