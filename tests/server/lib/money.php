<?php
// Amounts as exact integers of ten-thousandths (the client's 4 decimals).

const MONEY_SCALE = 10000;

// "150000", "12.5", "-3.25" → units; null for anything else.
function parse_amount(string $text): ?int
{
    if (!preg_match('/^(-?)(\d{1,12})(?:\.(\d{1,4}))?$/', trim($text), $m)) {
        return null;
    }
    $units = (int)$m[2] * MONEY_SCALE + (int)str_pad($m[3] ?? '', 4, '0');
    return $m[1] === '-' ? -$units : $units;
}

// Units → plain decimal text without trailing zeros ("150000", "12.5").
function format_amount(int $units): string
{
    $sign = $units < 0 ? '-' : '';
    $units = abs($units);
    $fraction = rtrim(sprintf('%04d', $units % MONEY_SCALE), '0');
    return $sign . intdiv($units, MONEY_SCALE) . ($fraction === '' ? '' : '.' . $fraction);
}

// The same value as a JSON number.
function amount_number(int $units)
{
    return $units % MONEY_SCALE === 0 ? intdiv($units, MONEY_SCALE) : $units / MONEY_SCALE;
}
