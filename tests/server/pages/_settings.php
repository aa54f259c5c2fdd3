<?php
// Test switch (only with BRI_SERVER_FAULTS=1, like the fault page): sets the
// scope's settings and adds operators, so a test can log in with the modes
// and rights it needs.
//
// Settings, each only when posted: voucher, memberpin, membernocode,
// useacr120 ("1" or "0"), acr120code, valuepict, datetime (texts; a datetime
// is the one the list pages answer instead of the clock's), vouchervalue (a
// number), historyorder ("id", the default, or "time": a member's history
// lists the bookings by date and time, those of the same minute the newest
// first, instead of in booking order). Answers "Ok:1".
// "paymenttypes": the scope's payment types become that many ("Type 1", ...).
// "requests": answers "Ok:" + the requests served for that page (as
// "/jsphp/luntiplist.php") since the scope was made; nothing else is done.
// An operator, when "user" is posted: "pass", "nama", "level" and the menu
// rights newmember, editmember, topup, deduct, resetpin ("1" or "0", "1"
// when not posted). Answers "Ok:" + the new operator's id.

const SETTING_FLAGS = ['voucher', 'memberpin', 'membernocode', 'useacr120'];
const SETTING_TEXTS = ['acr120code', 'valuepict', 'datetime'];
const MENU_RIGHTS = ['newmember', 'editmember', 'topup', 'deduct', 'resetpin'];
const HISTORY_ORDERS = ['id', 'time'];

function posted(string $name): bool
{
    return isset($_POST[$name]) && is_string($_POST[$name]);
}

function flag_field(string $name, string $default): string
{
    $value = posted($name) ? field($name) : $default;
    if ($value !== '0' && $value !== '1') {
        answer_text("Invalid value of $name !");
    }
    return $value;
}

if (posted('requests')) {
    answer_text('Ok:' . (int)db_value('SELECT count FROM request_counts WHERE page = ?', [field('requests')]));
}
if (posted('paymenttypes')) {
    if (!preg_match('/^\d{1,7}$/', field('paymenttypes'))) {
        answer_text('Invalid value of paymenttypes !');
    }
    db_transaction(function (PDO $pdo) {
        $pdo->exec('DELETE FROM payment_types');
        $add = $pdo->prepare('INSERT INTO payment_types (id, lunastipe) VALUES (?, ?)');
        for ($id = 1; $id <= (int)field('paymenttypes'); ++$id) {
            $add->execute([$id, "Type $id"]);
        }
    });
}

$settings = [];
foreach (SETTING_FLAGS as $name) {
    if (posted($name)) {
        $settings[$name] = flag_field($name, '0');
    }
}
foreach (SETTING_TEXTS as $name) {
    if (posted($name)) {
        $settings[$name] = field($name);
    }
}
if (posted('vouchervalue')) {
    if (!is_numeric(field('vouchervalue'))) {
        answer_text('Invalid value of vouchervalue !');
    }
    $settings['vouchervalue'] = field('vouchervalue');
}
if (posted('historyorder')) {
    if (!in_array(field('historyorder'), HISTORY_ORDERS, true)) {
        answer_text('Invalid value of historyorder !');
    }
    $settings['historyorder'] = field('historyorder');
}

$operator = null;
if (posted('user')) {
    if (field('user') === '' || field('pass') === '' || !preg_match('/^\d+$/', field('level'))) {
        answer_text('An operator needs user, pass and level !');
    }
    $operator = [field('user'), password_hash(field('pass'), PASSWORD_DEFAULT),
                 field('nama') !== '' ? field('nama') : field('user'), (int)field('level')];
    foreach (MENU_RIGHTS as $right) {
        $operator[] = (int)flag_field($right, '1');
    }
}

$id = db_transaction(function (PDO $pdo) use ($settings, $operator) {
    $set = $pdo->prepare('INSERT OR REPLACE INTO settings (name, value) VALUES (?, ?)');
    foreach ($settings as $name => $value) {
        $set->execute([$name, $value]);
    }
    if ($operator === null) {
        return null;
    }
    $known = $pdo->prepare('SELECT COUNT(*) FROM operators WHERE username = ?');
    $known->execute([$operator[0]]);
    $exists = (int)$known->fetchColumn() > 0;
    $known->closeCursor();
    if ($exists) {
        return 0;
    }
    $pdo->prepare('INSERT INTO operators (username, pass_hash, nama, level, menu_newmember, menu_editmember,
                                          menu_topup, menu_deduct, menu_resetpin)
                   VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)')->execute($operator);
    return (int)$pdo->lastInsertId();
});
if ($id === 0) {
    answer_text('The operator exists already !');
}
answer_text('Ok:' . ($id ?? 1));
