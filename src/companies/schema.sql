-- The companies of the profile catalogue. The rows are slots: none is ever added or deleted.
create table ETAIRIES_PROFIL (
  ID          INTEGER primary key autoincrement,
  onoma       VARCHAR(50) collate nocase,   -- name; empty in a free slot
  stoixeia    TEXT collate nocase,          -- details and notes
  Arithmisi   SMALLINT default 0,           -- numbering
  PVC         BOOLEAN default 0,
  ALU         BOOLEAN default 0,
  ALLO        BOOLEAN default 0,            -- wood
  Enable      BOOLEAN default 0,
  OmadesColor VARCHAR(255) collate nocase,  -- the names of the ten colour groups
  Sxolia      VARCHAR(255) collate nocase,  -- belongs to the lock catalogue
  -- One SeriesRecord for each series number.
  Seira1  VARCHAR(100) collate nocase, Seira2  VARCHAR(100) collate nocase,
  Seira3  VARCHAR(100) collate nocase, Seira4  VARCHAR(100) collate nocase,
  Seira5  VARCHAR(100) collate nocase, Seira6  VARCHAR(100) collate nocase,
  Seira7  VARCHAR(100) collate nocase, Seira8  VARCHAR(100) collate nocase,
  Seira9  VARCHAR(100) collate nocase, Seira10 VARCHAR(100) collate nocase,
  Seira11 VARCHAR(100) collate nocase, Seira12 VARCHAR(100) collate nocase,
  Seira13 VARCHAR(100) collate nocase, Seira14 VARCHAR(100) collate nocase,
  Seira15 VARCHAR(100) collate nocase, Seira16 VARCHAR(100) collate nocase,
  Seira17 VARCHAR(100) collate nocase, Seira18 VARCHAR(100) collate nocase,
  Seira19 VARCHAR(100) collate nocase, Seira20 VARCHAR(100) collate nocase,
  Seira21 VARCHAR(100) collate nocase, Seira22 VARCHAR(100) collate nocase,
  Seira23 VARCHAR(100) collate nocase, Seira24 VARCHAR(100) collate nocase,
  Seira25 VARCHAR(100) collate nocase, Seira26 VARCHAR(100) collate nocase,
  Seira27 VARCHAR(100) collate nocase, Seira28 VARCHAR(100) collate nocase,
  Seira29 VARCHAR(100) collate nocase, Seira30 VARCHAR(100) collate nocase,
  Seira31 VARCHAR(100) collate nocase, Seira32 VARCHAR(100) collate nocase,
  Seira33 VARCHAR(100) collate nocase, Seira34 VARCHAR(100) collate nocase,
  Seira35 VARCHAR(100) collate nocase, Seira36 VARCHAR(100) collate nocase,
  Seira37 VARCHAR(100) collate nocase, Seira38 VARCHAR(100) collate nocase,
  Seira39 VARCHAR(100) collate nocase, Seira40 VARCHAR(100) collate nocase
);

-- The same for rolling shutters and for mosquito nets, with 20 series.
create table ETAIRIES_ROLLA (
  ID          INTEGER primary key autoincrement,
  onoma       VARCHAR(50) collate nocase,
  stoixeia    TEXT collate nocase,
  Arithmisi   SMALLINT default 0,
  PVC         BOOLEAN default 0,
  ALU         BOOLEAN default 0,
  ALLO        BOOLEAN default 0,
  Enable      BOOLEAN default 0,
  OmadesColor VARCHAR(255) collate nocase,
  Seira1  VARCHAR(100) collate nocase, Seira2  VARCHAR(100) collate nocase,
  Seira3  VARCHAR(100) collate nocase, Seira4  VARCHAR(100) collate nocase,
  Seira5  VARCHAR(100) collate nocase, Seira6  VARCHAR(100) collate nocase,
  Seira7  VARCHAR(100) collate nocase, Seira8  VARCHAR(100) collate nocase,
  Seira9  VARCHAR(100) collate nocase, Seira10 VARCHAR(100) collate nocase,
  Seira11 VARCHAR(100) collate nocase, Seira12 VARCHAR(100) collate nocase,
  Seira13 VARCHAR(100) collate nocase, Seira14 VARCHAR(100) collate nocase,
  Seira15 VARCHAR(100) collate nocase, Seira16 VARCHAR(100) collate nocase,
  Seira17 VARCHAR(100) collate nocase, Seira18 VARCHAR(100) collate nocase,
  Seira19 VARCHAR(100) collate nocase, Seira20 VARCHAR(100) collate nocase
);

create table ETAIRIES_SITES (
  ID          INTEGER primary key autoincrement,
  onoma       VARCHAR(50) collate nocase,
  stoixeia    TEXT collate nocase,
  Arithmisi   SMALLINT default 0,
  PVC         BOOLEAN default 0,
  ALU         BOOLEAN default 0,
  ALLO        BOOLEAN default 0,
  Enable      BOOLEAN default 0,
  OmadesColor VARCHAR(255) collate nocase,
  Seira1  VARCHAR(100) collate nocase, Seira2  VARCHAR(100) collate nocase,
  Seira3  VARCHAR(100) collate nocase, Seira4  VARCHAR(100) collate nocase,
  Seira5  VARCHAR(100) collate nocase, Seira6  VARCHAR(100) collate nocase,
  Seira7  VARCHAR(100) collate nocase, Seira8  VARCHAR(100) collate nocase,
  Seira9  VARCHAR(100) collate nocase, Seira10 VARCHAR(100) collate nocase,
  Seira11 VARCHAR(100) collate nocase, Seira12 VARCHAR(100) collate nocase,
  Seira13 VARCHAR(100) collate nocase, Seira14 VARCHAR(100) collate nocase,
  Seira15 VARCHAR(100) collate nocase, Seira16 VARCHAR(100) collate nocase,
  Seira17 VARCHAR(100) collate nocase, Seira18 VARCHAR(100) collate nocase,
  Seira19 VARCHAR(100) collate nocase, Seira20 VARCHAR(100) collate nocase
);

-- The colours of company c are the 100 rows from c * 100 - 99 to c * 100.
create table XROMATA_PROFIL (
  ID                INTEGER primary key autoincrement,
  onoma             VARCHAR(50) collate nocase,  -- name; empty for an unnamed colour
  Kod_main          VARCHAR(50) collate nocase,  -- code
  Store_main        VARCHAR(50) collate nocase,  -- store code
  _Κ1               FLOAT default 0,             -- deduction; the K is a Greek kappa
  MyCOmada          SMALLINT default 0,          -- colour group 0 to 9, or 199 for none
  KodeAnaSeira      TEXT collate nocase,         -- code in each series
  StoreAnaSeira     TEXT collate nocase,         -- store code in each series
  BarosSeirasProfil TEXT collate nocase,         -- price per kilo in each series
  SynTim            TEXT collate nocase,         -- percentage for windows in each series
  SynTimPatz        TEXT collate nocase,         -- percentage for louvred shutters in each series
  On_Plus_Color     BOOLEAN default 0,           -- uses its dependent colours
  ColorlistPlus     TEXT collate nocase,         -- names of the dependent colours
  KodeListPlus      TEXT collate nocase,         -- their codes
  StoreListPlus     TEXT collate nocase          -- their store codes
);

create table XROMATA_ROLLA (
  ID                INTEGER primary key autoincrement,
  onoma             VARCHAR(50) collate nocase,
  Kod_main          VARCHAR(50) collate nocase,
  Store_main        VARCHAR(50) collate nocase,
  _Κ1               FLOAT default 0,
  MyCOmada          SMALLINT default 0,
  KodeAnaSeira      TEXT collate nocase,
  StoreAnaSeira     TEXT collate nocase,
  BarosSeirasProfil TEXT collate nocase,
  SynTim            TEXT collate nocase,
  SynTimPatz        TEXT collate nocase,
  On_Plus_Color     BOOLEAN default 0,
  ColorlistPlus     TEXT collate nocase,
  KodeListPlus      TEXT collate nocase,
  StoreListPlus     TEXT collate nocase
);

create table XROMATA_SITES (
  ID                INTEGER primary key autoincrement,
  onoma             VARCHAR(50) collate nocase,
  Kod_main          VARCHAR(50) collate nocase,
  Store_main        VARCHAR(50) collate nocase,
  _Κ1               FLOAT default 0,
  MyCOmada          SMALLINT default 0,
  KodeAnaSeira      TEXT collate nocase,
  StoreAnaSeira     TEXT collate nocase,
  BarosSeirasProfil TEXT collate nocase,
  SynTim            TEXT collate nocase,
  SynTimPatz        TEXT collate nocase,
  On_Plus_Color     BOOLEAN default 0,
  ColorlistPlus     TEXT collate nocase,
  KodeListPlus      TEXT collate nocase,
  StoreListPlus     TEXT collate nocase
);

-- The additions of entrance doors: one row for each profile company, under the company's ID, and in
-- each text one slot for each series number.
create table ETAIRIES_PROFIL2 (
  ID         INTEGER primary key autoincrement,
  KenoKato   VARCHAR(255) collate nocase,  -- gap without sill
  PortaPano1 VARCHAR(255) collate nocase,  -- profile ID of the top addition without sill
  PortaKato1 VARCHAR(255) collate nocase,  -- bottom, without sill
  PortaPano2 VARCHAR(255) collate nocase,  -- top, with sill
  PortaKato2 VARCHAR(255) collate nocase,  -- bottom, with sill
  TzamiFirst VARCHAR(255) collate nocase   -- neither read nor written by this program
);

-- The delivered rows. This is the only place that knows how many company slots there are.
with recursive slot(n) as (select 1 union all select n + 1 from slot where n < 99)
insert into ETAIRIES_PROFIL (ID) select n from slot;
insert into ETAIRIES_ROLLA (ID) select ID from ETAIRIES_PROFIL;
insert into ETAIRIES_SITES (ID) select ID from ETAIRIES_PROFIL;
insert into ETAIRIES_PROFIL2 (ID) select ID from ETAIRIES_PROFIL;

with recursive colour(n) as (
  select 1 union all select n + 1 from colour where n < (select max(ID) * 100 from ETAIRIES_PROFIL))
insert into XROMATA_PROFIL (ID, MyCOmada) select n, 199 from colour;
insert into XROMATA_ROLLA select * from XROMATA_PROFIL;
insert into XROMATA_SITES select * from XROMATA_PROFIL;
