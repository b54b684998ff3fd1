// German, the game's own words. "\x84" is the a with two dots of code
// page 437, the text screen's character set (and the graphics font's:
// "\x81" is u with two dots, "\x94" o with two dots); the lines on
// standard error and in the window's title are UTF-8.
#include "game/texts/texts.h"

namespace {

// {0} and {1} stand for values by number, so a rewording may move them but has to keep the
// numbers: in PictureShort {0} is the size found and {1} the size needed. The first entries are
// predicates without a subject, worded to follow one: "fehlt" put into "die Bestenliste {0}" gives
// "die Bestenliste fehlt". Title lines that begin with a blank or a colon continue a text before
// them, so that beginning has to stay. Limits spelled out here, such as "1 bis 16" or "Level.100",
// are plain text and change only by hand.
constexpr MessageLine GermanMessages[] = {
    {Msg::FileMissing, "fehlt"},
    {Msg::FileNotRegular, "ist keine gewöhnliche Datei (ein Ordner, eine Pipe oder ein Gerät)"},
    {Msg::FileNotOpened, "darf nicht geöffnet werden"},
    {Msg::FileTooLarge, "ist größer als {0} Bytes"},
    {Msg::FileReadFailed, "ließ sich nicht lesen (ein Fehler des Datenträgers)"},
    {Msg::FileUnreadable, "ließ sich nicht lesen"},
    {Msg::IsFolder, "es ist ein Ordner"},
    {Msg::NotRegularOutput, "es ist keine gewöhnliche Datei (ein Gerät oder eine Pipe)"},
    {Msg::NoSuchFile, "Datei oder Ordner gibt es nicht"},
    {Msg::NotPermitted, "keine Berechtigung"},
    {Msg::DiskFull, "kein Platz mehr auf dem Datenträger"},
    {Msg::ReadOnlyDisk, "der Datenträger darf nur gelesen werden"},
    {Msg::NotAFolder, "ein Teil des Pfads ist kein Ordner"},
    {Msg::FileTooLargeToWrite, "die Datei würde größer als erlaubt"},
    {Msg::DiskError, "ein Fehler des Datenträgers"},
    {Msg::NameTooLong, "der Name ist zu lang"},
    {Msg::OtherSystemError, "Systemfehler: {0}"},
    {Msg::CannotLookAtFile, "die Datei lässt sich nicht ansehen ({0})"},
    {Msg::NotRegularLeftAlone, "die Datei ist keine gewöhnliche Datei; sie bleibt, wie sie ist"},
    {Msg::MayNotReadWriteLeftAlone, "die Datei darf nicht gelesen und geschrieben werden ({0}); sie bleibt, wie sie ist"},
    {Msg::NoNewFile, "es ließ sich keine neue Datei anlegen ({0})"},
    {Msg::OpeningFailed, "das Öffnen schlug fehl ({0})"},
    {Msg::ShorteningFailed, "das Kürzen der Datei schlug fehl ({0})"},
    {Msg::WritingFailed, "das Schreiben schlug fehl ({0})"},
    {Msg::ClosingFailed, "das Schließen schlug fehl ({0})"},
    {Msg::ReplacingFailed, "das Ersetzen der Datei schlug fehl ({0})"},
    {Msg::InPlaceFailed, "{0}, als die Datei an ihrem Platz neu geschrieben wurde"},
    {Msg::NotANumber, "Zeile {0}: {1} ist keine ganze Zahl"},
    {Msg::NumberTooLarge, "Zeile {0}: {1} ist eine zu große Zahl"},
    {Msg::LongToken, "{0} (insgesamt {1} Bytes)"},
    {Msg::LevelFileMissing, "die Leveldatei fehlt"},
    {Msg::LevelFileBad, "die Leveldatei {0}"},
    {Msg::PictureMissing, "die Bilddatei fehlt"},
    {Msg::PictureBad, "die Bilddatei {0}"},
    {Msg::PictureShort, "die Bilddatei hat {0} Bytes, braucht aber {1}"},
    {Msg::ScoresBad, "die Bestenliste {0}"},
    {Msg::ScoresNotWritten, "{0}; die Bestenliste bleibt, wie sie war"},
    {Msg::OutOfMemory, "der Speicher reicht nicht"},
    {Msg::CannotWrite, "{0} lässt sich nicht schreiben: {1}"},
    {Msg::CannotWriteTrace, "das Protokoll {0} lässt sich nicht schreiben: {1}"},
    {Msg::CannotRead, "{0} lässt sich nicht lesen: {1}"},
    {Msg::PictureNotEncoded, "das Bild ließ sich nicht umwandeln"},
    {Msg::ScreenshotsFull, "screenshots/ ist voll (talvoro9999.png gibt es schon)"},
    {Msg::HeadlessNeedsInput, "--headless braucht ein Eingabeskript (--input DATEI)"},
    {Msg::CannotOpenWindow, "das Fenster lässt sich nicht öffnen"},
    {Msg::NoAudioDevice, "kein Tonausgabegerät ({0}); das Spiel läuft ohne Ton"},
    {Msg::NoSampleRate, "keine Abtastrate"},
    {Msg::NoScratchFile, "keine Zwischendatei für die Aufnahme ({0})"},
    {Msg::RecordingTooLong, "die Aufnahme ist länger, als eine WAV-Datei fassen kann ({0} Minuten)"},
    {Msg::RecordingWriteFailed, "das Schreiben der Aufnahme schlug fehl ({0})"},
    {Msg::RecordingReadFailed, "das Zurücklesen der Aufnahme schlug fehl ({0})"},
    {Msg::RecordingWritten, "die Aufnahme wurde schon geschrieben"},
    {Msg::InputScript, "das Eingabeskript {0}"},
    {Msg::ScriptTooLarge, "{0} ist größer als {1} MB"},
    {Msg::ScriptLine, "Zeile {0}: {1}"},
    {Msg::ScriptClock, "clock braucht HH:MM:SS oder HH:MM:SS.mmm"},
    {Msg::ScriptTime, "ein Ereignis beginnt mit seiner Zeit in ms"},
    {Msg::ScriptTimeMax, "die Zeit eines Ereignisses ist höchstens {0} ms (ein Tag)"},
    {Msg::ScriptBackwards, "die Zeit läuft rückwärts"},
    {Msg::ScriptUnknownKey, "unbekannte Taste \"{0}\""},
    {Msg::ScriptMouseMove, "mouse move braucht zwei ganze Zahlen"},
    {Msg::ScriptMouseButtons, "die Maustasten heißen left und right"},
    {Msg::ScriptTap, "tap braucht zwei Tausendstel des Bildschirms, 0 bis 999"},
    {Msg::ScriptPad, "die Knöpfe von pad heißen up, down, left, right, a, b, x, y, start, back, l und r"},
    {Msg::ScriptSnapName, "der Name einer Aufnahme besteht aus Buchstaben, Ziffern, '-', '_' und '.'"},
    {Msg::ScriptUnknownEvent, "unbekanntes Ereignis"},
    {Msg::ScriptEnded, "das Eingabeskript ist zu Ende"},
    {Msg::ScriptHeaderLate, "{0} steht vor dem ersten Ereignis"},
    {Msg::ScriptHeaderTwice, "eine zweite {0}-Zeile"},
    {Msg::ScriptVersionWord, "version braucht genau ein Wort"},
    {Msg::ScriptSetWords, "set braucht eine Art und höchstens einen Wert"},
    {Msg::ScriptPass, "pass braucht seine Länge in ms, 1 bis {0}"},
    {Msg::RecordingNoVersion, "die Aufzeichnung nennt keine Version"},
    {Msg::RecordingVersion, "die Aufzeichnung stammt von Version {0}, dies ist {1}"},
    {Msg::RecordingNoSet, "die Aufzeichnung nennt keine Sammlung"},
    {Msg::RecordingUnknownSet, "die Aufzeichnung nennt eine unbekannte Sammlung „{0}“"},
    {Msg::RecordingOtherSet, "die Aufzeichnung gehört zur Sammlung {0}, nicht zu {1}"},
    {Msg::RecordingSetChosen, "die Aufzeichnung gehört zur Sammlung {0}, die Befehlszeile wählte {1}"},
    {Msg::RecordingFolderSet, "die Aufzeichnung gehört zu den Leveln eines Ordners ({0}): ihn mit --levels ORDNER angeben"},
    {Msg::DailyNeedsDay, "--daily: ein Lauf ohne Fenster nimmt seinen Tag aus --date oder aus seiner Aufzeichnung"},
    {Msg::NeedsValue, "{0} braucht einen Wert"},
    {Msg::LangTakes, "--lang nimmt {0}"},
    {Msg::ClockTakes, "--clock nimmt HH:MM:SS"},
    {Msg::ScaleTakes, "--scale nimmt eine ganze Zahl von 1 bis 16"},
    {Msg::UnknownOption, "unbekannte Option {0}"},
    {Msg::LevelsNoFolder, "--levels: den Ordner {0} gibt es nicht"},
    {Msg::LevelsNoFirst, "--levels: in {0} liegt kein Level.1"},
    {Msg::LevelsTooMany, "--levels: höchstens {0} Level, in {1} liegt Level.100"},
    {Msg::LevelsGap, "--levels: in {0} liegt Level.{1}, aber kein Level.{2}"},
    {Msg::PuzzlesTakes, "--puzzles nimmt eine Zahl von 0 bis 18446744073709551615 oder ein Wort aus bis zu 32 Buchstaben und Ziffern, nicht \"{0}\""},
    {Msg::DateTakes, "--date nimmt einen Tag als JJJJ-MM-TT, nicht \"{0}\""},
    {Msg::OneSet, "--levels, --puzzles und --daily wählen je eine Sammlung: nur eine davon angeben"},
    {Msg::RecordsOneCommand, "--stats, --export und --import: nur einen davon angeben"},
    {Msg::NeedsFile, "{0} braucht eine Datei"},
    {Msg::SetLevelsOf, "Level aus {0}"},
    {Msg::SetPuzzleOf, "Rätsel vom {0}"},
    {Msg::SetPuzzles, "Rätsel {0}"},
    {Msg::SetPractice, "Übung"},
    {Msg::TitleMouseCaptured, " – Strg+F10 gibt die Maus frei"},
    {Msg::TitleSaved, "gesichert: {0}"},
    {Msg::TitleNotSaved, "das Bildschirmfoto ließ sich nicht sichern"},
    {Msg::TitlePaused, " – Spielpause"},
    {Msg::TitlePressToGoOn, ": zum Weiterspielen eine Taste oder einen Knopf drücken"},
};
// Evaluated while compiling, which is why the table is constexpr: a table that CompleteTable does
// not accept stops the build instead of showing up as a wrong message while the game runs.
static_assert(CompleteTable(GermanMessages));

}  // namespace

// The members have to stay in the order of Texts, as designated initializers require.
// "zur\x81""ck" is split in two because a hex escape swallows every hex digit after it, and the c
// would be read as one; in "w\x84hlen" and "Gel\x94st" the next letter is no hex digit, so no
// split is needed. Each escape is one character on the screen, so "u zur\x81""ck" fills exactly
// the eight the key box holds. setRemoved and noSetFolder each need their single %s, levelsEmpty
// takes none. Options named in the usage texts are plain text and have to be kept in step by hand.
const Texts GermanTexts = {
    .code = "de",
    .dialog = {"               TALVORO ",
               " Bitte w\x84hlen Sie ihre Konfiguration:",
               " (1) CGA-Grafikkarte ( 320 x 200,  4 Farben )",
               " (2) EGA-Grafikkarte ( 640 x 350, 16 Farben )",
               " (1) Microsoft kompatible Maus und Tastatur ",
               " (2) nur Tastatur "},
    .yourScore = "Your Score : ",
    .usage =
    "Aufruf: talvoro [Optionen]\n"
    "Ohne Optionen startet das Spiel in einem Fenster.\n"
    "\n"
    "  --lang de|en        Sprache (sonst gilt die Spracheinstellung des Systems)\n"
    "  --practice          Übung: ohne Uhr und Bestenliste; u nimmt einen Sprung zurück,\n"
    "                      r macht ihn wieder, h zeigt einen Sprung, der zum Ziel führt\n"
    "  --headless          ohne Fenster und Ton, mit virtueller Uhr (braucht --input)\n"
    "  --input DATEI       ein Skript mit zeitlich festgelegten Eingaben abspielen\n"
    "  --trace DATEI       eine Zeile je Ereignis schreiben (Töne, Tasten, Seiten, Modi, Ende)\n"
    "  --snapshots ORDNER  wohin die snap-Zeilen des Skripts PNG-Dateien schreiben (sonst .)\n"
    "  --clock HH:MM:SS    Uhrzeit, mit der die virtuelle Uhr beginnt (sonst 12:00:00)\n"
    "  --record DATEI      das Spiel als Skript für --input genau aufzeichnen\n"
    "  --wav DATEI         was der Lautsprecher spielt, als 16-Bit-Mono-WAV schreiben\n"
    "  --scale N           Fenstergröße, N mal 640 x 480\n"
    "  --fullscreen        im Vollbild starten (Alt+Enter schaltet um)\n"
    "  --mute              den Takt der Töne halten, aber nichts hören lassen\n"
    "  --version           die Version ausgeben\n"
    "  --help              diesen Text ausgeben\n"
    "\n"
    "Skriptzeilen: \"T key K\", \"T mouse move DX DY\", \"T mouse press|release left|right\",\n"
    "\"T tap X Y\" (Tippen, X und Y in Tausendsteln des Bildschirms, 0 bis 999),\n"
    "\"T pad TASTE\" (Controller: up down left right a b x start l r),\n"
    "\"T snap NAME\", \"T close\"; T in ms seit dem Start; '#' beginnt einen Kommentar.\n",
    .setUsage =
    "\nAndere Level (jede Sammlung mit eigener Bestenliste und eigenem Spielstand):\n"
    "  --levels ORDNER     die Level Level.1 .. Level.N (N bis 99) aus ORDNER spielen\n"
    "  --puzzles STARTWERT 19 neue Level spielen, aus STARTWERT gemacht (einer Zahl oder einem Wort)\n"
    "  --daily             das Rätsel des Tages (nach dem Ortsdatum) spielen\n"
    "  --date JJJJ-MM-TT   das Rätsel jenes Tages\n",
    .messages = GermanMessages,
    .report = {.setRemoved = "talvoro: alte Sammlung %s entfernt (ohne Spielstand und ohne erspielten Platz)",
               .noSetFolder = "der Ordner der Sammlung kann nicht angelegt werden (%s); ohne ihn bliebe weder "
                              "Spielstand noch Bestenliste erhalten",
               .levelsEmpty = "--levels braucht einen Ordner, kein leeres Wort"},
    .practiceKeys = {"u zur\x81""ck", "r wieder", "h Tipp", "n neu", "Esc Ende"},
    .deadEnd = {"Kein Weg", "mehr: u", "nimmt", "zur\x81""ck"},
    .solved = "Gel\x94st",
    .withoutHelp = {"ohne", "Hilfe!"},
    .hints = "Tipps",
    .undos = "zur\x81""ck",
};
