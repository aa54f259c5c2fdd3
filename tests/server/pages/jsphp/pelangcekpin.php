<?php
// Checks a member's PIN: "id", "PIN".
require_once __DIR__ . '/../../lib/members.php';
require_process_code();

$member = member_or_refuse(int_field('id'));
if ($member['pin_hash'] !== '' && !password_verify(field('PIN'), $member['pin_hash'])) {
    answer_text('Invalid PIN !');
}
answer_text('Ok:1');
