<?php
// The support site's chat page: every visit's query is recorded in the
// scope's database and answered with a small page. "recorded" answers the
// queries recorded so far, one a line, without recording itself.

db()->exec('CREATE TABLE IF NOT EXISTS chat_visits (id INTEGER PRIMARY KEY, query TEXT NOT NULL)');
if (isset($_GET['recorded'])) {
    $rows = db()->query('SELECT query FROM chat_visits ORDER BY id')->fetchAll(PDO::FETCH_COLUMN);
    answer_text(implode("\n", $rows));
}
$q = db()->prepare('INSERT INTO chat_visits (query) VALUES (?)');
$q->execute([$_SERVER['QUERY_STRING'] ?? '']);
answer_text('<html><head><title>Online Chat</title></head><body><p>Chat</p></body></html>');
