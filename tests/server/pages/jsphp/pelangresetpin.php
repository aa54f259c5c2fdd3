<?php
// Resets a member's PIN: "id". The member then sets a new one without the old.
require_once __DIR__ . '/../../lib/members.php';
require_process_code();
require_operator('menu_resetpin');

$q = db()->prepare("UPDATE members SET pin_hash = '' WHERE id = ?");
$q->execute([int_field('id')]);
answer_text($q->rowCount() === 1 ? 'Ok:1' : 'Member not found !');
