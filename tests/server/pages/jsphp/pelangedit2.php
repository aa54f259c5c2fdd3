<?php
// A card was issued to a member: "id", "serial". The serial leaves any other
// member that held it, so one card never opens two accounts.
require_once __DIR__ . '/../../lib/members.php';
require_process_code();
require_operator();

$serial = strtoupper(field('serial'));
if (!preg_match('/^[0-9A-F]{8}$/', $serial)) {
    answer_text('Invalid card serial !');
}
$id = int_field('id');
answer_text(db_transaction(function (PDO $pdo) use ($id, $serial) {
    if (!member_by_id($id)) {
        return 'Member not found !';
    }
    $pdo->prepare("UPDATE members SET serial = '' WHERE serial = ? AND id <> ?")->execute([$serial, $id]);
    $pdo->prepare('UPDATE members SET serial = ? WHERE id = ?')->execute([$serial, $id]);
    return 'Ok:' . $id;
}));
