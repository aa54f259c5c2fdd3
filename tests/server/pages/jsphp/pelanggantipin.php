<?php
// Changes a member's PIN: "id", "PIN" (current, empty when none), "PIN_BARU".
require_once __DIR__ . '/../../lib/members.php';
require_process_code();

$member = member_or_refuse(int_field('id'));
if ($member['pin_hash'] !== '' && !password_verify(field('PIN'), $member['pin_hash'])) {
    answer_text('Invalid current PIN !');
}
if (!valid_pin(field('PIN_BARU'))) {
    answer_text('The new PIN must be 6 digits !');
}
db()->prepare('UPDATE members SET pin_hash = ? WHERE id = ?')
    ->execute([password_hash(field('PIN_BARU'), PASSWORD_DEFAULT), $member['id']]);
answer_text('Ok:1');
