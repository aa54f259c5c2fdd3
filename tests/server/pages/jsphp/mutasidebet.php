<?php
// Top-up: credits the member's balance.
require_once __DIR__ . '/../../lib/booking.php';
book(true);
