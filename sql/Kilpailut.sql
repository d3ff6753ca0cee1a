-- The results table of the online results database. The program only inserts
-- into it, one row per standings entry, naming the 24 result columns; Id is
-- filled by the server and keeps the rows in the order they arrived.
--
-- Load it into the results database with the client's character set set to
-- utf8mb4, for example:
--   mariadb --default-character-set=utf8mb4 -h HOST -u ADMIN -p Tulokset < sql/Kilpailut.sql

CREATE TABLE IF NOT EXISTS Kilpailut (
  Id           BIGINT UNSIGNED NOT NULL AUTO_INCREMENT,
  Alkupvm      DATE        NOT NULL,
  Loppupvm     DATE        NOT NULL,
  Paikka       TEXT        NOT NULL,
  JSeura       TEXT        NOT NULL,
  Level        TEXT        NOT NULL,
  Shots        INT         NOT NULL,
  Laji         VARCHAR(5)  NOT NULL,
  Luokka       VARCHAR(6)  NOT NULL,
  Positio      INT         NOT NULL,
  Nimi         VARCHAR(25) NOT NULL,
  Seura        VARCHAR(10) NOT NULL,
  Kansallisuus VARCHAR(3)  NOT NULL,
  Kana         INT         NOT NULL,
  Sika         INT         NOT NULL,
  Kalkkuna     INT         NOT NULL,
  `Pässi`      INT         NOT NULL,
  `Yhteensä`   INT         NOT NULL,
  f1           VARCHAR(2)  NOT NULL,
  f2           VARCHAR(2)  NOT NULL,
  f3           VARCHAR(2)  NOT NULL,
  f4           VARCHAR(2)  NOT NULL,
  f5           VARCHAR(2)  NOT NULL,
  Kaliiperi    VARCHAR(10) NOT NULL,
  Malli        VARCHAR(10) NOT NULL,
  PRIMARY KEY (Id),
  KEY Kilpailut_Nimi (Nimi),
  KEY Kilpailut_Kilpailu (Alkupvm, Laji)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;
