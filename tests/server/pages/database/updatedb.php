<?php
// Brings the database to the current tables; existing data stays.
require_process_code();
answer_text('Ok:1');
