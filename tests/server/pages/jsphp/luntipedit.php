<?php
// Adds, changes or deletes a payment type: "oper" (add, edit, del), "id",
// "hide", "lunastipe". Add and edit answer the saved record; delete "Ok:" + id.
require_once __DIR__ . '/../../lib/payment_types.php';
require_process_code();
$operator = require_operator();

$id = int_field('id');
$oper = field('oper');
$name = trim(field('lunastipe'));
$now = date('Y-m-d H:i:s');
if ($oper === 'del') {
    if ((int)db_value('SELECT COUNT(*) FROM mutations WHERE luntip_id = ?', [$id]) > 0) {
        answer_text('Type of payment is in use and cannot be deleted !');
    }
    $q = db()->prepare('DELETE FROM payment_types WHERE id = ?');
    $q->execute([$id]);
    answer_text($q->rowCount() === 1 ? 'Ok:' . $id : 'Data not found !');
}
if ($oper !== 'add' && $oper !== 'edit') {
    answer_text('Unknown operation !');
}
if ($name === '') {
    answer_text('Empty field Type of Payment !');
}
if (strlen($name) > 30) {
    answer_text('Type of Payment is longer than 30 characters !');
}
$hide = field('hide') === '1' ? 1 : 0;
if ($oper === 'add') {
    db()->prepare('INSERT INTO payment_types (lunastipe, hide, inputoleh, inputdatetime, inputip) VALUES (?, ?, ?, ?, ?)')
        ->execute([$name, $hide, $operator['id'], $now, client_ip()]);
    $id = (int)db()->lastInsertId();
} else {
    $q = db()->prepare('UPDATE payment_types SET lunastipe = ?, hide = ?, ubaholeh = ?, ubahdatetime = ?, ubahip = ?
                        WHERE id = ?');
    $q->execute([$name, $hide, $operator['id'], $now, client_ip(), $id]);
    if ($q->rowCount() !== 1) {
        answer_text('Data not found !');
    }
}
answer_json(payment_type_by_id($id));
