-- The part of the drawing program's database that this program reads: its designs. Kind 10 is a
-- special construction, the only kind listed here.
create table Kufomata (
  ID        INTEGER primary key autoincrement,
  Katigoria SMALLINT default 0,
  Perigrafi VARCHAR(50) collate nocase
);
