<?php
// One payment type: "id".
require_once __DIR__ . '/../../lib/payment_types.php';
require_process_code();

$type = payment_type_by_id(int_field('id'));
$type ? answer_json($type) : answer_text('Data not found !');
