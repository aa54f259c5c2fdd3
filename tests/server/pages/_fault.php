<?php
// Test switch (only with BRI_SERVER_FAULTS=1): "page" gets the fault "kind"
// (slow, text, phperror, drop, lost, late, trickle, big, replaced, redirect,
// short, unended) with "arg"; an empty kind switches it off.

$page = field('page');
if (field('kind') === '') {
    db()->prepare('DELETE FROM faults WHERE page = ?')->execute([$page]);
} else {
    db()->prepare('INSERT OR REPLACE INTO faults (page, kind, arg) VALUES (?, ?, ?)')
        ->execute([$page, field('kind'), field('arg')]);
}
answer_text('Ok:1');
