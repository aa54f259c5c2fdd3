<?php
// Member search: "id", "kode", "nama", "alamat", "noktp", "email", "validasi".
// A member id looks up one member (and its card); otherwise every typed field
// must match (the code exactly, the others as parts).
require_once __DIR__ . '/../../lib/members.php';
require_process_code();

$id = int_field('id');
if ($id > 0) {
    $member = member_by_id($id);
    if ($member) {
        require_card_matches($member);
    }
    $rows = $member ? [$member] : [];
} else {
    $where = [];
    $args = [];
    if (trim(field('kode')) !== '') {
        $where[] = 'kode = ?';
        $args[] = trim(field('kode'));
    }
    foreach (['nama', 'alamat', 'noktp', 'email'] as $name) {
        if (trim(field($name)) !== '') {
            $where[] = "$name LIKE ? ESCAPE '\\'";
            $args[] = '%' . addcslashes(trim(field($name)), '%_\\') . '%';
        }
    }
    if (!$where) {
        answer_text('Empty search !');
    }
    $q = db()->prepare('SELECT * FROM members WHERE ' . implode(' AND ', $where) . ' ORDER BY kode, id LIMIT 500');
    $q->execute($args);
    $rows = $q->fetchAll();
}
answer_json(['records' => count($rows), 'rows' => array_map('member_json', $rows)]);
