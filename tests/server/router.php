<?php
// Router of `php -S`: maps a request path to its page, within an optional
// test scope, and plays the fault a test switched on for that page.
//
//   /[scope/]_getcode.php, /[scope/]jsphp/NAME.php, /[scope/]database/NAME.php
//   /[scope/]chat.php: the support site's chat page
//   /[scope/]_fault.php, /[scope/]_settings.php: the tests' switches, served
//   only with BRI_SERVER_FAULTS=1
//
// A scope (the server address's path prefix) gives a test its own database and
// its own fault switches, so tests running at once do not meet.

require_once __DIR__ . '/lib/frame.php';

// The front (front.py) closes the client's connection, without passing the
// answer on, when the answer's head carries this header: the worker lives on.
const CLOSE_CONNECTION = 'X-Bri-Close-Connection: 1';

$path = parse_url($_SERVER['REQUEST_URI'], PHP_URL_PATH) ?? '';
$pattern = '#^(?:/([A-Za-z0-9_-]{1,64}))?(/_getcode\.php|/_fault\.php|/_settings\.php|/jsphp/[a-z0-9]+\.php|/database/[a-z]+\.php|/chat\.php)$#';
$test_switches = ['/_fault.php', '/_settings.php'];
$page = preg_match($pattern, $path, $m) ? $m[2] : '';
$file = __DIR__ . '/pages' . $page;
if ($page === '' || !is_file($file) || (in_array($page, $test_switches, true) && getenv('BRI_SERVER_FAULTS') !== '1')) {
    http_response_code(404);
    echo "<html><head><title>404 Not Found</title></head><body><h1>Not Found</h1>"
        . "<p>The requested URL was not found on this server.</p></body></html>";
    return true;
}
$GLOBALS['bri_scope'] = $m[1] !== '' ? $m[1] : 'main';

if (!in_array($page, $test_switches, true)) {
    if (getenv('BRI_SERVER_FAULTS') === '1') {
        db()->prepare('INSERT INTO request_counts (page, count) VALUES (?, 1)
                       ON CONFLICT(page) DO UPDATE SET count = count + 1')->execute([$page]);
    }
    play_fault($page);
}
require $file;
return true;

function play_fault(string $page): void
{
    $fault = db_row('SELECT kind, arg FROM faults WHERE page = ?', [$page]);
    if (!$fault) {
        return;
    }
    switch ($fault['kind']) {
        case 'slow':    // answers normally, but late
            sleep((int)$fault['arg']);
            return;
        case 'text':    // a plain text instead of the page's answer
            answer_text($fault['arg']);
        case 'phperror': // the page dies with PHP's own error text
            ini_set('display_errors', '1');
            bri_undefined_function();
        case 'drop':    // the connection closes without any answer, before the page does anything
            header(CLOSE_CONNECTION);
            exit;
        case 'trickle': // a status line at once, then one byte every 0.2 s for "arg" seconds
            header('Content-Type: text/plain');
            while (ob_get_level()) { // each byte leaves as it is written
                ob_end_flush();
            }
            $end = microtime(true) + (float)$fault['arg'];
            while (microtime(true) < $end && !connection_aborted()) {
                echo '.';
                flush();
                usleep(200000);
            }
            exit;
        case 'big':     // an answer of "arg" bytes
            answer_text(str_repeat('x', (int)$fault['arg']));
        case 'lost':    // the page does its work, then the connection closes before its answer
            ob_start();     // holds the head, and the mark in it, until the page ends
            header(CLOSE_CONNECTION);
            return;
        case 'late':    // the page does its work, then its answer waits "arg" seconds (the worker lives on)
            ob_start();
            register_shutdown_function(fn() => sleep((int)$fault['arg']));
            return;
        case 'replaced': // the page does its work; its answer is replaced: "arg" is "STATUS TEXT", and
                         // "{answer}" in TEXT stands for the page's own answer (a gateway's page, blanks,
                         // a notice before it)
            ob_start();
            register_shutdown_function(function () use ($fault) {
                $answer = ob_get_clean();
                [$status, $text] = explode(' ', $fault['arg'], 2) + ['', ''];
                http_response_code((int)$status);
                echo str_replace('{answer}', $answer, $text);
            });
            return;
        case 'redirect': // "arg" is "STATUS LOCATION": a redirect there in place of the page
            [$status, $location] = explode(' ', $fault['arg'], 2) + ['', ''];
            http_response_code((int)$status);
            header('Location: ' . $location);
            answer_text('Moved');
        case 'short':   // the page does its work; its answer goes out with its whole length but only
                        // its first "arg" bytes (half when empty), and the connection closes
        case 'unended': // the same, as one chunk of a chunked answer that never sends its last chunk
            ob_start();
            register_shutdown_function(function () use ($fault) {
                $body = ob_get_clean();
                $sent = substr($body, 0, $fault['arg'] === '' ? intdiv(strlen($body), 2) : (int)$fault['arg']);
                if ($fault['kind'] === 'short') {
                    header('Content-Length: ' . strlen($body));
                    echo $sent;
                } else {
                    header('Transfer-Encoding: chunked');
                    printf("%x\r\n%s\r\n", strlen($sent), $sent);
                }
            });
            return;
    }
}
