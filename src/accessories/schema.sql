-- Currencies and discounts. Packed lines name them in two digits, so each table has 99 rows.
create table NOMISMATA (
  ID       INTEGER primary key autoincrement,
  Symbolo  VARCHAR(3) collate nocase,   -- symbol; a row without one is offered nowhere
  Perirafi VARCHAR(50) collate nocase,  -- description
  Isotimia FLOAT default 0              -- exchange rate
);

create table EKPTOSEIS (
  ID       INTEGER primary key autoincrement,
  Symbolo  VARCHAR(3) collate nocase,   -- symbol; a row without one is offered nowhere
  Perirafi VARCHAR(50) collate nocase,  -- description
  Isotimia FLOAT default 0              -- percent
);

with recursive rate(n) as (select 1 union all select n + 1 from rate where n < 99)
insert into NOMISMATA (ID) select n from rate;
insert into EKPTOSEIS (ID) select ID from NOMISMATA;
update NOMISMATA set Symbolo = '€', Perirafi = 'Euro', Isotimia = 1 where ID = 1;
update EKPTOSEIS set Symbolo = '0%', Perirafi = '0 %', Isotimia = 0 where ID = 1;

-- Accessories and other materials of all three catalogues. Transfer files copy rows by position,
-- so the order of the columns is part of the definition.
create table DIAFORA (
  ID          INTEGER primary key autoincrement,
  Eidos       SMALLINT default 0,           -- AccessoryCategory
  IDProm      INTEGER default 0,            -- supplier company; 195 for none
  Kodikos     VARCHAR(20) collate nocase,   -- code
  Perigrafi   VARCHAR(50) collate nocase,   -- description
  Store       VARCHAR(20) collate nocase,   -- store code
  Axia        FLOAT default 0,              -- price
  NomID       INTEGER default 0,            -- currency
  EkpID       INTEGER default 0,            -- discount
  Timi1       DOUBLE default 0,             -- free value
  timi2       DOUBLE default 0,             -- free value; in a transfer file, the new ID
  Timi3       DOUBLE default 0,             -- sub-code; in a transfer file, the old ID
  Text1       VARCHAR(50) collate nocase,   -- free text
  Text2       VARCHAR(50) collate nocase,   -- free text
  Text3       VARCHAR(80) collate nocase,   -- unit, or a structural accessory's series
  Kodikos2    VARCHAR(20) collate nocase,   -- the black variant
  Store2      VARCHAR(20) collate nocase,
  Axia2       FLOAT default 0,
  NomID2      INTEGER default 0,
  EkpID2      INTEGER default 0,
  Kodikos3    VARCHAR(20) collate nocase,   -- the brown variant
  Store3      VARCHAR(20) collate nocase,
  Axia3       FLOAT default 0,
  NomID3      INTEGER default 0,
  EkpID3      INTEGER default 0,
  YLIKO1      VARCHAR(106) collate nocase,  -- one MaterialLine each
  YLIKO2      VARCHAR(106) collate nocase,
  YLIKO3      VARCHAR(106) collate nocase,
  YLIKO4      VARCHAR(106) collate nocase,
  YLIKO5      VARCHAR(106) collate nocase,
  YLIKO6      VARCHAR(106) collate nocase,
  YLIKO7      VARCHAR(106) collate nocase,
  YLIKO8      VARCHAR(106) collate nocase,
  YLIKO9      VARCHAR(50) collate nocase,   -- the series in which it is valid
  ETAIRIESPRO VARCHAR(255) collate nocase   -- CompanyMask
);
-- Holds all that the catalogue's list shows and filters by, so that listing reads no row itself.
create index DIAFORA_by_supplier on DIAFORA (
  IDProm, Eidos, Kodikos collate binary, Perigrafi collate binary, Axia, Text3 collate binary);

-- Priced materials for the suite's offers, each tied to the construction types that it serves.
create table YlikaProsf (
  ID          INTEGER primary key autoincrement,
  Eidos       SMALLINT default 0,           -- kind; this program lists and writes kind 1 only
  Kodikos     VARCHAR(50) collate nocase,   -- code; may repeat
  Perigrafi   VARCHAR(255) collate nocase,  -- description
  Timi1       DOUBLE default 0,             -- the value labelled "Tim/gos"
  timi2       DOUBLE default 0,             -- deduction
  Timi3       SMALLINT default 0,           -- QuantityBasis: 0 pieces, 1 length, 2 width, 3 height
  Store       VARCHAR(50) collate nocase,   -- store code
  Text1       VARCHAR(50) collate nocase,   -- free texts, which no screen shows
  Text2       VARCHAR(50) collate nocase,
  Text3       VARCHAR(50) collate nocase,
  Axia        FLOAT default 0,              -- price
  NomID       INTEGER default 0,            -- currency
  EkpID       INTEGER default 0,            -- discount
  IDProm      INTEGER default 0,            -- supplier, a profile company
  YLIKO1      VARCHAR(106) collate nocase,  -- the contained accessories, one MaterialLine each
  YLIKO2      VARCHAR(106) collate nocase,
  YLIKO3      VARCHAR(106) collate nocase,
  YLIKO4      VARCHAR(106) collate nocase,
  YLIKO5      VARCHAR(106) collate nocase,
  YLIKO6      VARCHAR(106) collate nocase,
  YLIKO7      VARCHAR(106) collate nocase,
  YLIKO8      VARCHAR(106) collate nocase,
  ETAIRIESPRO VARCHAR(99) collate nocase,   -- CompanyMask
  KATASKEVES  VARCHAR(24) collate nocase,   -- ConstructionTypeMask
  KopesExit   BOOLEAN default 0,            -- shown in the cuts
  ExitProsf   BOOLEAN default 0             -- shown in the offer
);
create index YlikaProsf_by_supplier on YlikaProsf (Eidos, IDProm);

-- Structural accessory sets. A series gets its row when its set is first saved.
create table M_GenExa (
  ID         INTEGER primary key autoincrement,
  Etairia    SMALLINT default 0,          -- profile company
  KatigoriaM SMALLINT default 0,          -- series number
  Aplos      BOOLEAN default 0,           -- the set is switched on
  Eos12LB    VARCHAR(80) collate nocase,  -- StructureSetQuantities: windows, columns 1 to 16
  Eos12RB    VARCHAR(80) collate nocase,  -- doors, columns 1 to 16
  Eos12LC    VARCHAR(10) collate nocase   -- column 17: the window, then the door
);
create unique index M_GenExa_by_series on M_GenExa (Etairia, KatigoriaM);
