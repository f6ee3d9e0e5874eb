-- The drives and axles of rolling shutters.
create table R_Ylika (
  ID         INTEGER primary key autoincrement,
  Etairia    INTEGER default 0,           -- rolling-shutter company
  Eidos      SMALLINT default 0,          -- 6 drive, 5 axle
  Perigrafi  VARCHAR(50) collate nocase,  -- name
  KodikosXX  VARCHAR(20) collate nocase,  -- code
  StoreXX    VARCHAR(20) collate nocase,  -- store code
  Axia       FLOAT default 0,             -- price
  NomID      INTEGER default 0,           -- currency
  EkpID      INTEGER default 0,           -- discount
  Dia1       FLOAT default 0,
  Dia2       FLOAT default 0,
  Dia3       FLOAT default 0,
  Dia4       DOUBLE default 0,            -- of a drive, the ID of its axle; of an axle, a number
  seires     VARCHAR(20) collate nocase,  -- SeriesMask
  ΕΧΑΡΤΙΜΑΤΑ TEXT collate nocase          -- extra accessories; the name is in Greek letters
);
create index R_Ylika_by_company on R_Ylika (Etairia, Eidos);
