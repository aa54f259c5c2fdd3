<?php
// Operator login: "user", "pass".
require_once __DIR__ . '/../../lib/session_settings.php';
require_process_code();

$operator = db_row('SELECT * FROM operators WHERE username = ?', [field('user')]);
if (!$operator || !password_verify(field('pass'), $operator['pass_hash'])) {
    answer_json(['userid' => 0, 'message' => 'Invalid user name or password !']);
}
answer_json([
    'userid' => (int)$operator['id'],
    'level' => (int)$operator['level'],
    'user' => $operator['nama'],
    'Menu_NewMember' => (bool)$operator['menu_newmember'],
    'Menu_EditMember' => (bool)$operator['menu_editmember'],
    'Menu_TopUp' => (bool)$operator['menu_topup'],
    'Menu_Deduct' => (bool)$operator['menu_deduct'],
    'Menu_ResetPIN' => (bool)$operator['menu_resetpin'],
    'message' => 'Ok',
] + session_settings());
