<?php
// Payment types as the pages answer them.

require_once __DIR__ . '/frame.php';

function payment_type_by_id(int $id): ?array
{
    $row = db_row('SELECT t.*, COALESCE(i.nama, \'\') AS inputolehtext, COALESCE(u.nama, \'\') AS ubaholehtext
                        FROM payment_types t
                        LEFT JOIN operators i ON i.id = t.inputoleh LEFT JOIN operators u ON u.id = t.ubaholeh
                        WHERE t.id = ?', [$id]);
    return $row ? payment_type_json($row) : null;
}

function payment_type_json(array $t): array
{
    return [
        'id' => (int)$t['id'], 'hide' => (bool)$t['hide'], 'lunastipe' => $t['lunastipe'],
        'inputoleh' => (int)$t['inputoleh'], 'inputolehtext' => $t['inputolehtext'],
        'inputdatetime' => $t['inputdatetime'], 'inputip' => $t['inputip'],
        'ubaholeh' => (int)$t['ubaholeh'], 'ubaholehtext' => $t['ubaholehtext'],
        'ubahdatetime' => $t['ubahdatetime'], 'ubahip' => $t['ubahip'],
    ];
}
