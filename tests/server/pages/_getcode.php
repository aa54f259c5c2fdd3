<?php
// The process-code exchange: a fresh single-use code, XOR-ed with the web code.

answer_text('Kode:' . encode_process_code(new_process_code(), setting('webcode')));
