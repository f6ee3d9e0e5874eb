-- The macros of a machining centre, one row for each operation on a frame.
create table PROM_KOU (
  ID      INTEGER primary key autoincrement,
  Etairia VARCHAR(50) collate nocase,   -- the macro's name
  DataEt  VARCHAR(100) collate nocase   -- the operation's data; the first five digits are dimension 1
);
insert into PROM_KOU (ID) values (1), (2), (3), (4), (5), (6);
