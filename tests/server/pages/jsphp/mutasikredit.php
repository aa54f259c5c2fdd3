<?php
// Deduct: debits the member's balance; never below zero.
require_once __DIR__ . '/../../lib/booking.php';
book(false);
