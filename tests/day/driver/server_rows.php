<?php
// server_rows.php DATABASE SQL [PARAMETER...]: the rows of a read-only query
// of a test scope's database, one per line, fields separated by tabs.
$pdo = new PDO('sqlite:' . $argv[1], null, null, [PDO::ATTR_ERRMODE => PDO::ERRMODE_EXCEPTION]);
$pdo->exec('PRAGMA busy_timeout = 10000');
$query = $pdo->prepare($argv[2]);
$query->execute(array_slice($argv, 3));
foreach ($query->fetchAll(PDO::FETCH_NUM) as $row) {
    echo implode("\t", array_map(fn($v) => $v === null ? '' : (string)$v, $row)), "\n";
}
