-- The profiles of all three catalogues. Transfer files copy rows by position, so the order of the
-- columns is part of the definition.
create table PROFIL (
  ID              INTEGER primary key autoincrement,
  Kodikos         VARCHAR(20) collate nocase,  -- code
  Perigrafi       VARCHAR(50) collate nocase,  -- description
  Store           VARCHAR(20) collate nocase,  -- store code
  KopiEidos       SMALLINT default 0,          -- 1 single cut, 2 double cut
  Katigoria       SMALLINT default 0,          -- CatalogueKind
  EidosKoufomatos SMALLINT default 0,          -- WindowSystemKind
  EidosProfil     SMALLINT default 0,          -- ProfileKind
  Etairia         INTEGER default 0,           -- company
  MaziTou         TEXT collate nocase,         -- AccessoryLink entries
  seires          VARCHAR(40) collate nocase,  -- SeriesMask
  KATASKEVES      VARCHAR(10) collate nocase,  -- ProfileConstructionMask
  Dia1            FLOAT default 0,             -- dimensions a to f of the drawing
  Dia2            FLOAT default 0,
  Dia3            FLOAT default 0,
  Dia4            FLOAT default 0,
  Dia5            FLOAT default 0,
  Dia6            FLOAT default 0,
  Proepilogi      BOOLEAN default 0,           -- the default choice
  Mikos           FLOAT default 0,             -- bar length
  GrM             FLOAT default 0,             -- grams per metre
  Xromata         TEXT collate nocase,         -- 100 ColourSlot lines
  SeiraAxias      INTEGER default 0,           -- the series whose prices are charged; 0 for none
  TyposPRO1       FLOAT default 0,             -- this and the rest depend on the kind
  TyposPRO2       SMALLINT default 0,
  AdData50        VARCHAR(50) collate nocase,
  Sxima           VARCHAR(20) collate nocase
);

-- Holds all that a list of profiles selects by and shows, in the order in which it is shown, so that
-- listing never touches the rows themselves with their pages of colour slots.
create index PROFIL_listing on PROFIL (
  Etairia, Katigoria, EidosProfil, EidosKoufomatos, ID,
  seires collate binary, Kodikos collate binary, Perigrafi collate binary,
  Dia1, Dia2, GrM, Mikos, Proepilogi
);
