<?php
// The database of one test scope, made and seeded on first use.

const BRI_SERVER_ROOT = __DIR__ . '/..';

function db(): PDO
{
    static $pdo = null;
    if ($pdo !== null) {
        return $pdo;
    }
    $dir = getenv('BRI_SERVER_DATA') ?: sys_get_temp_dir();
    $pdo = new PDO('sqlite:' . $dir . '/' . bri_scope() . '.sqlite', null, null, [
        PDO::ATTR_ERRMODE => PDO::ERRMODE_EXCEPTION,
        PDO::ATTR_DEFAULT_FETCH_MODE => PDO::FETCH_ASSOC,
    ]);
    $pdo->exec('PRAGMA busy_timeout = 10000');
    $pdo->exec('PRAGMA foreign_keys = ON');
    if (!db_is_seeded($pdo)) {
        $pdo->exec('PRAGMA journal_mode = WAL');
        db_prepare_schema($pdo);
    }
    return $pdo;
}

function db_is_seeded(PDO $pdo): bool
{
    try {
        $count = $pdo->query('SELECT COUNT(*) FROM settings');
        $seeded = (int)$count->fetchColumn() > 0;
        $count->closeCursor();
        return $seeded;
    } catch (PDOException $e) {
        return false;  // no tables yet
    }
}

// Creates the tables that are missing and, in an empty database, the demo
// data. Existing data is never dropped.
function db_prepare_schema(PDO $pdo): void
{
    $pdo->exec('BEGIN IMMEDIATE');
    try {
        $pdo->exec(file_get_contents(BRI_SERVER_ROOT . '/schema.sql'));
        $count = $pdo->query('SELECT COUNT(*) FROM settings');
        $empty = (int)$count->fetchColumn() === 0;
        $count->closeCursor();
        if ($empty) {
            db_seed($pdo);
        }
        $pdo->exec('COMMIT');
    } catch (Throwable $e) {
        $pdo->exec('ROLLBACK');
        throw $e;
    }
}

function db_seed(PDO $pdo): void
{
    $seed = parse_ini_file(BRI_SERVER_ROOT . '/demo.ini');
    $settings = $pdo->prepare('INSERT INTO settings (name, value) VALUES (?, ?)');
    foreach (['company', 'webcode', 'valuepict', 'memberpin', 'voucher', 'vouchervalue',
              'membernocode', 'useacr120', 'acr120code'] as $name) {
        $settings->execute([$name, (string)$seed[$name]]);
    }
    $pdo->prepare('INSERT INTO operators (username, pass_hash, nama, level) VALUES (?, ?, ?, ?)')
        ->execute([$seed['operator_user'], password_hash($seed['operator_password'], PASSWORD_DEFAULT),
                   $seed['operator_name'], (int)$seed['operator_level']]);
    $branch = $pdo->prepare('INSERT INTO branches (nama) VALUES (?)');
    foreach ($seed['branch'] as $name) {
        $branch->execute([$name]);
    }
    $type = $pdo->prepare('INSERT INTO payment_types (lunastipe, inputoleh, inputdatetime, inputip)
                           VALUES (?, 1, ?, ?)');
    foreach ($seed['payment_type'] as $name) {
        $type->execute([$name, date('Y-m-d H:i:s'), '127.0.0.1']);
    }
}

// One row, or null. The cursor is closed at once: an open read would keep a
// snapshot that makes a later write transaction of this request fail.
function db_row(string $sql, array $args = []): ?array
{
    $q = db()->prepare($sql);
    $q->execute($args);
    $row = $q->fetch();
    $q->closeCursor();
    return $row ?: null;
}

// The first column of the first row, or null.
function db_value(string $sql, array $args = [])
{
    $row = db_row($sql, $args);
    return $row === null ? null : reset($row);
}

function setting(string $name): string
{
    return (string)db_value('SELECT value FROM settings WHERE name = ?', [$name]);
}

// Runs $work inside one write transaction; the balance rules rely on it.
function db_transaction(callable $work)
{
    $pdo = db();
    $pdo->exec('BEGIN IMMEDIATE');
    try {
        $result = $work($pdo);
        $pdo->exec('COMMIT');
        return $result;
    } catch (Throwable $e) {
        $pdo->exec('ROLLBACK');
        throw $e;
    }
}
