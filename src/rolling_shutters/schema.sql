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

-- The boxes of rolling shutters. A new box has no series mask, which reads as every series.
create table R_Koutia (
  ID             INTEGER primary key autoincrement,
  Perigrafi      VARCHAR(50) collate nocase,  -- description
  Etairia        INTEGER default 0,           -- rolling-shutter company
  Epika          BOOLEAN default 0,           -- seated on the window frame, else external
  PVC_ALU        BOOLEAN default 0,           -- PVC, else aluminium
  Ypsos          FLOAT default 0,             -- height
  Vathos         FLOAT default 0,             -- Ur value
  MaxYpsos       FLOAT default 0,             -- maximum height
  AfairesiEdia1  SMALLINT default 0,          -- deductions, always 0
  AfairesiEdia2  SMALLINT default 0,
  PPanoID        INTEGER default 0,           -- box profiles: top, bottom, front, back
  PKatoID        INTEGER default 0,
  PArisID        INTEGER default 0,
  PDexiID        INTEGER default 0,
  PPlaiID        INTEGER default 0,           -- side plates
  PromID         INTEGER default 0,
  PSyndesiID     INTEGER default 0,           -- connection profile
  seires         VARCHAR(20) collate nocase,  -- SeriesMask
  ExKoutiKinisis TEXT collate nocase          -- extra accessories
);
create index R_Koutia_by_company on R_Koutia (Etairia);
