<?php
// The request frame every page shares: the test scope, the single-use
// process code, the common fields and the two answer forms.

require_once __DIR__ . '/db.php';

const PROCESS_CODE_LENGTH = 8;
const PROCESS_CODE_LIFETIME = 300; // seconds

function bri_scope(): string
{
    return $GLOBALS['bri_scope'] ?? 'main';
}

function field(string $name): string
{
    return isset($_POST[$name]) && is_string($_POST[$name]) ? $_POST[$name] : '';
}

function int_field(string $name): int
{
    return (int)field($name);
}

// Texts travel as single-byte (code page 1252) strings; json_encode wants
// UTF-8, so bytes are widened one to one and narrowed again afterwards.
function answer_json(array $value): void
{
    array_walk_recursive($value, function (&$item) {
        if (is_string($item)) {
            $item = iconv('ISO-8859-1', 'UTF-8', $item);
        }
    });
    $text = json_encode($value, JSON_UNESCAPED_UNICODE | JSON_UNESCAPED_SLASHES | JSON_PRESERVE_ZERO_FRACTION);
    echo iconv('UTF-8', 'ISO-8859-1', $text);
    exit;
}

function answer_text(string $text): void
{
    echo $text;
    exit;
}

function new_process_code(): string
{
    $alphabet = 'ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789';
    $code = '';
    for ($i = 0; $i < PROCESS_CODE_LENGTH; $i++) {
        $code .= $alphabet[random_int(0, strlen($alphabet) - 1)];
    }
    db()->prepare('INSERT INTO process_codes (code, issued) VALUES (?, ?)')->execute([$code, time()]);
    return $code;
}

// Each character XOR-ed with the web code, written as three decimal digits.
function encode_process_code(string $code, string $webcode): string
{
    $coded = '';
    for ($i = 0; $i < strlen($code); $i++) {
        $coded .= sprintf('%03d', ord($code[$i]) ^ ord($webcode[$i]));
    }
    return $coded;
}

// Every page but the code exchange needs a fresh code, used at most once.
function require_process_code(): void
{
    $use = db()->prepare('UPDATE process_codes SET used = 1 WHERE code = ? AND used = 0 AND issued >= ?');
    $use->execute([field('processcode'), time() - PROCESS_CODE_LIFETIME]);
    if ($use->rowCount() !== 1) {
        answer_text('Invalid process code !');
    }
}

// Pages that change data need a known operator; $right names a menu right.
function require_operator(?string $right = null): array
{
    $operator = db_row('SELECT * FROM operators WHERE id = ?', [int_field('userid')]);
    if (!$operator) {
        answer_text('Unknown user !');
    }
    if ($right !== null && !$operator[$right]) {
        answer_text('Access denied !');
    }
    return $operator;
}

function client_ip(): string
{
    return $_SERVER['REMOTE_ADDR'] ?? '';
}

function branch_name(int $id): ?string
{
    return db_value('SELECT nama FROM branches WHERE id = ?', [$id]);
}
