<?php
// A card was written off: "serial". Answers "Ok:" + the number of members
// that held it.
require_once __DIR__ . '/../../lib/members.php';
require_process_code();
require_operator();

$serial = strtoupper(field('serial'));
if ($serial === '') {
    answer_text('Invalid card serial !');
}
$q = db()->prepare("UPDATE members SET serial = '' WHERE serial = ?");
$q->execute([$serial]);
answer_text('Ok:' . $q->rowCount());
