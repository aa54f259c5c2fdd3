<?php
// Date and time as YYYYMMDDhhmmss.
require_process_code();
answer_text(date('YmdHis'));
