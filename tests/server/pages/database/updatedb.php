<?php
// Brings the database to the current tables; existing data stays.
require_process_code();
db_prepare_schema(db());
answer_text('Ok:1');
