/*
 * Turns a match into four files and back: the summary and the settings as text, the competitors
 * and the teams as raw records. Saving builds all the bytes in memory with MatchFileImage, and
 * WriteMatchFiles then writes temporary files and renames them over the targets. Loading reads all
 * four files, checks the record counts, parses into a staged copy and commits it with
 * copyFileState, so an exception on the way leaves the caller's match as it was. MatchFileImage
 * and readSettings must agree on the order of the settings lines.
 */
#include "matchfiles/matchfiles.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <algorithm>
#include <cstring>
#include <filesystem>
#include <memory>
#include <system_error>
#include <vector>

#include "model/match.h"
#include "platform/ansi.h"
#include "platform/errors.h"
#include "platform/shortdate.h"

namespace {

// The record size in the file is the size of the structure in memory, so changing a field of
// TKilpailija or TJoukkue changes the file format.
constexpr int KilpailijaKoko = int(sizeof(TKilpailija));
constexpr int JoukkueKoko = int(sizeof(TJoukkue));
constexpr TLajiRyhma AsetusRyhmat[AsetusRyhmaCount] = {TLajiRyhma::BBP, TLajiRyhma::SBP, TLajiRyhma::FP,
                                                        TLajiRyhma::SBR, TLajiRyhma::BBR};
const QString Kans = QStringLiteral("Kans.");

QString quoted(const QString &fileName) { return u'"' + fileName + u'"'; }

// ---- reading the settings file as the old program's text files read ----

class SettingsReader {
public:
    // Keeps a reference to the bytes, not a copy, so they must outlive the reader.
    SettingsReader(const QByteArray &bytes, const QString &fileName) : m_bytes(bytes), m_file(fileName) {}

    // The rest of the current line; empty at the end of the file.
    QString readLine()
    {
        const qsizetype start = m_pos;
        while (m_pos < m_bytes.size() && m_bytes[m_pos] != '\r' && m_bytes[m_pos] != '\n')
            ++m_pos;
        const QString text = Ansi::decode(m_bytes.constData() + start, int(m_pos - start));
        // Noted before the line end is skipped, because m_line then already points to the next
        // line and an error message would name the wrong one.
        m_lineOfLastValue = m_line;
        skipLineEnd();
        return text;
    }

    // The first word after any blanks and line ends, as a decimal integer; the
    // rest of its line is skipped. 0 at the end of the file.
    int32_t readNumber()
    {
        // The cast matters: where char is signed, bytes from 0x80 up would be negative and pass
        // for blanks. Empty lines are skipped here too, unlike in readLine, which returns them as
        // empty text.
        while (m_pos < m_bytes.size() && uint8_t(m_bytes[m_pos]) <= ' ') {
            if (m_bytes[m_pos] == '\r' || m_bytes[m_pos] == '\n')
                skipLineEnd();
            else
                ++m_pos;
        }
        m_lineOfLastValue = m_line;
        // A file that ends early therefore yields 0 for the missing numbers. For a shot count, the
        // match settings window replaces that 0 with 40 when it is shown.
        if (m_pos >= m_bytes.size())
            return 0;
        const qsizetype start = m_pos;
        while (m_pos < m_bytes.size() && uint8_t(m_bytes[m_pos]) > ' ')
            ++m_pos;
        const QByteArray word = m_bytes.mid(start, m_pos - start);
        int32_t value = 0;
        if (!parseDecimal(word, value))
            throw EConvertError(QStringLiteral("File %1, line %2: '%3' is not a valid integer value")
                                    .arg(quoted(m_file))
                                    .arg(m_lineOfLastValue)
                                    .arg(Ansi::decode(word)));
        // Moves to the next line, so "40 abc" gives 40 and the following read starts on a fresh
        // line.
        readLine();
        return value;
    }

    // A date line: the short date format in force, and failing that the other
    // formats this program writes dates in.
    QDate readDate(QString &text)
    {
        // The text goes to the caller even when no format fits, because it is set before the
        // attempts.
        text = readLine();
        // The order decides ambiguous texts: the first format that accepts the text wins, so the
        // one in force comes before the fixed ones.
        const ShortDateFormat formats[] = {
            ShortDateFormat::current(),
            ShortDateFormat{QChar(u'.'), QStringLiteral("d/m/yyyy")},
            ShortDateFormat{QChar(u'-'), QStringLiteral("yyyy/mm/dd")},
            ShortDateFormat::fromLocale(),
        };
        QDate date;
        for (const ShortDateFormat &f : formats)
            if (f.tryParse(text, date))
                return date;
        throw EConvertError(QStringLiteral("File %1, line %2: '%3' is not a valid date")
                                .arg(quoted(m_file))
                                .arg(m_lineOfLastValue)
                                .arg(text));
    }

private:
    // Counts CR LF as one line end, and a lone CR or LF as one as well, so line numbers hold for
    // all three styles. At the end of the bytes it does nothing.
    void skipLineEnd()
    {
        if (m_pos >= m_bytes.size())
            return;
        if (m_bytes[m_pos] == '\r' && m_pos + 1 < m_bytes.size() && m_bytes[m_pos + 1] == '\n')
            ++m_pos;
        ++m_pos;
        ++m_line;
    }

    // Accepts an optional sign followed by digits only; a sign alone or an empty word fails, and
    // value is then left untouched.
    static bool parseDecimal(const QByteArray &word, int32_t &value)
    {
        qsizetype i = 0;
        bool negative = false;
        if (i < word.size() && (word[i] == '+' || word[i] == '-')) {
            negative = word[i] == '-';
            ++i;
        }
        if (i >= word.size())
            return false;
        int64_t v = 0;
        for (; i < word.size(); ++i) {
            if (word[i] < '0' || word[i] > '9')
                return false;
            v = v * 10 + (word[i] - '0');
            // Tested after each digit, so v never grows far enough to overflow 64 bits. The
            // negative limit is one larger: -2147483648 is accepted, 2147483648 is refused.
            if (v > (negative ? 0x80000000LL : 0x7FFFFFFFLL))
                return false;
        }
        value = int32_t(negative ? -v : v);
        return true;
    }

    const QByteArray &m_bytes;
    QString m_file;
    qsizetype m_pos = 0;
    int m_line = 1;
    int m_lineOfLastValue = 1;
};

// Any other word, including "true" in small letters or an empty line, leaves the flag as it was.
// In a load that is the value copied from the current match.
void readFlag(SettingsReader &in, bool &flag)
{
    const QString word = in.readLine();
    if (word == QLatin1String("TRUE"))
        flag = true;
    else if (word == QLatin1String("FALSE"))
        flag = false;
}

// Eligibility has no line of its own in the file and is derived from the level, by the same exact
// comparison as in the match settings window.
void readLevel(SettingsReader &in, Match &m)
{
    m.Taso = in.readLine();
    m.Ennatyskelpoinen = m.Taso != Kans;
}

// Reads strictly by position, so each call must stay in the order in which the file was written.
// The old format has one line of free date text where the new one has two dates, and it leaves
// Alkupvm and LoppuPvm unchanged.
void readSettings(Match &m, const QByteArray &bytes, bool oldFormat, const QString &fileName)
{
    SettingsReader in(bytes, fileName);
    m.JSeura = in.readLine();
    m.Paikka = in.readLine();
    if (oldFormat) {
        m.PvmTeksti = in.readLine();
    } else {
        m.Alkupvm = in.readDate(m.PvmTeksti);
        // Both calls write to PvmTeksti, so after a load in the new format it holds the text of
        // the end date.
        m.LoppuPvm = in.readDate(m.PvmTeksti);
    }
    m.KilpJohtaja = in.readLine();
    readLevel(in, m);
    m.KilpnumeroLaskuri = in.readNumber();
    for (TLajiRyhma r : AsetusRyhmat)
        readFlag(in, m.mukana(r));
    for (TLajiRyhma r : AsetusRyhmat)
        m.shots(r) = in.readNumber();
}

// ---- records ----

template <int N>
void cutToCapacity(FixedText<N> &t)
{
    if (t.len > N)
        t.len = uint8_t(N);
}

template <int N, size_t K>
void cutToCapacity(FixedText<N> (&ts)[K])
{
    for (FixedText<N> &t : ts)
        cutToCapacity(t);
}

// Bounds the loops of readCompetitors and readTeams, which index the registers without a check of
// their own. With records of 100 bytes, 300 bytes give 3 and 250 bytes throw; an empty file gives
// 0.
int recordCount(const QByteArray &bytes, int recordSize, int maxRecords, const char *what, const QString &fileName)
{
    if (bytes.size() % recordSize != 0)
        throw EInOutError(QStringLiteral("File %1 is damaged: its length of %2 bytes is not a whole number of "
                                         "%3-byte records")
                              .arg(quoted(fileName))
                              .arg(bytes.size())
                              .arg(recordSize));
    const qsizetype n = bytes.size() / recordSize;
    if (n > maxRecords)
        throw EInOutError(QStringLiteral("File %1 is damaged: it holds %2 %3 records, more than %4")
                              .arg(quoted(fileName))
                              .arg(n)
                              .arg(QLatin1String(what))
                              .arg(maxRecords));
    return int(n);
}

void readCompetitors(Match &m, const QByteArray &bytes, int n)
{
    for (int s = 1; s <= n; ++s) {
        TKilpailija r;
        // Slots count from 1 but records in the file from 0, hence s - 1. Copying into a local
        // record avoids reading through a pointer that may not be aligned.
        std::memcpy(static_cast<void *>(&r), bytes.constData() + qsizetype(s - 1) * KilpailijaKoko, KilpailijaKoko);
        cutToCapacity(r.Nimi);
        cutToCapacity(r.Seura);
        cutToCapacity(r.Maa);
        cutToCapacity(r.ID);
        cutToCapacity(r.Sarja);
        cutToCapacity(r.Luokka);
        cutToCapacity(r.Gun);
        cutToCapacity(r.f1);
        cutToCapacity(r.f2);
        cutToCapacity(r.f3);
        cutToCapacity(r.f4);
        cutToCapacity(r.f5);
        TKilpailija &slot = m.kilpailija(s);
        // The padding bytes are not part of any field and stay as they are.
        std::memcpy(r.Padding, slot.Padding, sizeof r.Padding);
        slot = r;
    }
}

void readTeams(Match &m, const QByteArray &bytes, int n)
{
    for (int s = 1; s <= n; ++s) {
        TJoukkue r;
        std::memcpy(static_cast<void *>(&r), bytes.constData() + qsizetype(s - 1) * JoukkueKoko, JoukkueKoko);
        // Fields are assigned one by one instead of copying the whole record, so whatever is not
        // listed keeps the slot's value. Slots after n are not touched.
        TJoukkue &slot = m.joukkue(s);
        slot.Sijoitus = r.Sijoitus;
        slot.JoukkNimi = r.JoukkNimi;
        slot.JLaji = r.JLaji;
        slot.JKilpailija1 = r.JKilpailija1;
        slot.JKilpailija2 = r.JKilpailija2;
        slot.JKilpailija3 = r.JKilpailija3;
        cutToCapacity(slot.JoukkNimi);
        cutToCapacity(slot.JLaji);
        cutToCapacity(slot.JKilpailija1);
        cutToCapacity(slot.JKilpailija2);
        cutToCapacity(slot.JKilpailija3);
        // The member IDs are never taken from the file.
        std::memcpy(slot.Varattu, r.Varattu, sizeof r.Varattu);
    }
}

// The part of a match that the files hold.
void copyFileState(const Match &from, Match &to)
{
    to.KilpRekisteri = from.KilpRekisteri;
    to.JoukkueRekisteri = from.JoukkueRekisteri;
    to.JSeura = from.JSeura;
    to.Paikka = from.Paikka;
    to.PvmTeksti = from.PvmTeksti;
    to.KilpJohtaja = from.KilpJohtaja;
    to.Ennatyskelpoinen = from.Ennatyskelpoinen;
    to.Mukana = from.Mukana;
    to.Shots = from.Shots;
    to.KilpnumeroLaskuri = from.KilpnumeroLaskuri;
    to.Alkupvm = from.Alkupvm;
    to.LoppuPvm = from.LoppuPvm;
    to.Taso = from.Taso;
}

QByteArray readWholeFile(const QString &fileName)
{
    QFile f(fileName);
    if (!f.open(QIODevice::ReadOnly))
        throw EInOutError(QStringLiteral("Cannot open file %1: %2").arg(quoted(fileName), f.errorString()));
    QByteArray bytes = f.readAll();
    // readAll returns the bytes it got even when reading fails halfway, so the error state has to
    // be asked for separately.
    if (f.error() != QFileDevice::NoError)
        throw EInOutError(QStringLiteral("Cannot read file %1: %2").arg(quoted(fileName), f.errorString()));
    return bytes;
}

std::filesystem::path fsPath(const QString &fileName)
{
    return std::filesystem::path(QFile::encodeName(fileName).toStdString());
}

} // namespace

// Walks down from the top and stops at the first slot with a name, so the result is a slot number
// and not a count of names: names in slots 1 and 3 alone give 3. Saving up to that slot keeps the
// gaps and with them the slot numbers.
int LaskeKilpailijat(const Match &match)
{
    int n = MaxKilpailijat;
    do
        --n;
    while (n != 0 && match.kilpailija(n).Nimi.isEmpty());
    return n;
}

// Drops the last four characters whatever they are, so "cup.vkt" gives "cup". A name of fewer than
// four characters after the folder part is returned whole, which keeps the cut from reaching into
// the folder.
QString MatchBaseName(const QString &fileName)
{
    qsizetype nameStart = fileName.lastIndexOf(u'/') + 1;
#ifdef Q_OS_WIN
    nameStart = std::max(nameStart, fileName.lastIndexOf(u'\\') + 1);
#endif
    if (fileName.size() - nameStart < 4)
        return fileName;
    return fileName.left(fileName.size() - 4);
}

// Picking "cup.vkt" gives "cup.vkt", "cup.dat", "cupTulokset.dat" and "cupJoukkueet.dat", in the
// same folder.
MatchFileNames MatchFileNames::forPicked(const QString &fileName)
{
    const QString base = MatchBaseName(fileName);
    return {fileName, base + QStringLiteral(".dat"), base + QStringLiteral("Tulokset.dat"),
            base + QStringLiteral("Joukkueet.dat")};
}

QByteArray TextFileBytes(const QStringList &lines)
{
    QByteArray out;
    for (const QString &line : lines) {
        out += Ansi::encode(line);
        out += "\r\n";
    }
    return out;
}

// A line end closes a line and does not open another: "a", CR LF, CR LF, "b" gives "a", an empty
// line and "b", while a line end after "b" would add nothing. An empty file gives an empty list.
QStringList TextFileLines(const QByteArray &bytes)
{
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (bytes[i] != '\r' && bytes[i] != '\n')
            continue;
        lines.append(Ansi::decode(bytes.constData() + start, int(i - start)));
        if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    if (start < bytes.size())
        lines.append(Ansi::decode(bytes.constData() + start, int(bytes.size() - start)));
    return lines;
}

MatchFileBytes MatchFileImage(const Match &m, const QStringList &summaryLines)
{
    MatchFileBytes out;
    out.summary = TextFileBytes(summaryLines);

    // Seven lines, then five flags and five shot counts, 17 in all. Both loops run over
    // AsetusRyhmat, as in readSettings, so the groups cannot get out of step.
    QStringList settings = {m.JSeura, m.Paikka, DateToStr(m.Alkupvm), DateToStr(m.LoppuPvm), m.KilpJohtaja, m.Taso,
                            QString::number(m.KilpnumeroLaskuri)};
    for (TLajiRyhma r : AsetusRyhmat)
        settings.append(m.Mukana[size_t(r)] ? QStringLiteral("TRUE") : QStringLiteral("FALSE"));
    for (TLajiRyhma r : AsetusRyhmat)
        settings.append(QString::number(m.shots(r)));
    out.settings = TextFileBytes(settings);

    const int n = LaskeKilpailijat(m);
    // Takes the slots as one block of memory starting at slot 1, so the register must stay
    // contiguous. With no competitors the block is empty, which loads again as zero records.
    out.competitors = QByteArray(reinterpret_cast<const char *>(&m.kilpailija(1)), qsizetype(n) * KilpailijaKoko);
    // Teams are written for all the slots, used or not, so loading this file overwrites every team
    // slot.
    out.teams = QByteArray(reinterpret_cast<const char *>(&m.joukkue(1)), qsizetype(MaxJoukkueet) * JoukkueKoko);
    return out;
}

void WriteMatchFiles(const MatchFileNames &names, const MatchFileBytes &bytes)
{
    struct Target {
        const QString &name;
        const QByteArray &bytes;
    };
    const Target targets[] = {{names.summary, bytes.summary},
                              {names.settings, bytes.settings},
                              {names.competitors, bytes.competitors},
                              {names.teams, bytes.teams}};

    // Write every file beside its target; the temporary files go away unless
    // they replace their targets.
    std::vector<std::unique_ptr<QTemporaryFile>> written;
    for (const Target &t : targets) {
        // Checked here because a folder in the way would otherwise be noticed only at the rename,
        // when earlier targets may already have been replaced.
        if (QFileInfo(t.name).isDir())
            throw EInOutError(QStringLiteral("Cannot create file %1: a folder has that name").arg(quoted(t.name)));
        // In the target's own folder, so the later rename stays on one file system.
        auto tmp = std::make_unique<QTemporaryFile>(t.name + QStringLiteral(".XXXXXX"));
        if (!tmp->open())
            throw EInOutError(QStringLiteral("Cannot create file %1: %2").arg(quoted(t.name), tmp->errorString()));
        // A temporary file is created for its owner alone, and the rename would pass that on to
        // the saved file. An existing target therefore hands down its permissions, and a new one
        // gets owner write and general read.
        const QFileDevice::Permissions keep = QFile::exists(t.name)
            ? QFile::permissions(t.name)
            : QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser | QFileDevice::WriteUser
                | QFileDevice::ReadGroup | QFileDevice::ReadOther;
        tmp->setPermissions(keep);
        // A short write counts as a failure, and the flush brings out errors that buffering would
        // hide until later.
        if (tmp->write(t.bytes) != t.bytes.size() || !tmp->flush())
            throw EInOutError(QStringLiteral("Cannot write file %1: %2").arg(quoted(t.name), tmp->errorString()));
        tmp->close();
        if (tmp->error() != QFileDevice::NoError)
            throw EInOutError(QStringLiteral("Cannot write file %1: %2").arg(quoted(t.name), tmp->errorString()));
        written.push_back(std::move(tmp));
    }

    // All four are complete: put them in place, in the order of the files.
    for (size_t i = 0; i < written.size(); ++i) {
        std::error_code ec;
        // The standard rename replaces an existing target, which QFile::rename refuses to do.
        std::filesystem::rename(fsPath(written[i]->fileName()), fsPath(targets[i].name), ec);
        if (ec)
            throw EInOutError(QStringLiteral("Cannot write file %1: %2")
                                  .arg(quoted(targets[i].name), QString::fromStdString(ec.message())));
        // The temporary name is gone after the rename, so the object must no longer try to delete
        // it.
        written[i]->setAutoRemove(false);
    }
}

void SaveMatchFiles(const Match &match, const QString &pickedFileName, const QStringList &summaryLines)
{
    WriteMatchFiles(MatchFileNames::forPicked(pickedFileName), MatchFileImage(match, summaryLines));
}

QStringList ReadMatchFiles(Match &match, const MatchFileBytes &bytes, bool oldFormat, const MatchFileNames &names)
{
    // Both counts are checked before the staged copy is touched, and the names serve only for the
    // error messages.
    const int competitors = recordCount(bytes.competitors, KilpailijaKoko, MaxKilpailijat, "competitor",
                                        names.competitors);
    const int teams = recordCount(bytes.teams, JoukkueKoko, MaxJoukkueet, "team", names.teams);
    // The load works on a copy and commits it only when everything has been
    // read. The copy is kept for the next load: a match is a few megabytes,
    // and all of it but the registers and the settings is left alone here.
    static const std::unique_ptr<Match> staged = std::make_unique<Match>();
    // The staged copy still holds the previous load, so it is first brought level with the current
    // match. Values that the files leave out, such as the dates in the old format, then keep the
    // match's own.
    copyFileState(match, *staged);
    staged->TyhjennaKilpRekisteri();
    QStringList summary = TextFileLines(bytes.summary);
    readSettings(*staged, bytes.settings, oldFormat, names.settings);
    readCompetitors(*staged, bytes.competitors, competitors);
    readTeams(*staged, bytes.teams, teams);
    // Reached only when none of the reads above has thrown; this is the one place in the load
    // where the caller's match changes.
    copyFileState(*staged, match);
    return summary;
}

QStringList LoadMatchFiles(Match &match, const QString &pickedFileName, bool oldFormat)
{
    const MatchFileNames names = MatchFileNames::forPicked(pickedFileName);
    MatchFileBytes bytes;
    // All four files are in memory before parsing begins, so a missing or unreadable one throws
    // while the match is still unchanged.
    bytes.summary = readWholeFile(names.summary);
    bytes.settings = readWholeFile(names.settings);
    bytes.competitors = readWholeFile(names.competitors);
    bytes.teams = readWholeFile(names.teams);
    return ReadMatchFiles(match, bytes, oldFormat, names);
}
