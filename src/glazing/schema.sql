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
