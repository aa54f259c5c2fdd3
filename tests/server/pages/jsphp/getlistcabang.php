<?php
// The branch list.
require_process_code();
require_operator();

$rows = db()->query('SELECT id, nama FROM branches ORDER BY id')->fetchAll();
foreach ($rows as &$row) {
    $row['id'] = (int)$row['id'];
}
answer_json(['records' => count($rows), 'rows' => $rows]);
