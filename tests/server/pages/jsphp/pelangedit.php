<?php
// Saves a member: "new", "id", "kode", "nama", "alamat", "telepon", "noktp",
// "tgllahir", "jeniskel", "email", "catatan", "nonaktif". Answers "Ok:" + id,
// for a new member with PINs on followed by ";" + its first PIN.
require_once __DIR__ . '/../../lib/members.php';
require_process_code();
$isNew = field('new') === '1';
require_operator($isNew ? 'menu_newmember' : 'menu_editmember');

$values = [
    'kode' => trim(field('kode')), 'nama' => trim(field('nama')),
    'alamat' => field('alamat'), 'telepon' => field('telepon'), 'noktp' => field('noktp'),
    'tgllahir' => date_field('tgllahir'), 'jeniskel' => int_field('jeniskel') === 1 ? 1 : 0,
    'email' => field('email'), 'catatan' => field('catatan'), 'nonaktif' => date_field('nonaktif'),
];
if ($values['nama'] === '') {
    answer_text('Empty field Name !');
}
if ($values['kode'] === '' && setting('membernocode') !== '1') {
    answer_text('Empty field Code !');
}

$answer = db_transaction(function (PDO $pdo) use ($isNew, $values) {
    if ($values['kode'] !== '') {
        if (db_value('SELECT id FROM members WHERE kode = ? AND id <> ?',
                     [$values['kode'], $isNew ? 0 : int_field('id')]) !== null) {
            return 'Code already exists : ' . $values['kode'] . ' !';
        }
    }
    $columns = array_keys($values);
    if (!$isNew) {
        $set = implode(', ', array_map(fn($c) => "$c = ?", $columns));
        $q = $pdo->prepare("UPDATE members SET $set WHERE id = ?");
        $q->execute([...array_values($values), int_field('id')]);
        return $q->rowCount() === 1 ? 'Ok:' . int_field('id') : 'Member not found !';
    }
    $pin = '';
    $values['pin_hash'] = '';
    if (setting('memberpin') === '1' && setting('voucher') !== '1') {
        $pin = sprintf('%06d', random_int(0, 999999));
        $values['pin_hash'] = password_hash($pin, PASSWORD_DEFAULT);
    }
    $columns = array_keys($values);
    $pdo->prepare('INSERT INTO members (' . implode(', ', $columns) . ') VALUES ('
                  . implode(', ', array_fill(0, count($columns), '?')) . ')')
        ->execute(array_values($values));
    return 'Ok:' . $pdo->lastInsertId() . ($pin === '' ? '' : ';' . $pin);
});
answer_text($answer);
