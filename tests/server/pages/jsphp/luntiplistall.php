<?php
// The payment types a top-up or deduct may use (hidden ones left out).
require_process_code();

$rows = db()->query('SELECT id, lunastipe FROM payment_types WHERE hide = 0 ORDER BY id')->fetchAll();
foreach ($rows as &$row) {
    $row['id'] = (int)$row['id'];
}
answer_json(['records' => count($rows), 'rows' => $rows]);
