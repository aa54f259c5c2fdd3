<?php
// Top-up and deduct: "id", "luntip", "nilai", "catatan", "validasi".
// Answers "Ok:" + booking id + ";" + YYYYMMDD hh:mm + ";" + new balance.

require_once __DIR__ . '/members.php';
require_once __DIR__ . '/money.php';

function book(bool $credit): void
{
    require_process_code();
    $operator = require_operator($credit ? 'menu_topup' : 'menu_deduct');
    $amount = parse_amount(field('nilai'));
    if ($amount === null || $amount <= 0) {
        answer_text('Invalid amount : ' . field('nilai') . ' !');
    }
    $luntip = int_field('luntip');
    if (field('luntip') !== '') {
        if (db_value('SELECT id FROM payment_types WHERE id = ?', [$luntip]) === null) {
            answer_text('Unknown type of payment !');
        }
    }
    answer_text(db_transaction(function (PDO $pdo) use ($credit, $amount, $luntip, $operator) {
        $member = member_or_refuse(int_field('id'));
        require_card_matches($member);
        require_active($member);
        if (!$credit && $amount > (int)$member['balance']) {
            return 'Insufficient balance ! Balance : ' . format_amount((int)$member['balance']);
        }
        $balance = (int)$member['balance'] + ($credit ? $amount : -$amount);
        $pdo->prepare('UPDATE members SET balance = ? WHERE id = ?')->execute([$balance, $member['id']]);
        $now = time();
        $pdo->prepare('INSERT INTO mutations (member_id, tanggal, pukul, catatan, debet, kredit, saldo,
                         cabang_id, luntip_id, userid, inputip, inputcomputer)
                       VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)')
            ->execute([$member['id'], date('Ymd', $now), date('H:i', $now), trim(field('catatan')),
                       $credit ? $amount : 0, $credit ? 0 : $amount, $balance,
                       int_field('cabang'), $luntip, $operator['id'], client_ip(), field('computer')]);
        return 'Ok:' . $pdo->lastInsertId() . ';' . date('Ymd H:i', $now) . ';' . format_amount($balance);
    }));
}
