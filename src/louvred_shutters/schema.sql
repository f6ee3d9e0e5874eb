-- The louvred-shutter settings of each profile company and series, one delivered row per company slot
-- and series: the ID of series s of company c is (c - 1) * 40 + s.
create table Pantzouria (
  ID                 INTEGER primary key autoincrement,
  PataeiFyllo        BOOLEAN default 0,            -- the sash rests in a rebate of the frame
  Patima             FLOAT default 0,              -- sash rebate
  MaxYpsosNoColYpsos INTEGER default 0,            -- largest height without a column
  YpsosP1            FLOAT default 0,              -- window height
  num2               FLOAT default 0,              -- clearance without a sill
  kenofylla          FLOAT default 0,              -- clearance between sashes
  num3               FLOAT default 0,              -- weld
  num4               FLOAT default 0,              -- panel clearance
  Aeras              FLOAT default 0,              -- sill clearance
  YpsosP2            FLOAT default 0,              -- hinge colour
  YpsosP3            FLOAT default 0,              -- read by other programs only
  YpsosP4            FLOAT default 0,
  dx_2               FLOAT default 0,              -- sash-width increase of two, three, four sashes
  dx_3               FLOAT default 0,
  dx_4               FLOAT default 0,
  Ptext1             VARCHAR(20) collate nocase,   -- first flag: "1" when both outer sashes of three match
  num1               SMALLINT default 0            -- 0 built in-house, 1 bought
);

-- Louvred-shutter accessories of each profile company.
create table Pantz_Exartimata (
  ID       INTEGER primary key autoincrement,
  Etairia  INTEGER default 0,            -- profile company: ETAIRIES_PROFIL.ID
  onoma    VARCHAR(50) collate nocase,   -- description
  Kodikos  VARCHAR(20) collate nocase,   -- code
  Store    VARCHAR(20) collate nocase,   -- store code
  Axia     FLOAT default 0,              -- price
  Domika   VARCHAR(15) collate nocase,   -- pieces per louvred-shutter type: TypeQuantityString
  Nomisma  INTEGER default 0,            -- currency
  Ekptosi  INTEGER default 0             -- discount
);
create index Pantz_Exartimata_by_company on Pantz_Exartimata (Etairia);

-- Louvred-shutter hinges of each mechanism company. The mechanism-company copy goes by position, so
-- ID stays first and the company second, in every database.
create table Pantz_Maskoula (
  ID          INTEGER primary key autoincrement,
  Etairia     INTEGER default 0,            -- mechanism company: M_Etairies.ID
  onoma       VARCHAR(50) collate nocase,   -- description
  Kodikos     VARCHAR(20) collate nocase,   -- code, store code and price of three alternative lines
  Store       VARCHAR(20) collate nocase,
  Axia        FLOAT default 0,
  Kodikos2    VARCHAR(20) collate nocase,
  Store2      VARCHAR(20) collate nocase,
  Axia2       FLOAT default 0,
  Kodikos3    VARCHAR(20) collate nocase,
  Store3      VARCHAR(20) collate nocase,
  Axia3       FLOAT default 0,
  SynTemPorta SMALLINT default 0,           -- extra pieces for a door
  Text01      VARCHAR(10) collate nocase,   -- five two-digit values
  Domika      VARCHAR(15) collate nocase,   -- pieces per louvred-shutter type: TypeQuantityString
  Nomisma     INTEGER default 0,            -- currency of all three lines
  Ekptosi     INTEGER default 0,            -- discount of all three lines
  LAMPAS      VARCHAR(7) collate nocase,    -- one flag per lampas type of the company
  ParathiroOK BOOLEAN default 0,            -- suits windows
  PortaOK     BOOLEAN default 0,            -- suits balcony doors
  PatimaOK    BOOLEAN default 0,            -- suits sashes in a rebate
  ProsopoOK   BOOLEAN default 0             -- suits flush sashes
);
create index Pantz_Maskoula_by_company on Pantz_Maskoula (Etairia);

-- Louvred-shutter infills of each profile company, with the profiles on their sides.
create table Pantz_Gemismata (
  ID            INTEGER primary key autoincrement,
  Etairia       INTEGER default 0,            -- profile company: ETAIRIES_PROFIL.ID
  Perigrafi     VARCHAR(50) collate nocase,   -- description
  Typos         SMALLINT default 0,           -- 0 slats, 1 louvres, 2 panel, 3 a fourth kind
  Fyl_ID        INTEGER default 0,            -- slat profile, 0 for a panel
  Pix_Aristera  INTEGER default 0,            -- glazing beads: left, right, top, bottom
  Pix_Dexia     INTEGER default 0,
  Pix_Pano      INTEGER default 0,
  Pix_kato      INTEGER default 0,
  Pros_Aristera INTEGER default 0,            -- additions
  Pros_Dexia    INTEGER default 0,
  Pros_Pano     INTEGER default 0,
  Pros_kato     INTEGER default 0,
  Skal_Aristera INTEGER default 0,            -- steps: left, right
  Skal_Dexia    INTEGER default 0,
  seires        VARCHAR(40) collate nocase    -- SeriesMask
);
create index Pantz_Gemismata_by_company on Pantz_Gemismata (Etairia);

-- The delivered rows.
with recursive series(s) as (select 1 union all select s + 1 from series where s < 40)
insert into Pantzouria (ID, PataeiFyllo, Ptext1)
  select (company.ID - 1) * 40 + series.s, 1, '00000000000000000000'
  from ETAIRIES_PROFIL company, series order by 1;
