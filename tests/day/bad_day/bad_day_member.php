<?php
// bad_day_member.php DATABASE CODE NAME: a new member of a test scope, as the
// member form would have saved it; prints the member's id.
$pdo = new PDO('sqlite:' . $argv[1], null, null, [PDO::ATTR_ERRMODE => PDO::ERRMODE_EXCEPTION]);
$pdo->exec('PRAGMA busy_timeout = 10000');
$pdo->prepare('INSERT INTO members (kode, nama) VALUES (?, ?)')
    ->execute([$argv[2], $argv[3]]);
echo $pdo->lastInsertId(), "\n";
