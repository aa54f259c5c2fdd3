<?php
// Members as the pages read and answer them.

require_once __DIR__ . '/frame.php';

function member_by_id(int $id): ?array
{
    return db_row('SELECT * FROM members WHERE id = ?', [$id]);
}

function member_or_refuse(int $id): array
{
    return member_by_id($id) ?? answer_text('Member not found !');
}

function member_json(array $m): array
{
    return [
        'id' => (int)$m['id'], 'kode' => $m['kode'], 'nama' => $m['nama'],
        'alamat' => $m['alamat'], 'telepon' => $m['telepon'], 'noktp' => $m['noktp'],
        'jeniskel' => (int)$m['jeniskel'], 'tgllahir' => $m['tgllahir'],
        'email' => $m['email'], 'catatan' => $m['catatan'], 'nonaktif' => $m['nonaktif'],
        'EmptyPIN' => $m['pin_hash'] === '',
    ];
}

// "validasi" wraps the card serial in random letter codes: "HH HH " + the
// serial's first six digits + "HH HH HH " + its last two. Answers the serial,
// or null when the text has another form.
function serial_from_validasi(string $validasi): ?string
{
    if (!preg_match('/^(?:[0-9A-Fa-f]{2} ){2}([0-9A-Fa-f]{6})(?:[0-9A-Fa-f]{2} ){3}([0-9A-Fa-f]{2})$/', $validasi, $m)) {
        return null;
    }
    return strtoupper($m[1] . $m[2]);
}

// A request made with a card must come from the card the member holds.
function require_card_matches(array $member): void
{
    $validasi = field('validasi');
    if ($validasi === '') {
        return;
    }
    $serial = serial_from_validasi($validasi);
    if ($serial === null || $serial !== strtoupper($member['serial'])) {
        answer_text('Invalid card !');
    }
}

function require_active(array $member): void
{
    if ($member['nonaktif'] !== '' && $member['nonaktif'] <= date('Y-m-d')) {
        answer_text('Member is inactive !');
    }
}

// Dates arrive as YYYYMMDD (or empty) and are kept as YYYY-MM-DD.
function date_field(string $name): string
{
    $text = field($name);
    if ($text === '') {
        return '';
    }
    if (!preg_match('/^(\d{4})(\d{2})(\d{2})$/', $text, $m) || !checkdate((int)$m[2], (int)$m[3], (int)$m[1])) {
        answer_text('Invalid date in field ' . $name . ' !');
    }
    return "$m[1]-$m[2]-$m[3]";
}

function valid_pin(string $pin): bool
{
    return preg_match('/^\d{6}$/', $pin) === 1;
}
