<?php
// Makes the database (tables that are missing, demo data when empty).
require_process_code();
db_prepare_schema(db());
answer_text('Ok:1');
