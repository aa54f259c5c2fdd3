<?php
// One page of the payment-type list: "page", "limit", "sidx", "sord", then
// filter fields named like the columns (a part of the name, or the exact
// id or hide value).
require_once __DIR__ . '/../../lib/payment_types.php';
require_process_code();
require_operator();

const SORTABLE = ['id', 'hide', 'lunastipe', 'inputoleh', 'inputdatetime', 'inputip',
                  'ubaholeh', 'ubahdatetime', 'ubahip'];
$limit = max(1, min(1000, int_field('limit') ?: 20));
$sort = in_array(strtolower(field('sidx')), SORTABLE, true) ? strtolower(field('sidx')) : 'id';
$order = strtoupper(field('sord')) === 'DESC' ? 'DESC' : 'ASC';

$where = [];
$args = [];
foreach (['id', 'hide'] as $name) {
    if (field($name) !== '') {
        $where[] = "t.$name = ?";
        $args[] = int_field($name);
    }
}
foreach (['lunastipe', 'inputip', 'ubahip'] as $name) {
    if (field($name) !== '') {
        $where[] = "t.$name LIKE ? ESCAPE '\\'";
        $args[] = '%' . addcslashes(field($name), '%_\\') . '%';
    }
}
$filter = $where ? 'WHERE ' . implode(' AND ', $where) : '';

$records = (int)db_value("SELECT COUNT(*) FROM payment_types t $filter", $args);
$total = max(1, (int)ceil($records / $limit));
$page = max(1, min($total, int_field('page') ?: 1));

$q = db()->prepare("SELECT t.*, COALESCE(i.nama, '') AS inputolehtext, COALESCE(u.nama, '') AS ubaholehtext
                    FROM payment_types t
                    LEFT JOIN operators i ON i.id = t.inputoleh LEFT JOIN operators u ON u.id = t.ubaholeh
                    $filter ORDER BY t.$sort $order, t.id LIMIT ? OFFSET ?");
$q->execute([...$args, $limit, ($page - 1) * $limit]);
answer_json([
    'total' => $total, 'page' => $page, 'records' => $records,
    'datetime' => setting('datetime') !== '' ? setting('datetime') : date('Y-m-d H:i:s'),
    'rows' => array_map('payment_type_json', $q->fetchAll()),
]);
