-- The resource database. The program reads both kinds of table by position.

-- The text of language n (1 Greek, 2 English) is at position n + 1.
create table glossa (
  ID        INTEGER primary key,
  greeklish VARCHAR(255) collate nocase,  -- the key
  greek     TEXT collate nocase,
  english   TEXT collate nocase
);
-- Keys hold no Greek letters, so this index is in order for the stock shell too.
create index glossa_by_key on glossa (greeklish);

-- Parameters, one table for each type. The value is at position 1.
create table pm_boolean    (ID INTEGER primary key, Timi BOOLEAN default 0);
create table pm_integer    (ID INTEGER primary key, Timi INTEGER default 0);
create table pm_single     (ID INTEGER primary key, Timi FLOAT default 0);
create table pm_keimeno20  (ID INTEGER primary key, Timi VARCHAR(20) collate nocase);
create table pm_keimeno250 (ID INTEGER primary key, Timi VARCHAR(250) collate nocase);
create table pm_ypomnima   (ID INTEGER primary key, Timi TEXT collate nocase);
