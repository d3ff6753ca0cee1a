#pragma once
// The four match files: the summary (the file the user picks), the settings
// (<base>.dat), the competitor records (<base>Tulokset.dat) and the team
// records (<base>Joukkueet.dat). No widgets here: the main window's commands
// and the export call these.
#include <QByteArray>
#include <QString>
#include <QStringList>

class Match;

// The number of competitor records to save: the highest slot from 499 down to
// 1 whose Nimi is not empty, 0 when there is none. Slot 500 is never counted.
int LaskeKilpailijat(const Match &match);

// The picked name less its last four characters, whatever they are. A name
// whose file-name part is shorter than four characters is taken whole, so the
// cut never reaches into the folder.
QString MatchBaseName(const QString &fileName);

struct MatchFileNames {
    QString summary;     // the picked file
    QString settings;    // <base>.dat
    QString competitors; // <base>Tulokset.dat
    QString teams;       // <base>Joukkueet.dat

    static MatchFileNames forPicked(const QString &fileName);
};

// The contents of the four files.
struct MatchFileBytes {
    QByteArray summary;
    QByteArray settings;
    QByteArray competitors;
    QByteArray teams;
};

// Text lines in the ANSI code page, each ended by CR LF, no byte-order mark.
QByteArray TextFileBytes(const QStringList &lines);
// The lines of a text file; a line ends at CR LF, LF or CR.
QStringList TextFileLines(const QByteArray &bytes);

// What the save writes: the summary lines as given, the 17 settings lines
// (dates in the short date format in force, the level from Match::Taso),
// competitor slots 1 to LaskeKilpailijat and the 100 team slots, each record
// exactly as memory holds it.
MatchFileBytes MatchFileImage(const Match &match, const QStringList &summaryLines);

// Writes the four files. Each is written beside its target first; the targets
// are replaced only when all four are written, so a failing save leaves the
// earlier files as they were. Raises EInOutError naming the file.
void WriteMatchFiles(const MatchFileNames &names, const MatchFileBytes &bytes);

// The save: MatchFileImage, then WriteMatchFiles.
void SaveMatchFiles(const Match &match, const QString &pickedFileName, const QStringList &summaryLines);

// Reads the four files into the match: the competitor register is cleared and
// refilled, the team slots the team file holds are replaced, and each setting
// (the dates and the level included) is replaced as its line is read. With
// oldFormat the settings file has the 16 lines of the old version and the
// dates are not touched. Returns the summary file's lines.
//
// Everything is read into a copy first: when any file is missing or damaged
// (EInOutError) or a line is not a date or a number (EConvertError), the error
// names the file and the match is left exactly as it was.
QStringList LoadMatchFiles(Match &match, const QString &pickedFileName, bool oldFormat);

// As LoadMatchFiles, from the files' contents; the names serve the messages.
QStringList ReadMatchFiles(Match &match, const MatchFileBytes &bytes, bool oldFormat,
                           const MatchFileNames &names = {});
