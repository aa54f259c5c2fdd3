-- The test server's database. Amounts are integers in ten-thousandths so that
-- no balance is ever rounded.
CREATE TABLE IF NOT EXISTS settings (name TEXT PRIMARY KEY, value TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS process_codes (
  code TEXT PRIMARY KEY, issued INTEGER NOT NULL, used INTEGER NOT NULL DEFAULT 0);
CREATE TABLE IF NOT EXISTS operators (
  id INTEGER PRIMARY KEY, username TEXT NOT NULL UNIQUE, pass_hash TEXT NOT NULL,
  nama TEXT NOT NULL, level INTEGER NOT NULL,
  menu_newmember INTEGER NOT NULL DEFAULT 1, menu_editmember INTEGER NOT NULL DEFAULT 1,
  menu_topup INTEGER NOT NULL DEFAULT 1, menu_deduct INTEGER NOT NULL DEFAULT 1,
  menu_resetpin INTEGER NOT NULL DEFAULT 1);
CREATE TABLE IF NOT EXISTS branches (id INTEGER PRIMARY KEY, nama TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS members (
  id INTEGER PRIMARY KEY, kode TEXT NOT NULL DEFAULT '', nama TEXT NOT NULL,
  alamat TEXT NOT NULL DEFAULT '', telepon TEXT NOT NULL DEFAULT '',
  noktp TEXT NOT NULL DEFAULT '', tgllahir TEXT NOT NULL DEFAULT '',
  jeniskel INTEGER NOT NULL DEFAULT 0, email TEXT NOT NULL DEFAULT '',
  catatan TEXT NOT NULL DEFAULT '', nonaktif TEXT NOT NULL DEFAULT '',
  serial TEXT NOT NULL DEFAULT '', pin_hash TEXT NOT NULL DEFAULT '',
  balance INTEGER NOT NULL DEFAULT 0);
CREATE UNIQUE INDEX IF NOT EXISTS members_kode ON members(kode) WHERE kode <> '';
CREATE TABLE IF NOT EXISTS payment_types (
  id INTEGER PRIMARY KEY, lunastipe TEXT NOT NULL, hide INTEGER NOT NULL DEFAULT 0,
  inputoleh INTEGER NOT NULL DEFAULT 0, inputdatetime TEXT NOT NULL DEFAULT '',
  inputip TEXT NOT NULL DEFAULT '', ubaholeh INTEGER NOT NULL DEFAULT 0,
  ubahdatetime TEXT NOT NULL DEFAULT '', ubahip TEXT NOT NULL DEFAULT '');
CREATE TABLE IF NOT EXISTS mutations (
  id INTEGER PRIMARY KEY, member_id INTEGER NOT NULL REFERENCES members(id),
  tanggal TEXT NOT NULL, pukul TEXT NOT NULL, catatan TEXT NOT NULL,
  debet INTEGER NOT NULL, kredit INTEGER NOT NULL, saldo INTEGER NOT NULL,
  cabang_id INTEGER NOT NULL, luntip_id INTEGER NOT NULL, userid INTEGER NOT NULL,
  inputip TEXT NOT NULL, inputcomputer TEXT NOT NULL);
-- Test switch: a fault the router plays for one page instead of the page.
CREATE TABLE IF NOT EXISTS faults (page TEXT PRIMARY KEY, kind TEXT NOT NULL, arg TEXT NOT NULL DEFAULT '');
-- Test switch: requests served per page, counted while the test switches are on.
CREATE TABLE IF NOT EXISTS request_counts (page TEXT PRIMARY KEY, count INTEGER NOT NULL);
