<?php
// The branch and mode settings that both login answers carry.

function session_settings(): array
{
    $branch = branch_name(int_field('cabang'));
    return [
        'perusahaan' => setting('company'),
        'acr120code' => setting('acr120code'),
        'voucher' => setting('voucher') === '1',
        'vouchervalue' => (float)setting('vouchervalue'),
        'membernocode' => setting('membernocode') === '1',
        'useacr120' => setting('useacr120') === '1',
        'valuepict' => setting('valuepict'),
        'namacabang' => $branch ?? '',
        'memberpin' => setting('memberpin') === '1',
        'datetime' => date('YmdHis'),
        'kodecabangvalid' => $branch !== null,
    ];
}
