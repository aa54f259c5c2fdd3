<?php
// Branch login of the balance-check station: "kodecabang".
require_once __DIR__ . '/../../lib/session_settings.php';
require_process_code();

$_POST['cabang'] = field('kodecabang');
answer_json(['message' => 'Ok'] + session_settings());
