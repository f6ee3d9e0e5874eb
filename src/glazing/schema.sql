-- Glass types. A table of exactly 23 columns marks an older database that lacks SeKatig.
create table TZAMIA (
  ID          INTEGER primary key autoincrement,
  Kodikos     VARCHAR(20) collate nocase,  -- code
  Perirafi    VARCHAR(50) collate nocase,  -- description
  Paxos       FLOAT default 0,             -- thickness
  Elaxisto    FLOAT default 0,             -- minimum
  Axia        FLOAT default 0,             -- price
  Epivarynsi  FLOAT default 0,             -- surcharge
  Store       VARCHAR(50) collate nocase,  -- store code
  NomID       INTEGER default 0,           -- currency
  EkpID       INTEGER default 0,           -- discount
  Ug          FLOAT default 0,
  Ualou       FLOAT default 0,             -- edge coefficient of the spacer
  Kolla2      INTEGER default 0,           -- primary glazing type
  Kataskevi   BOOLEAN default 0,           -- built up from the six parts below
  TzPlaka1    INTEGER default 0,           -- first pane
  TzPlaka2    INTEGER default 0,           -- second pane
  Kolla1      FLOAT default 0,             -- sealant
  Pyritio     FLOAT default 0,             -- desiccant
  Alouminaki  INTEGER default 0,           -- spacer
  Gonia       INTEGER default 0,           -- corner piece
  tmpStriTZM1 VARCHAR(15) collate nocase,  -- GlassOpticalValues
  SeKatig     VARCHAR(50) collate nocase,  -- GlazingTypeMask
  Spare1      VARCHAR(50) collate nocase,  -- unused; they make the count 24
  Spare2      VARCHAR(50) collate nocase
);

-- The glass sheets that a built-up glass is made of. Delivered, and written by nobody.
create table TZAMIAx1 (
  ID      INTEGER primary key autoincrement,
  Kodikos VARCHAR(20) collate nocase
);
insert into TZAMIAx1 (ID, Kodikos) values
  (1, '3 mm'), (2, '4 mm'), (3, '5 mm'), (4, '6 mm'), (5, '8 mm'), (6, '10 mm');

-- The 50 glazing types, known everywhere by their ID. Only the name is ever written.
create table Ntizes (
  ID           INTEGER primary key autoincrement,
  Anak_Psalidi VARCHAR(50) collate nocase  -- the name; unnamed types show a default name
);
with recursive number(n) as (select 1 union all select n + 1 from number where n < 50)
insert into Ntizes (ID) select n from number;

-- The glazing-bead increments of each profile company, same ID: eight ranges of whole numbers,
-- range k ending at DiaaNN and adding SynK_K+1.
create table PixakiPlus (
  ID     INTEGER primary key autoincrement,
  Diaa00 SMALLINT default 0,
  Diaa01 SMALLINT default 0,
  Diaa02 SMALLINT default 0,
  Diaa03 SMALLINT default 0,
  Diaa04 SMALLINT default 0,
  Diaa05 SMALLINT default 0,
  Diaa06 SMALLINT default 0,
  Diaa07 SMALLINT default 0,
  Syn0_1 FLOAT default 0,
  Syn1_2 FLOAT default 0,
  Syn2_3 FLOAT default 0,
  Syn3_4 FLOAT default 0,
  Syn4_5 FLOAT default 0,
  Syn5_6 FLOAT default 0,
  Syn6_7 FLOAT default 0,
  Syn7_8 FLOAT default 0
);
insert into PixakiPlus (ID) select ID from ETAIRIES_PROFIL;

-- The glazing bars. Their rows are delivered; the screen only changes them.
create table Kaitia (
  ID               INTEGER primary key autoincrement,
  onoma            VARCHAR(30) collate nocase,  -- description
  Kodikos          VARCHAR(20) collate nocase,  -- code
  Store            VARCHAR(20) collate nocase,  -- store code
  Axia             FLOAT default 0,             -- price
  Kataskevi        BOOLEAN default 0,           -- assembled from pieces, as below
  Eidos            SMALLINT default 0,          -- assembly type 0 to 3
  Paxos            FLOAT default 0,             -- thickness
  EnosiSolinaki    FLOAT default 0,             -- joint with the tube
  EnosiKaiti       FLOAT default 0,             -- joint with a bar
  ApostasiSolinaki FLOAT default 0,             -- distance from the tube
  ApostasiKaiti    FLOAT default 0,             -- distance from the first bar
  Plai             FLOAT default 0,             -- side
  Romvos           FLOAT default 0,             -- rhombus
  Stavros          INTEGER default 0,           -- cross: a DIAFORA row of category 20
  Enosi            INTEGER default 0            -- joint: a DIAFORA row of category 23
);
with recursive bar(n) as (select 1 union all select n + 1 from bar where n < 20)
insert into Kaitia (ID) select n from bar;
